#pragma once

#include "reports/engine/DataExportDevice.h"

// The report's data as a spreadsheet: a worksheet named after the report,
// the column captions as a frozen first row, one row per printed record.
// Numbers, amounts of money and dates are typed cells in the formats they
// printed in; everything else is text, so codes with leading zeros keep
// them. Columns are as wide as their contents.
class TXlsxFileDevice : public TDataExportDevice {
 public:
  QString DeviceName() const override { return QStringLiteral("XLSXFile"); }
  QString Description() const override { return QStringLiteral("Excel Workbook"); }
  QString DefaultExt() const override { return QStringLiteral("xlsx"); }
  QString FileFilter() const override { return QStringLiteral("Excel workbooks|*.xlsx"); }

  // The report title as a worksheet name: the characters a sheet name may
  // not hold replaced ("/" by "-", ":" by ".", brackets by parentheses) or
  // dropped, at most 31 characters, "Report" when nothing is left.
  static QString SheetName(const QString& title);

 protected:
  void WriteFile(const TReportDocument& document, const QString& path) override;
};
