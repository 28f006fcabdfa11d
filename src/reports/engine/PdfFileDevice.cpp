#include "reports/engine/PdfFileDevice.h"

#include "reports/engine/PdfDevice.h"

#include <QFile>

void TPdfFileDevice::WriteFile(const TReportDocument& document, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw FileWriteError(FileName(), file.errorString());
  TPdfDevice pdf;
  pdf.OnPage = [this](int) { return !Cancelled(); };
  pdf.Write(document, static_cast<QIODevice&>(file));
  // The writer does not say when the disk refused its bytes; the file does.
  if (!file.flush() || file.error() != QFileDevice::NoError)
    throw FileWriteError(FileName(), file.errorString());
}
