/*
 * Draws a chart form's data into a Qt Charts QChart and adds separate text and arrow items for
 * values at pie slices and plain bars. Fill drops the old marks, series and axes, keeps a copy of
 * the data, and builds series for the form's kind. PlaceMarks must follow once the plot area has
 * its final geometry, since marks are positioned from it and are rebuilt, not moved. FMarks holds
 * the created items so the next Fill or placement deletes them. RenderChartImage runs the same
 * sequence offscreen and paints the scene to an image.
 */
#include "stats/ChartPlot.h"

#include "stats/PieLabelSpacing.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Pie diameter as a fraction of the plot area's smaller side. PlacePieMarks derives its radius
// from the same fraction, so a change here moves the pie and its arrows together.
constexpr double kPieSize = 0.62;

QColor PointColor(int i) {
  static const QColor kColors[] = {
      QColor(0xE6, 0x3B, 0x2E), QColor(0x2E, 0x6F, 0xE6), QColor(0xF2, 0xB7, 0x05),
      QColor(0x2E, 0xA8, 0x4A), QColor(0x9B, 0x4D, 0xCA), QColor(0xF2, 0x7B, 0x1A),
      QColor(0x1A, 0xB3, 0xC4), QColor(0xC4, 0x1A, 0x7B), QColor(0x7A, 0x5C, 0x3A),
      QColor(0x80, 0x80, 0x80), QColor(0x9A, 0xCD, 0x32), QColor(0x00, 0x00, 0x80),
      QColor(0xFF, 0x69, 0xB4), QColor(0x00, 0x80, 0x80), QColor(0xB2, 0x22, 0x22),
      QColor(0xDA, 0xA5, 0x20)};
  // Colours repeat by position modulo the 16 entries, so point 16 gets the same colour as point 0.
  return kColors[i % int(std::size(kColors))];
}

// Whole values print without decimals and others with two places. For example, 12.0 gives "12" and
// 2.5 gives "2.50".
QString Number(double value) {
  return value == std::floor(value) ? QString::number(qint64(value))
                                    : QString::number(value, 'f', 2);
}

}  // namespace

TChartPlot::TChartPlot(QChart& chart, const TChartForm& form) : FChart(chart), FForm(form) {}

QString TChartPlot::LegendText(const TChartPoint& point, double total) const {
  // clPercent gives the label, two spaces and ChartData::Percent of the point against the series
  // total. clValue gives the label, two spaces and the number, e.g. "Male  12". Every other legend
  // kind gives the label alone.
  switch (FForm.Legend) {
    case TChartLegend::clPercent:
      return point.Label + QStringLiteral("  ") + ChartData::Percent(point.Value, total);
    case TChartLegend::clValue:
      return point.Label + QStringLiteral("  ") + Number(point.Value);
    case TChartLegend::clHidden:
    case TChartLegend::clOffenseNames:
    case TChartLegend::clLabel:
      break;
  }
  return point.Label;
}

void TChartPlot::Fill(const QString& title, const TChartData& data) {
  // Marks are removed first; they are the chart's own items and were placed on the old plot area.
  ClearMarks();
  FData = data;
  FChart.removeAllSeries();
  // Axes stay on the chart after removeAllSeries, so without this each Fill would add another axis
  // pair beside the old ones.
  for (QAbstractAxis* axis : FChart.axes()) {
    FChart.removeAxis(axis);
    delete axis;
  }
  FChart.setTitle(title);
  QFont titleFont = FChart.titleFont();
  titleFont.setPointSize(13);
  titleFont.setBold(true);
  FChart.setTitleFont(titleFont);
  FChart.setAnimationOptions(QChart::NoAnimation);
  FChart.legend()->setVisible(FForm.Legend != TChartLegend::clHidden);
  FChart.legend()->setAlignment(FForm.Kind == TChartKind::ckPie ? Qt::AlignRight : Qt::AlignBottom);
  // With no series the chart keeps only its title and legend settings; PlaceMarks also returns
  // early on empty data.
  if (data.Series.empty()) return;
  switch (FForm.Kind) {
    case TChartKind::ckPie:
      // Pies and plain bars draw only the first series; any further series are ignored.
      FillPie(data.Series.front());
      break;
    case TChartKind::ckBars:
      FillBars(data.Series.front());
      break;
    case TChartKind::ckGroupBars:
      FillGroupBars(data);
      break;
  }
}

void TChartPlot::FillPie(const TChartSeries& data) {
  auto* series = new QPieSeries();
  series->setPieSize(kPieSize);
  const double total = data.Total();
  int i = 0;
  for (const TChartPoint& point : data.Points) {
    QPieSlice* slice = series->append(LegendText(point, total), point.Value);
    slice->setColor(PointColor(i++));
    // Qt's own slice labels stay hidden because PlacePieMarks draws the values as separate items.
    slice->setLabelVisible(false);
  }
  FChart.addSeries(series);
}

// A set per point, each standing alone in its own category, so every bar
// has its colour and its legend entry.
void TChartPlot::FillBars(const TChartSeries& data) {
  // Uses a stacked series with one set per point, where each set is zero except in its own
  // category. For points A=5 and B=3 the sets are {5,0} and {0,3}. Stacking then shows one bar per
  // category, each in its own colour.
  auto* series = new QStackedBarSeries();
  const double total = data.Total();
  QStringList categories;
  for (const TChartPoint& point : data.Points)
    categories << (point.Label.isEmpty() ? QStringLiteral(" ") : point.Label);
  for (int i = 0; i < int(data.Points.size()); ++i) {
    auto* set = new QBarSet(LegendText(data.Points[i], total));
    for (int c = 0; c < int(data.Points.size()); ++c) *set << (c == i ? data.Points[i].Value : 0);
    set->setColor(PointColor(i));
    series->append(set);
  }
  series->setBarWidth(0.7);
  FChart.addSeries(series);
  auto* x = new QBarCategoryAxis();
  x->append(categories);
  if (!FForm.BottomAxisTitle.isEmpty()) x->setTitleText(FForm.BottomAxisTitle);
  auto* y = new QValueAxis();
  double most = 0;
  for (const TChartPoint& point : data.Points) most = std::max(most, point.Value);
  // The axis top sits 15% above the tallest bar to leave room for marks above it. A largest value
  // of 40 gives 46; all-zero data gives a 0 to 1 axis.
  y->setRange(0, most > 0 ? most * 1.15 : 1);
  y->setLabelFormat(QStringLiteral("%.0f"));
  if (!FForm.LeftAxisTitle.isEmpty()) y->setTitleText(FForm.LeftAxisTitle);
  FChart.addAxis(x, Qt::AlignBottom);
  FChart.addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
}

// Several series over shared labels: the release categories (one label)
// and the sentenced counts by year. A series' point stands at its own label.
void TChartPlot::FillGroupBars(const TChartData& data) {
  // Categories are the union of all series' labels without duplicates. They are then sorted as
  // text, so an empty label comes first and years order as strings.
  QStringList categories;
  for (const TChartSeries& s : data.Series)
    for (const TChartPoint& point : s.Points)
      if (!categories.contains(point.Label)) categories << point.Label;
  std::sort(categories.begin(), categories.end());
  auto* series = new QBarSeries();
  double most = 0;
  int i = 0;
  for (const TChartSeries& s : data.Series) {
    auto* set = new QBarSet(s.Title);
    for (const QString& category : categories) {
      // A series with no point at a category gets 0 there. If a series repeats a label, its last
      // point wins.
      double value = 0;
      for (const TChartPoint& point : s.Points)
        if (point.Label == category) value = point.Value;
      *set << value;
      most = std::max(most, value);
    }
    set->setColor(PointColor(i++));
    set->setLabelColor(Qt::black);
    series->append(set);
  }
  // Group bars use the series' own value labels, shown only for cmValue; PlaceMarks draws no items
  // for this kind.
  series->setLabelsVisible(FForm.Marks == TChartMarks::cmValue);
  series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
  series->setLabelsFormat(QStringLiteral("@value"));
  FChart.addSeries(series);
  auto* x = new QBarCategoryAxis();
  // An empty category would be numbered; the release bars share one blank.
  for (QString& category : categories)
    if (category.isEmpty()) category = QStringLiteral(" ");
  x->append(categories);
  auto* y = new QValueAxis();
  y->setRange(0, most > 0 ? most * 1.15 : 1);
  y->setLabelFormat(QStringLiteral("%.0f"));
  FChart.addAxis(x, Qt::AlignBottom);
  FChart.addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
}

void TChartPlot::ClearMarks() {
  // The items are deleted here because the chart is their parent. Clearing FMarkRects with them
  // keeps MarkRects in step with what is drawn.
  for (QGraphicsItem* item : FMarks) delete item;
  FMarks.clear();
  FMarkRects.clear();
}

void TChartPlot::PlaceMarks() {
  ClearMarks();
  // Only pie and plain bar forms get mark items, and only when the form asks for marks.
  if (FData.Series.empty() || FForm.Marks == TChartMarks::cmNone) return;
  if (FForm.Kind == TChartKind::ckPie) PlacePieMarks();
  if (FForm.Kind == TChartKind::ckBars) PlaceBarMarks();
}

void TChartPlot::PlacePieMarks() {
  const auto series = FChart.series();
  if (series.isEmpty()) return;
  auto* pie = qobject_cast<QPieSeries*>(series.front());
  if (!pie) return;
  const QRectF area = FChart.plotArea();
  const QPointF centre = area.center();
  // The radius matches the drawn pie. A 500×400 plot area with 0.62 gives 124, and labels are
  // anchored 18% further out, at about 146.
  const double radius = std::min(area.width(), area.height()) * kPieSize / 2;
  const TChartSeries& data = FData.Series.front();
  const double total = data.Total();
  QFont font;
  font.setPointSize(8);
  std::vector<QGraphicsSimpleTextItem*> texts;
  std::vector<QPointF> edges;
  std::vector<bool> rightSide;
  const auto slices = pie->slices();
  // Stops at the shorter of slices and points, so neither list is indexed past its end.
  for (int i = 0; i < slices.size() && i < int(data.Points.size()); ++i) {
    // Slice angles are degrees clockwise from twelve o'clock. Hence x is the sine and y is minus
    // the cosine, since screen y grows downward. A mid angle of 90° points right, (1,0).
    const double mid = qDegreesToRadians(slices[i]->startAngle() + slices[i]->angleSpan() / 2);
    const QPointF direction(std::sin(mid), -std::cos(mid));
    const QPointF edge = centre + direction * radius;
    const QPointF anchor = centre + direction * (radius * 1.18);
    auto* text = new QGraphicsSimpleTextItem(FForm.Marks == TChartMarks::cmPercent
                                                 ? ChartData::Percent(data.Points[i].Value, total)
                                                 : Number(data.Points[i].Value),
                                             &FChart);
    text->setFont(font);
    text->setZValue(10);
    const QRectF box = text->boundingRect();
    // Right-half labels start at the anchor and left-half labels end at it, so text grows away
    // from the pie. A slice pointing straight down (x = 0) counts as right.
    const bool right = direction.x() >= 0;
    QRectF rect(right ? anchor.x() : anchor.x() - box.width(), anchor.y() - box.height() / 2,
                box.width(), box.height());
    texts.push_back(text);
    edges.push_back(edge);
    rightSide.push_back(right);
    FMarkRects.push_back(rect);
  }
  // Only forms with MovesLabels pass through SpacePieLabels. The loop below reads FMarkRects by
  // index, so the result must keep one box per text in the same order.
  if (FForm.MovesLabels) FMarkRects = SpacePieLabels(FMarkRects);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QRectF& rect = FMarkRects[i];
    texts[i]->setPos(rect.topLeft());
    // Each arrow runs from the slice edge to 2 px short of the label's near side, at its
    // mid-height.
    const QPointF end = rightSide[i] ? QPointF(rect.left() - 2, rect.center().y())
                                     : QPointF(rect.right() + 2, rect.center().y());
    auto* arrow = new QGraphicsLineItem(QLineF(edges[i], end), &FChart);
    arrow->setPen(QPen(Qt::darkGray, 1));
    // Arrows sit just under the texts (z 9 against 10), so a crossing line never covers a number.
    arrow->setZValue(9);
    FMarks.push_back(texts[i]);
    FMarks.push_back(arrow);
  }
}

void TChartPlot::PlaceBarMarks() {
  const auto series = FChart.series();
  if (series.isEmpty()) return;
  const TChartSeries& data = FData.Series.front();
  const double total = data.Total();
  QFont font;
  font.setPointSize(8);
  for (int i = 0; i < int(data.Points.size()); ++i) {
    // Each point has its own category in FillBars, so (i, value) maps to the top of bar i. The
    // text is centred above it with a 2 px gap.
    const QPointF top = FChart.mapToPosition(QPointF(i, data.Points[i].Value), series.front());
    auto* text = new QGraphicsSimpleTextItem(FForm.Marks == TChartMarks::cmPercent
                                                 ? ChartData::Percent(data.Points[i].Value, total)
                                                 : Number(data.Points[i].Value),
                                             &FChart);
    text->setFont(font);
    text->setZValue(10);
    const QRectF box = text->boundingRect();
    text->setPos(top.x() - box.width() / 2, top.y() - box.height() - 2);
    FMarks.push_back(text);
  }
}

QImage RenderChartImage(const TChartForm& form, const QString& title, const TChartData& data,
                        const QSize& size) {
  // The chart is added to this stack scene, which deletes it on return; only the rendered image
  // outlives the call.
  QGraphicsScene scene;
  auto* chart = new QChart();
  scene.addItem(chart);
  chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
  TChartPlot plot(*chart, form);
  plot.Fill(title, data);
  // The layout settles the plot area before the marks are placed on it.
  QApplication::sendPostedEvents();
  chart->layout()->activate();
  QApplication::sendPostedEvents();
  // Placed only after the layout has settled, so marks use the real plot area, not the default
  // one.
  plot.PlaceMarks();
  constexpr int kScale = 2;
  // Painted at twice the size, mapping the scene's rectangle onto the whole image; a 600×400
  // request gives a 1200×800 image.
  QImage image(size * kScale, QImage::Format_RGB32);
  // Filled white first, since a new QImage's pixels are not initialised.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())),
               QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}
