#pragma once

#include "reports/engine/OutputDevice.h"

// A file device writing the document's data table: one row per printed
// detail record under the layout's column captions.
class TDataExportDevice : public TFileOutputDevice {
 public:
  QString NothingToWrite(const TReportDocument& document) const override;
};
