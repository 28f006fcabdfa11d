#include "EngineTestSupport.h"

#include "reports/engine/BandRegions.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/MemoryDataSource.h"
#include "reports/engine/PipelineTotals.h"
#include "reports/engine/ReportGenerator.h"

#include <gtest/gtest.h>

namespace {

class BandRegionsTest : public ::testing::Test {
 protected:
  BandRegionsTest() : Rows({"NAME", "AMOUNT", "BED"}), Pipe("ppRows", &Rows) {
    B.Letter().Portrait().Margins(10).Pipeline(&Pipe);
  }

  std::shared_ptr<TReportDocument> Generate() {
    TReportGenerator generator(Report);
    return generator.Generate();
  }

  const TTextCommand* Text(const TReportDocument& doc, const QString& text) const {
    return FindText(doc.Pages.at(0), text);
  }

  TMemoryDataSource Rows;
  TReportPipeline Pipe;
  TReport Report{"rptRegions"};
  TLayoutBuilder B{Report};
};

// Inmates take the tall region, empty beds the short one; each row starts
// where the one before it ended.
TEST_F(BandRegionsTest, EachRowPrintsOneRegionAndTakesItsHeight) {
  Rows.AddRow({"ADAMS", 1, QVariant()});
  Rows.AddRow({QVariant(), 0, "101*A"});
  Rows.AddRow({"BAKER", 1, QVariant()});
  TBandBuilder detail = B.Detail(20);
  TReportComponent* name = detail.DBText("NAME").At(0, 1, 60, 5);
  TReportComponent* photoCaption = detail.Label("Photo").At(0, 10, 20, 5);
  TReportComponent* bedCaption = detail.Label("Empty bed:").At(0, 0.5, 20, 4);
  TReportComponent* bed = detail.DBText("BED").At(20, 0.5, 40, 4);
  SetAlternativeRegions(
      *detail.Band(),
      {{{name, photoCaption}, 20, [this] { return !Pipe.GetFieldValue("NAME").isNull(); }},
       {{bedCaption, bed}, 5}});
  auto doc = Generate();
  ASSERT_TRUE(doc);
  const QStringList texts = PageTexts(doc->Pages.at(0));
  EXPECT_EQ(texts, (QStringList{"ADAMS", "Photo", "Empty bed:", "101*A", "BAKER", "Photo"}));
  const int adams = Text(*doc, "ADAMS")->Box.y();
  const int emptyBed = Text(*doc, "Empty bed:")->Box.y();
  const int baker = Text(*doc, "BAKER")->Box.y();
  EXPECT_EQ(emptyBed - adams, Um::FromMm(20 - 1 + 0.5));
  EXPECT_EQ(baker - emptyBed, Um::FromMm(5 - 0.5 + 1));
}

TEST_F(BandRegionsTest, WithoutARegionForTheRowTheBandPrintsNothingAndTakesNoRoom) {
  Rows.AddRow({"ADAMS", 1, QVariant()});
  Rows.AddRow({QVariant(), 0, "101*A"});
  Rows.AddRow({"BAKER", 1, QVariant()});
  TBandBuilder detail = B.Detail(8);
  TReportComponent* name = detail.DBText("NAME").At(0, 0, 60, 5);
  SetAlternativeRegions(*detail.Band(),
                        {{{name}, 8, [this] { return !Pipe.GetFieldValue("NAME").isNull(); }}});
  auto doc = Generate();
  ASSERT_TRUE(doc);
  EXPECT_EQ(PageTexts(doc->Pages.at(0)), (QStringList{"ADAMS", "BAKER"}));
  EXPECT_EQ(Text(*doc, "BAKER")->Box.y() - Text(*doc, "ADAMS")->Box.y(), Um::FromMm(8));
}

// A title band prints the report's total before any row is printed.
TEST_F(BandRegionsTest, ATitleBandTotalIsReadAheadOverEveryRow) {
  for (int i = 0; i < 60; ++i) Rows.AddRow({QStringLiteral("N%1").arg(i), i % 3 ? 1 : 0, {}});
  Rows.AddRow({"NULL", QVariant(), {}});
  B.TitleBand(8).Label(QString()).At(0, 0, 30, 5).OnGetText([this](QString& text) {
    text = QString::number(LookAheadSum(Pipe, "AMOUNT"));
  });
  B.Detail(10).DBText("NAME").At(0, 0, 40, 5);
  auto doc = Generate();
  ASSERT_TRUE(doc);
  ASSERT_GT(doc->Pages.size(), 1u);
  EXPECT_EQ(PageTexts(doc->Pages.at(0)).first(), "40");
  EXPECT_EQ(LookAheadSum(Pipe, "MISSING"), 0);
}

}  // namespace
