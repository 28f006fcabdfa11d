#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <vector>

// The records of a generated report as data: one row per printed detail
// record, one column per printed field of the detail band and of the group
// headers above it. The spreadsheet and CSV devices write this rather than
// the pages, so an export holds exactly what was printed.

// What a cell holds beyond its printed text.
enum class TDataCellKind : quint8 {
  Text,     // only the text
  Number,   // Value is the number
  Money,    // Value is the amount, printed in the currency format
  Date,     // Value is the date-time as days since 30 December 1899
  Boolean,  // Value is 1 or 0 (a check box)
};

// Kept small: a 10,000-row report holds one per field per row.
struct TDataCell {
  QString Text;  // as printed
  double Value = 0;
  TDataCellKind Kind = TDataCellKind::Text;
};

struct TDataColumn {
  QString Caption;        // the layout's caption of the field
  QString DisplayFormat;  // the field's display format, for typed cells
};

struct TReportDataTable {
  std::vector<TDataColumn> Columns;
  std::vector<std::vector<TDataCell>> Rows;  // Columns.size() cells each

  bool HasColumns() const { return !Columns.empty(); }
};

// A printed value as a cell. `raw` is the field's value (null when the
// component has none); `rawAsPrinted` says the text is that value under
// `displayFormat`, unchanged by a handler. Numbers and dates are typed only
// when the text shows them as they are; a text that reads as an amount of
// money in the program's currency format is money whatever produced it.
TDataCell MakeDataCell(const QString& text, const QVariant& raw, bool rawAsPrinted,
                       const QString& displayFormat);

// Days since 30 December 1899 with the time of day as the fraction, the
// suite's (and the spreadsheet's) serial date.
double DateSerial(const QDateTime& value);
