#include "reports/engine/OutputDevice.h"

#include <QDir>

EReportDeviceError FileWriteError(const QString& fileName, const QString& reason) {
  return EReportDeviceError(QStringLiteral("The file \"%1\" could not be written: %2")
                                .arg(QDir::toNativeSeparators(fileName), reason));
}

void TFileOutputDevice::Stage(const TReportDocument& document, TStagedFiles& files) {
  WriteFile(document, files.Add(FFileName));
}

QString TFileOutputDevice::NothingToWrite(const TReportDocument&) const {
  return {};
}

void TFileOutputDevice::Print(const TReportDocument& document) {
  ClearCancel();
  TStagedFiles files;
  Stage(document, files);
  if (!Cancelled()) files.Commit();
}
