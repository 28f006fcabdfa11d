#include "stats/ChartData.h"
#include "stats/PieLabelSpacing.h"

#include <gtest/gtest.h>

namespace {

QStringList Drawn(const TChartSeries& series) {
  QStringList points;
  for (const TChartPoint& p : series.Points) points << p.Label + "=" + QString::number(p.Value);
  return points;
}

TEST(ChartDataTest, PointOrders) {
  const QStringList values = {"M", "F", "F", "U", "F", "M", "W"};
  EXPECT_EQ(Drawn(ChartData::CountValues(values, TPointOrder::poCountDescending)),
            (QStringList{"F=3", "M=2", "U=1", "W=1"}));
  EXPECT_EQ(Drawn(ChartData::CountValues(values, TPointOrder::poQueryOrder)),
            (QStringList{"M=2", "F=3", "U=1", "W=1"}));
}

TEST(ChartDataTest, OffenseGroupNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "Unknown"},      {"32001", "Property"}, {"32002", "Sex Offenses"}, {"32008", "LARC"},
      {"32012", "Robbery"}, {"32013", "32013"},    {"ROBBERY", "ROBBERY"}};
  for (const auto& [code, name] : cases) EXPECT_EQ(ChartData::OffenseGroupName(code), name) << code;
  // NULL is read as '' and joins it.
  TChartSeries series = ChartData::CountValues({"", "32012", ""}, TPointOrder::poCountDescending);
  EXPECT_EQ(Drawn(ChartData::WithOffenseNames(series)), (QStringList{"Unknown=2", "Robbery=1"}));
}

struct TSpacingCase {
  const char* Name;
  std::vector<QRectF> Labels;
  std::vector<double> Tops;
};

// One pass: a label whose top lies within another's moves 10 pixels under
// it; labels apart stay; the pass is not repeated.
TEST(PieLabelSpacingTest, MovesOverlappingLabelsOnce) {
  const TSpacingCase cases[] = {
      {"apart", {{0, 0, 40, 12}, {0, 30, 40, 12}}, {0, 30}},
      {"overlapping", {{0, 0, 40, 12}, {0, 5, 40, 12}}, {0, 22}},
      {"touching bottom", {{0, 0, 40, 12}, {0, 12, 40, 12}}, {0, 22}},
      {"same top", {{0, 0, 40, 12}, {50, 0, 40, 12}}, {22, 0}},
      // The second label moves under the first, then under the third.
      {"chain", {{0, 0, 40, 12}, {0, 6, 40, 12}, {0, 20, 40, 12}}, {0, 42, 20}},
  };
  for (const TSpacingCase& c : cases) {
    const std::vector<QRectF> spaced = SpacePieLabels(c.Labels);
    std::vector<double> tops;
    for (const QRectF& r : spaced) tops.push_back(r.top());
    EXPECT_EQ(tops, c.Tops) << c.Name;
  }
}

}  // namespace
