#pragma once

#include "reports/engine/DataExportDevice.h"

// The report's data as comma-separated values: the column captions, then
// one line per printed record with each value as printed. UTF-8 with a byte
// order mark, so spreadsheets read accented names right; quoted where a
// value holds a comma, a quote or a line break.
class TCsvFileDevice : public TDataExportDevice {
 public:
  QString DeviceName() const override { return QStringLiteral("CSVFile"); }
  QString Description() const override { return QStringLiteral("CSV File"); }
  QString DefaultExt() const override { return QStringLiteral("csv"); }
  QString FileFilter() const override { return QStringLiteral("CSV files|*.csv"); }

  // One value as a CSV field. A text that a spreadsheet would run as a
  // formula gets a leading apostrophe, so opening the file runs nothing.
  static QString Field(const QString& text, bool guardFormula);

 protected:
  void WriteFile(const TReportDocument& document, const QString& path) override;
};
