#include "reports/engine/ReportTextFileDevice.h"

#include <QFile>
#include <QStringEncoder>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace ReportTextGrid {

namespace {

struct TPlaced {
  int Row;
  int Column;
  int Order;  // print order, for texts starting in the same cell
  QString Text;
};

int Cell(double um, double marginMm, double cellMm) {
  return std::max(0, int(std::lround((um / 1000.0 - marginMm) / cellMm)));
}

void Place(std::vector<TPlaced>& out, const QString& text, const QPointF& origin, double ascentUm,
           const QMarginsF& margins) {
  if (text.trimmed().isEmpty()) return;
  // The row of the line's top: the baseline less the ascent.
  out.push_back({Cell(origin.y() - ascentUm, margins.top(), kRowMm),
                 Cell(origin.x(), margins.left(), kColumnMm), int(out.size()), text});
}

double AscentUm(const QFont& font) {
  // About four fifths of the point size sit above the baseline.
  return font.pointSizeF() * 0.8 * 25400.0 / 72.0;
}

}  // namespace

QStringList PageRows(const TReportPage& page, const QMarginsF& marginsMm) {
  std::vector<TPlaced> placed;
  for (const TDrawCommand& command : page.Commands) {
    if (const auto* text = std::get_if<TTextCommand>(&command)) {
      if (text->Lines.empty()) {
        Place(placed, text->Text, QPointF(text->Box.x(), text->Box.y() + AscentUm(text->Font)),
              AscentUm(text->Font), marginsMm);
        continue;
      }
      for (const TTextLine& line : text->Lines)
        Place(placed, line.Text, line.Origin, AscentUm(text->Font), marginsMm);
    } else if (const auto* rich = std::get_if<TRichTextCommand>(&command)) {
      for (const TTextRun& run : rich->Runs)
        Place(placed, run.Text, run.Origin, AscentUm(run.Font), marginsMm);
    }
  }
  std::stable_sort(placed.begin(), placed.end(), [](const TPlaced& a, const TPlaced& b) {
    return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
  });
  QStringList rows;
  for (const TPlaced& item : placed) {
    while (rows.size() <= item.Row) rows << QString();
    QString& row = rows[item.Row];
    // A row is filled left to right, so it is never written over.
    QString trimmedRow = row;
    while (trimmedRow.endsWith(QLatin1Char(' '))) trimmedRow.chop(1);
    const int start =
        trimmedRow.isEmpty() ? item.Column : std::max<int>(item.Column, trimmedRow.size() + 1);
    if (row.size() < start) row += QString(start - row.size(), QLatin1Char(' '));
    row = row.left(start) + item.Text;
  }
  for (QString& row : rows)
    while (row.endsWith(QLatin1Char(' '))) row.chop(1);
  while (!rows.isEmpty() && rows.last().isEmpty()) rows.removeLast();
  return rows;
}

QString PageText(const TReportPage& page, const QMarginsF& marginsMm, bool first) {
  QString text = first ? QString() : QStringLiteral("\f");
  for (const QString& row : PageRows(page, marginsMm)) text += row + QStringLiteral("\r\n");
  return text;
}

QString DocumentText(const TReportDocument& document) {
  QString text;
  for (std::size_t i = 0; i < document.Pages.size(); ++i)
    text += PageText(document.Pages[i], document.MarginsMm, i == 0);
  return text;
}

}  // namespace ReportTextGrid

void TReportTextFileDevice::WriteFile(const TReportDocument& document, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw FileWriteError(FileName(), file.errorString());
  QStringEncoder encoder(QStringConverter::Latin1);
  for (const TReportPage& page : document.Pages) {
    if (Cancelled()) return;
    const bool first = &page == &document.Pages.front();
    const QByteArray bytes =
        encoder.encode(ReportTextGrid::PageText(page, document.MarginsMm, first));
    if (file.write(bytes) != bytes.size()) throw FileWriteError(FileName(), file.errorString());
  }
  if (!file.flush()) throw FileWriteError(FileName(), file.errorString());
}
