#include "reports/engine/CsvFileDevice.h"

#include <QFile>

namespace {

constexpr qsizetype kChunkBytes = 1 << 16;

bool StartsLikeFormula(const QString& text) {
  if (text.isEmpty()) return false;
  const QChar first = text.front();
  if (first == QLatin1Char('=') || first == QLatin1Char('@') || first == QLatin1Char('\t') ||
      first == QLatin1Char('\r'))
    return true;
  if (first != QLatin1Char('+') && first != QLatin1Char('-')) return false;
  bool number = false;
  text.toDouble(&number);
  return !number;
}

}  // namespace

QString TCsvFileDevice::Field(const QString& text, bool guardFormula) {
  QString field = guardFormula && StartsLikeFormula(text) ? QLatin1Char('\'') + text : text;
  if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
      field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))) {
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    field = QLatin1Char('"') + field + QLatin1Char('"');
  }
  return field;
}

void TCsvFileDevice::WriteFile(const TReportDocument& document, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw FileWriteError(FileName(), file.errorString());
  QByteArray out("\xEF\xBB\xBF");
  const auto flush = [&] {
    if (file.write(out) != out.size()) throw FileWriteError(FileName(), file.errorString());
    out.clear();
  };
  const auto line = [&out](const QStringList& fields) {
    out += fields.join(QLatin1Char(',')).toUtf8();
    out += "\r\n";
  };

  const TReportDataTable& data = document.Data;
  QStringList fields;
  for (const TDataColumn& column : data.Columns) fields << Field(column.Caption, true);
  line(fields);
  for (size_t r = 0; r < data.Rows.size(); ++r) {
    if ((r & 1023) == 0 && Cancelled()) return;
    fields.clear();
    for (const TDataCell& cell : data.Rows[r])
      fields << Field(cell.Text, cell.Kind == TDataCellKind::Text);
    line(fields);
    if (out.size() >= kChunkBytes) flush();
  }
  flush();
  if (!file.flush()) throw FileWriteError(FileName(), file.errorString());
}
