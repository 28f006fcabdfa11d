#include "stats/ChartPlot.h"
#include "stats/PieLabelSpacing.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>

#include <gtest/gtest.h>

namespace {

std::vector<QRectF> MarkRects(const TChartForm& form, const TChartSeries& series) {
  QGraphicsScene scene;
  auto* chart = new QChart();
  scene.addItem(chart);
  chart->setGeometry(QRectF(0, 0, 1000, 600));
  TChartPlot plot(*chart, form);
  plot.Fill("Race Demographics", TChartData{{series}});
  QApplication::sendPostedEvents();
  chart->layout()->activate();
  QApplication::sendPostedEvents();
  plot.PlaceMarks();
  return plot.MarkRects();
}

// The crowded race pie: its small slices' labels stand on top of each
// other, and the one pass moves them (the gender pie, same points, does
// not move its labels).
TEST(ChartPlotTest, RacePieMovesCrowdedLabelsOnce) {
  TChartSeries series;
  for (const auto& [label, value] : std::vector<std::pair<QString, double>>{
           {"W", 101}, {"B", 70}, {"H", 14}, {"A", 4}, {"O", 2}, {"U", 2}, {"I", 1}})
    series.Points.push_back({label, value});
  const std::vector<QRectF> placed = MarkRects(ChartForms::Gender(), series);
  const std::vector<QRectF> moved = MarkRects(ChartForms::Race(), series);
  ASSERT_EQ(placed.size(), 7u);
  EXPECT_TRUE(placed[3].intersects(placed[4]));
  EXPECT_EQ(moved, SpacePieLabels(placed));
  EXPECT_GT(moved[3].top(), placed[3].top());
}

}  // namespace
