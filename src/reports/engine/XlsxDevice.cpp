#include "reports/engine/XlsxDevice.h"

#include "reports/engine/SpreadsheetFormats.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <algorithm>

namespace {

constexpr qsizetype kMaxCellText = 32767;  // the spreadsheet's limit per cell
constexpr double kMinWidth = 6;
constexpr double kMaxWidth = 80;

// Owns the workbook so it is closed (and its memory freed) on every way out.
class TWorkbook {
 public:
  explicit TWorkbook(const QString& path)
      : FFolder(QFile::encodeName(QFileInfo(path).absolutePath())) {
    lxw_workbook_options options{};
    // Rows go to disk as they are written, beside the file: a long report
    // costs no memory here beyond what the document already holds, and
    // lands on the disk the file goes to.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = FFolder.data();
    FBook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
  }
  ~TWorkbook() {
    if (FBook) workbook_close(FBook);
  }
  TWorkbook(const TWorkbook&) = delete;
  TWorkbook& operator=(const TWorkbook&) = delete;

  lxw_workbook* Get() const { return FBook; }
  lxw_error Close() {
    const lxw_error result = workbook_close(FBook);
    FBook = nullptr;
    return result;
  }

 private:
  QByteArray FFolder;
  lxw_workbook* FBook = nullptr;
};

// One format object per number format, made on first use.
class TFormats {
 public:
  explicit TFormats(lxw_workbook* book) : FBook(book) {}
  lxw_format* Get(const QString& numberFormat) {
    if (numberFormat.isEmpty()) return nullptr;
    auto it = FFormats.find(numberFormat);
    if (it == FFormats.end()) {
      lxw_format* format = workbook_add_format(FBook);
      format_set_num_format(format, numberFormat.toUtf8().constData());
      it = FFormats.insert(numberFormat, format);
    }
    return it.value();
  }

 private:
  lxw_workbook* FBook;
  QHash<QString, lxw_format*> FFormats;
};

// Character widths of each column: caption and printed texts.
std::vector<double> ColumnWidths(const TReportDataTable& data) {
  std::vector<double> widths;
  for (const TDataColumn& column : data.Columns)
    widths.push_back(static_cast<double>(column.Caption.size()));
  for (const auto& row : data.Rows)
    for (size_t c = 0; c < row.size() && c < widths.size(); ++c)
      widths[c] = std::max(widths[c], static_cast<double>(row[c].Text.size()));
  for (double& width : widths) width = std::clamp(width + 2, kMinWidth, kMaxWidth);
  return widths;
}

}  // namespace

QString TXlsxFileDevice::SheetName(const QString& title) {
  // The characters a sheet name may not hold: dates keep their parts apart.
  QString name = title;
  name.replace(QRegularExpression(QStringLiteral("[/\\\\]")), QStringLiteral("-"));
  name.replace(QLatin1Char(':'), QLatin1Char('.'));
  name.replace(QLatin1Char('['), QLatin1Char('('));
  name.replace(QLatin1Char(']'), QLatin1Char(')'));
  name.remove(QRegularExpression(QStringLiteral("[*?]")));
  name = name.simplified().left(LXW_SHEETNAME_MAX);
  while (name.startsWith(QLatin1Char('\''))) name.remove(0, 1);
  while (name.endsWith(QLatin1Char('\''))) name.chop(1);
  name = name.trimmed();
  return name.isEmpty() ? QStringLiteral("Report") : name;
}

void TXlsxFileDevice::WriteFile(const TReportDocument& document, const QString& path) {
  TWorkbook book(path);
  if (!book.Get())
    throw FileWriteError(FileName(), QStringLiteral("the workbook could not be created"));
  const auto check = [this](lxw_error error) {
    if (error != LXW_NO_ERROR)
      throw FileWriteError(FileName(), QString::fromUtf8(lxw_strerror(error)));
  };
  const TReportDataTable& data = document.Data;
  const lxw_col_t columns =
      static_cast<lxw_col_t>(std::min<size_t>(data.Columns.size(), LXW_COL_MAX));
  const std::vector<double> widths = ColumnWidths(data);
  TFormats formats(book.Get());
  const QString money = SpreadsheetMoneyFormat();
  lxw_format* bold = workbook_add_format(book.Get());
  format_set_bold(bold);
  const QString sheetName = SheetName(document.Title);

  lxw_worksheet* sheet = nullptr;
  lxw_row_t row = 0;
  int sheets = 0;
  // A new worksheet (the first, or the next when a report outgrows one)
  // with the captions frozen at its top.
  const auto startSheet = [&] {
    ++sheets;
    const QString name =
        sheets == 1 ? sheetName
                    : sheetName.left(LXW_SHEETNAME_MAX - 6) + QStringLiteral(" (%1)").arg(sheets);
    sheet = workbook_add_worksheet(book.Get(), name.toUtf8().constData());
    if (!sheet) throw FileWriteError(FileName(), QStringLiteral("a worksheet could not be added"));
    for (lxw_col_t c = 0; c < columns; ++c)
      check(worksheet_set_column(sheet, c, c, widths[c], nullptr));
    worksheet_freeze_panes(sheet, 1, 0);
    for (lxw_col_t c = 0; c < columns; ++c)
      check(
          worksheet_write_string(sheet, 0, c, data.Columns[c].Caption.toUtf8().constData(), bold));
    row = 1;
  };
  startSheet();
  for (size_t r = 0; r < data.Rows.size(); ++r) {
    if ((r & 1023) == 0 && Cancelled()) return;
    if (row >= LXW_ROW_MAX) startSheet();
    const std::vector<TDataCell>& cells = data.Rows[r];
    for (lxw_col_t c = 0; c < columns && c < cells.size(); ++c) {
      const TDataCell& cell = cells[c];
      if (cell.Text.isEmpty()) continue;
      double serial = 0;
      switch (cell.Kind) {
        case TDataCellKind::Number:
          check(worksheet_write_number(
              sheet, row, c, cell.Value,
              formats.Get(SpreadsheetNumberFormat(data.Columns[c].DisplayFormat))));
          continue;
        case TDataCellKind::Money:
          check(worksheet_write_number(sheet, row, c, cell.Value, formats.Get(money)));
          continue;
        case TDataCellKind::Date:
          if (!SpreadsheetSerial(cell.Value, serial)) break;
          check(worksheet_write_number(
              sheet, row, c, serial,
              formats.Get(SpreadsheetDateFormat(data.Columns[c].DisplayFormat, cell.Value))));
          continue;
        case TDataCellKind::Boolean:
          check(worksheet_write_boolean(sheet, row, c, cell.Value != 0, nullptr));
          continue;
        case TDataCellKind::Text:
          break;
      }
      check(worksheet_write_string(sheet, row, c, cell.Text.left(kMaxCellText).toUtf8().constData(),
                                   nullptr));
    }
    ++row;
  }
  check(book.Close());
}
