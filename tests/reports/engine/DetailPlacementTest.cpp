#include "EngineTestSupport.h"

#include "reports/engine/LabelSheet.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/MemoryDataSource.h"
#include "reports/engine/ReportGenerator.h"

#include <gtest/gtest.h>

namespace {

// A sheet of one-inch labels: every record prints a 25.4 mm detail.
class DetailPlacementTest : public ::testing::Test {
 protected:
  DetailPlacementTest() : Rows({"NAME"}), Pipe("ppLabels", &Rows) {
    B.Letter().Portrait().Margins(12.7).Pipeline(&Pipe);
    TBandBuilder detail = B.Detail(25.4);
    detail.DBText("NAME").At(2, 1, 60, 5);
    Detail = detail.Band();
  }

  void AddRows(int count) {
    for (int i = 0; i < count; ++i)
      Rows.AddRow({QStringLiteral("N%1").arg(i + 1, 2, 10, QLatin1Char('0'))});
  }

  std::shared_ptr<TReportDocument> Generate() { return TReportGenerator(Report, {}).Generate(); }

  // Every printed name with its place, in drawing order over all pages.
  struct TPlaced {
    QString Text;
    int Page;
    QPoint At;
  };
  static std::vector<TPlaced> Placed(const TReportDocument& doc) {
    std::vector<TPlaced> placed;
    for (size_t p = 0; p < doc.Pages.size(); ++p)
      for (const TTextCommand* t : CommandsOf<TTextCommand>(doc.Pages[p]))
        placed.push_back({t->Text, int(p), t->Box.topLeft()});
    return placed;
  }

  TMemoryDataSource Rows;
  TReportPipeline Pipe;
  TReport Report{"rptLabels"};
  TLayoutBuilder B{Report};
  TReportBand* Detail = nullptr;
};

TEST_F(DetailPlacementTest, CopiesPrintConsecutivelyForEachRecord) {
  AddRows(2);
  Detail->CopiesPerRecord = 3;
  const auto placed = Placed(*Generate());
  ASSERT_EQ(placed.size(), 6u);
  QStringList order;
  for (const TPlaced& p : placed) order << p.Text;
  EXPECT_EQ(order, QStringList({"N01", "N01", "N01", "N02", "N02", "N02"}));
  for (size_t i = 1; i < placed.size(); ++i)
    EXPECT_EQ(placed[i].At.y() - placed[i - 1].At.y(), 25400) << i;
}

TEST_F(DetailPlacementTest, ZeroCopiesPrintNoDetail) {
  AddRows(2);
  Detail->CopiesPerRecord = 0;
  EXPECT_TRUE(Placed(*Generate()).empty());
}

TEST_F(DetailPlacementTest, FirstDetailStartsAtItsPositionAndLaterPagesAtTheTop) {
  // 4.5 in down: four labels skipped under a half-inch top margin. The
  // letter page body (12.7 to 266.7 mm) holds ten one-inch labels.
  AddRows(7);
  Detail->FirstPositionUm = 4 * KUmPerInch + KUmPerInch / 2;
  const auto placed = Placed(*Generate());
  ASSERT_EQ(placed.size(), 7u);
  EXPECT_EQ(placed[0].At.y(), 114300 + 1000);
  EXPECT_EQ(placed[5].Page, 0);
  EXPECT_EQ(placed[5].At.y(), 114300 + 5 * 25400 + 1000);
  EXPECT_EQ(placed[6].Page, 1);
  EXPECT_EQ(placed[6].At.y(), 12700 + 1000);
}

TEST_F(DetailPlacementTest, BottomOffsetLeavesSpaceUnderEachDetail) {
  AddRows(3);
  Detail->BottomOffsetUm = 3000;
  const auto placed = Placed(*Generate());
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[1].At.y() - placed[0].At.y(), 28400);
  EXPECT_EQ(placed[2].At.y() - placed[1].At.y(), 28400);
}

TEST_F(DetailPlacementTest, LabelSheetSetsPaperMarginsColumnsAndSpacing) {
  TLabelSheet sheet;
  sheet.PageWidthIn = 8.5;
  sheet.PageHeightIn = 3.5;
  sheet.MarginTopIn = 0.5;
  sheet.MarginBottomIn = 0;
  sheet.MarginLeftIn = 0.19;
  sheet.MarginRightIn = 0.19;
  sheet.ColumnCount = 3;
  sheet.ColumnPositions = QStringLiteral("0.19, 2.94,5.69");
  sheet.RowSpacingIn = 0;
  ASSERT_EQ(ApplyLabelSheet(Report, sheet, 69850), QString());
  EXPECT_EQ(Report.PageWidthUm(), 215900);
  EXPECT_EQ(Report.PageHeightUm(), 88900);
  AddRows(7);
  const auto doc = Generate();
  // Three labels a column (0.5 in to 3.5 in), down then across; page two.
  const auto placed = Placed(*doc);
  ASSERT_EQ(placed.size(), 7u);
  EXPECT_EQ(placed[0].At, QPoint(4826 + 2000, 12700 + 1000));
  EXPECT_EQ(placed[3].At, QPoint(74676 + 2000, 12700 + 1000));
  EXPECT_EQ(placed[6].At, QPoint(144526 + 2000, 12700 + 1000));
  EXPECT_EQ(doc->Pages.size(), 1u);
  EXPECT_EQ(doc->Pages[0].WidthUm, 215900);
  EXPECT_EQ(doc->Pages[0].HeightUm, 88900);
}

TEST_F(DetailPlacementTest, LabelSheetRefusesWhatItCannotLayOut) {
  struct Case {
    double Width, Height;
    int Columns;
    const char* Positions;
    const char* Problem;
  } cases[] = {
      {0, 11, 3, "0.19,2.94,5.69", "The label printer configuration gives no page size."},
      {8.5, 11, 0, "", "The label printer configuration gives no columns (ColumnCount 0)."},
      {8.5, 11, 3, "0.19;2.94;5.69",
       "The label printer's column positions \"0.19;2.94;5.69\" are not 3 numbers of inches."},
      {8.5, 11, 3, "0.19,2.94",
       "The label printer's column positions \"0.19,2.94\" are not 3 numbers of inches."},
  };
  for (const Case& c : cases) {
    TReport report("rptLabels");
    TLabelSheet sheet;
    sheet.PageWidthIn = c.Width;
    sheet.PageHeightIn = c.Height;
    sheet.ColumnCount = c.Columns;
    sheet.ColumnPositions = QString::fromLatin1(c.Positions);
    EXPECT_EQ(ApplyLabelSheet(report, sheet, 69850), QString::fromUtf8(c.Problem));
    EXPECT_EQ(report.Columns, 1);
    EXPECT_EQ(report.PageWidthUm(), 215900);
  }
}

TEST_F(DetailPlacementTest, TurnedSheetSwapsWidthAndHeight) {
  TLabelSheet sheet;
  sheet.PageWidthIn = 11;
  sheet.PageHeightIn = 1;
  sheet.Portrait = false;
  ASSERT_EQ(ApplyLabelSheet(Report, sheet, 69850), QString());
  EXPECT_EQ(Report.PageWidthUm(), 25400);
  EXPECT_EQ(Report.PageHeightUm(), 279400);
}

}  // namespace
