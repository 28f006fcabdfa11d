#include "reports/engine/DataExportDevice.h"

QString TDataExportDevice::NothingToWrite(const TReportDocument& document) const {
  return document.Data.HasColumns() ? QString()
                                    : QStringLiteral("the report prints no detail fields");
}
