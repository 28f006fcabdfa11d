/*
 * Lays out a chart window's print as one page of drawing commands measured in micrometres. A
 * framed title and the subtitles stack down from the top margin, and the footer and sub-footers
 * stack up from the bottom margin. The chart is rendered as an image into the space left between
 * them, and the points are attached as a three-column data table.
 */
#include "stats/ChartDocument.h"

#include "stats/ChartPlot.h"

namespace {

// Letter landscape is 11 by 8.5 inches, and 11 × 25400 gives 279400.
constexpr int kPageWidth = 279400;  // Letter landscape, micrometres
constexpr int kPageHeight = 215900;
constexpr int kMargin = Um::FromInch(0.5);

// Every text spans the full width between the margins, centred both ways, in Arial at the given
// size.
TTextCommand Text(const QString& text, int top, int height, int pointSize, bool bold) {
  TTextCommand command;
  command.Box = QRect(kMargin, top, kPageWidth - 2 * kMargin, height);
  command.Text = text;
  command.Font = QFont(QStringLiteral("Arial"));
  command.Font.setPointSize(pointSize);
  command.Font.setBold(bold);
  command.Alignment = Qt::AlignHCenter | Qt::AlignVCenter;
  return command;
}

TReportDataTable PointTable(const TChartData& data) {
  TReportDataTable table;
  table.Columns = {
      {QStringLiteral("Series"), {}}, {QStringLiteral("Label"), {}}, {QStringLiteral("Value"), {}}};
  for (const TChartSeries& series : data.Series)
    for (const TChartPoint& point : series.Points) {
      // The value cell carries both its text and its number, marked as numeric for table devices.
      TDataCell value{QString::number(point.Value), point.Value, TDataCellKind::Number};
      table.Rows.push_back({TDataCell{series.Title}, TDataCell{point.Label}, value});
    }
  return table;
}

}  // namespace

TReportDocument ChartDocument(const TChartForm& form, const TChartHeadings& headings,
                              const TChartData& data) {
  TReportDocument document;
  document.Title = form.Caption;
  document.Orientation = QPageLayout::Landscape;
  document.MarginsMm = QMarginsF(12.7, 12.7, 12.7, 12.7);
  TReportPage page;
  page.WidthUm = kPageWidth;
  page.HeightUm = kPageHeight;
  page.Orientation = QPageLayout::Landscape;

  const int line = Um::FromInch(0.25);
  int top = kMargin;
  // The title in its rounded box, as the chart frames it.
  TShapeCommand frame;
  frame.Kind = TShapeKind::RoundRect;
  // The frame is inset two inches from each margin, so it is centred over the full-width title
  // text.
  frame.Box = QRect(kMargin + Um::FromInch(2), top, kPageWidth - 2 * kMargin - Um::FromInch(4),
                    Um::FromInch(0.4));
  frame.CornerRadiusUm = Um::FromInch(0.1);
  page.Commands.emplace_back(frame);
  page.Commands.emplace_back(Text(headings.Title, top, Um::FromInch(0.4), 14, true));
  top += Um::FromInch(0.45);
  for (const QString& text : headings.SubTitles) {
    page.Commands.emplace_back(Text(text, top, line, 11, true));
    top += line;
  }

  int bottom = kPageHeight - kMargin - line;
  page.Commands.emplace_back(Text(headings.Footer, bottom, line, 8, false));
  // Sub-footers are placed upward from the footer, walking the list backwards, so they read top to
  // bottom in list order just above the footer.
  for (auto it = headings.SubFooters.rbegin(); it != headings.SubFooters.rend(); ++it) {
    bottom -= line;
    page.Commands.emplace_back(Text(*it, bottom, line, 9, true));
  }

  // The chart fills what is left; its own title is in the box above.
  const QRect box(kMargin, top + Um::FromInch(0.1), kPageWidth - 2 * kMargin,
                  bottom - top - Um::FromInch(0.2));
  // Converts micrometres to pixels at 110 per inch, using 25400 micrometres to the inch; a box
  // 254000 wide becomes 1100 pixels.
  const QSize pixels(qRound(box.width() / 25400.0 * 110), qRound(box.height() / 25400.0 * 110));
  TImageCommand picture;
  picture.Box = box;
  picture.Target = QRectF(box);
  picture.Image = RenderChartImage(form, QString(), data, pixels);
  page.Commands.emplace_back(std::move(picture));

  document.Pages.push_back(std::move(page));
  document.Data = PointTable(data);
  return document;
}
