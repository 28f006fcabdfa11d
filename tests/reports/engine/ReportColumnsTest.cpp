#include "EngineTestSupport.h"

#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/MemoryDataSource.h"
#include "reports/engine/ReportGenerator.h"

#include <gtest/gtest.h>

namespace {

// Letter portrait, 6.35 mm margins, two 99.06 mm columns at 6.35 and
// 105.41 mm. A 10 mm page header, a 5 mm column header and an 8 mm page
// footer leave 243.7 mm per column: 24 rows of 10 mm, 48 to a page.
constexpr int KRowsPerColumn = 24;
constexpr int KFirstLeftUm = 6350;
constexpr int KSecondLeftUm = 105410;

class ReportColumnsTest : public ::testing::Test {
 protected:
  ReportColumnsTest() : Rows({"GROUPNO", "NAME", "NOTE"}), Pipe("ppRows", &Rows) {
    B.Letter().Portrait().Margins(6.35).Pipeline(&Pipe).Columns(99.06, {6.35, 105.41});
    B.PageHeader(10).Label("List Header").At(0, 1, 60, 5);
    B.ColumnHeader(5).Label("Name").At(2, 0.5, 40, 4);
    B.Detail(10).DBText("NAME").At(2, 1, 60, 5);
    B.PageFooter(8).SystemVariable(TSystemVarType::PageSetDesc).At(150, 1, 50, 5).Right();
  }

  void AddRows(const QString& group, int count) {
    for (int i = 0; i < count; ++i)
      Rows.AddRow({group, QStringLiteral("%1-%2").arg(group).arg(i + 1, 3, 10, QLatin1Char('0'))});
  }

  std::shared_ptr<TReportDocument> Generate() {
    TGenerationOptions options;
    options.PrintDateTime = QDateTime(QDate(2024, 3, 14), QTime(21, 5), Qt::UTC);
    return TReportGenerator(Report, options).Generate();
  }

  // Where a text printed on a page, -1 when it did not.
  static QPoint At(const TReportPage& page, const QString& text) {
    const TTextCommand* t = FindText(page, text);
    return t ? t->Box.topLeft() : QPoint(-1, -1);
  }

  TMemoryDataSource Rows;
  TReportPipeline Pipe;
  TReport Report{"rptColumns"};
  TLayoutBuilder B{Report};
};

TEST_F(ReportColumnsTest, RowsFillTheFirstColumnThenTheSecondBeforeANewPage) {
  AddRows("A", KRowsPerColumn + 6);
  auto doc = Generate();
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->Pages.size(), 1u);
  const TReportPage& page = doc->Pages[0];
  const int top = At(page, "A-001").y();
  EXPECT_EQ(At(page, "A-001").x(), KFirstLeftUm + 2000);
  EXPECT_EQ(At(page, "A-024").x(), KFirstLeftUm + 2000);
  EXPECT_EQ(At(page, "A-024").y(), top + (KRowsPerColumn - 1) * 10000);
  // The 25th row heads the second column, level with the first row.
  EXPECT_EQ(At(page, "A-025"), QPoint(KSecondLeftUm + 2000, top));
  EXPECT_EQ(At(page, "A-030"), QPoint(KSecondLeftUm + 2000, top + 5 * 10000));
  // Each column has its header; the page header and footer span the page once.
  const QStringList texts = PageTexts(page);
  EXPECT_EQ(texts.count("Name"), 2);
  EXPECT_EQ(At(page, "Name").x(), KFirstLeftUm + 2000);
  EXPECT_EQ(texts.count("List Header"), 1);
  EXPECT_EQ(At(page, "List Header").x(), KFirstLeftUm);
  EXPECT_TRUE(FindText(page, "Page 1 of 1"));
}

TEST_F(ReportColumnsTest, PagesHoldBothColumnsAndCountRight) {
  AddRows("A", 2 * 2 * KRowsPerColumn + 4);  // two full pages and four rows
  auto doc = Generate();
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->Pages.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(FindText(doc->Pages[i], QStringLiteral("Page %1 of 3").arg(i + 1)));
    EXPECT_EQ(CountText(*doc, QStringLiteral("A-%1").arg(i * 48 + 1, 3, 10, QLatin1Char('0'))), 1);
  }
  EXPECT_EQ(PageOf(*doc, "A-048"), 0);
  EXPECT_EQ(At(doc->Pages[0], "A-048").x(), KSecondLeftUm + 2000);
  // A new page starts again in the first column, under its header.
  EXPECT_EQ(PageOf(*doc, "A-049"), 1);
  EXPECT_EQ(At(doc->Pages[1], "A-049"), At(doc->Pages[0], "A-001"));
  EXPECT_EQ(At(doc->Pages[2], "A-100"), At(doc->Pages[0], "A-004"));
  // The last page's second column never started: one column header.
  EXPECT_EQ(PageTexts(doc->Pages[2]).count("Name"), 1);
}

TEST_F(ReportColumnsTest, WithoutRowsThePageStillPrints) {
  auto doc = Generate();
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->Pages.size(), 1u);
  EXPECT_TRUE(FindText(doc->Pages[0], "List Header"));
  EXPECT_TRUE(FindText(doc->Pages[0], "Page 1 of 1"));
  EXPECT_TRUE(doc->Data.Rows.empty());
}

TEST_F(ReportColumnsTest, TitleOnTheFirstPageAndSummaryUnderTheLongestColumnSpanThePage) {
  B.TitleBand(20).Label("List Title").At(0, 1, 60, 5);
  B.Summary(3).Label("End of list").At(0, 0, 60, 3);
  AddRows("A", KRowsPerColumn - 2 + 3);  // the title takes two rows of the first page
  auto doc = Generate();
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->Pages.size(), 1u);
  const TReportPage& page = doc->Pages[0];
  EXPECT_EQ(At(page, "List Title").x(), KFirstLeftUm);
  // Both columns start under the title.
  EXPECT_GT(At(page, "A-001").y(), At(page, "List Title").y());
  EXPECT_EQ(At(page, "A-023").y(), At(page, "A-001").y());
  EXPECT_EQ(At(page, "A-023").x(), KSecondLeftUm + 2000);
  const QPoint summary = At(page, "End of list");
  EXPECT_EQ(summary.x(), KFirstLeftUm);
  EXPECT_EQ(summary.y(), At(page, "A-022").y() - 1000 + 10000);
}

TEST_F(ReportColumnsTest, ColumnFooterClosesEachColumnWithTheCountSoFar) {
  TReportVariable* count =
      TBandBuilder(Report.DetailBand(), &Pipe).Count("varCount").Visible(false);
  TBandBuilder footer = B.ColumnFooter(5);
  footer.Label("Column end").At(2, 0.5, 40, 4);
  footer.Label(QString()).At(50, 0.5, 20, 4).OnGetText([count](QString& text) {
    text = "Count " + count->Value().toString();
  });
  AddRows("A", 2 * (KRowsPerColumn - 1) + 1);  // the footers take a row of each column
  auto doc = Generate();
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->Pages.size(), 2u);
  std::vector<QPoint> footers;
  for (const TTextCommand* t : CommandsOf<TTextCommand>(doc->Pages[0]))
    if (t->Text == "Column end") footers.push_back(t->Box.topLeft());
  ASSERT_EQ(footers.size(), 2u);
  // A record that moves on is not counted in the column it left.
  EXPECT_TRUE(FindText(doc->Pages[0], "Count 23"));
  EXPECT_TRUE(FindText(doc->Pages[0], "Count 46"));
  EXPECT_TRUE(FindText(doc->Pages[1], "Count 47"));
  EXPECT_EQ(footers[0].x(), KFirstLeftUm + 2000);
  EXPECT_EQ(footers[1].x(), KSecondLeftUm + 2000);
  EXPECT_EQ(footers[0].y(), At(doc->Pages[0], "A-023").y() - 1000 + 10000 + 500);
  EXPECT_EQ(PageTexts(doc->Pages[1]).count("Column end"), 1);
}

TEST_F(ReportColumnsTest, KeptTogetherGroupMovesToTheNextColumnNotTheNextPage) {
  auto group = B.Group("GROUPNO").KeepTogether();
  group.Header(10).DBText("GROUPNO").At(2, 1, 30, 5);
  AddRows("A", 18);  // 190 mm: 53.7 mm left in the first column, the next group needs 60
  AddRows("B", 5);
  auto doc = Generate();
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->Pages.size(), 1u);
  const TReportPage& page = doc->Pages[0];
  EXPECT_EQ(At(page, "B"), QPoint(KSecondLeftUm + 2000, At(page, "A").y()));
  EXPECT_EQ(At(page, "B-005").x(), KSecondLeftUm + 2000);
}

TEST_F(ReportColumnsTest, BandTallerThanAColumnContinuesInTheNextColumn) {
  TBandBuilder(Report.DetailBand(), &Pipe).Memo("NOTE").At(40, 1, 50, 5);
  QStringList lines;
  for (int i = 1; i <= 90; ++i) lines << QStringLiteral("Line %1").arg(i);
  AddRows("A", 2);
  Rows.AddRow({"A", "A-long", lines.join('\n')});
  auto doc = Generate();
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->Pages.size(), 1u);
  // Every line printed once: the first column's share, then the rest at
  // the top of the second.
  QStringList printed;
  bool second = false;
  for (const TTextCommand* t : CommandsOf<TTextCommand>(doc->Pages[0])) {
    if (!t->Text.startsWith("Line ")) continue;
    for (const TTextLine& line : t->Lines) printed << line.Text;
    if (t->Box.x() == KSecondLeftUm + 40000)
      second = true;
    else
      EXPECT_EQ(t->Box.x(), KFirstLeftUm + 40000);
  }
  EXPECT_EQ(printed, lines);
  EXPECT_TRUE(second);
}

TEST_F(ReportColumnsTest, DataExportHasOneRowPerRecordWhicheverColumnItPrintedIn) {
  AddRows("A", 2 * KRowsPerColumn + 3);
  auto doc = Generate();
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->Data.Columns.size(), 1u);
  EXPECT_EQ(doc->Data.Columns[0].Caption, "Name");
  ASSERT_EQ(doc->Data.Rows.size(), size_t(2 * KRowsPerColumn + 3));
  EXPECT_EQ(doc->Data.Rows[24][0].Text, "A-025");
  EXPECT_EQ(doc->Data.Rows.back()[0].Text, "A-051");
}

TEST(ReportColumnsLayout, ColumnsWithoutPositionsShareThePrintableWidth) {
  TReport report;
  report.Columns = 3;
  EXPECT_EQ(report.ColumnWidth(), report.PrintableWidthUm() / 3);
  EXPECT_EQ(report.ColumnLeftUm(0), report.MarginsUm.left());
  EXPECT_EQ(report.ColumnLeftUm(2), report.MarginsUm.left() + 2 * report.ColumnWidth());
  TLayoutBuilder(report).Columns(99.06, {6.35, 105.41});
  EXPECT_EQ(report.Columns, 2);
  EXPECT_EQ(report.ColumnWidth(), 99060);
  EXPECT_EQ(report.ColumnLeftUm(1), KSecondLeftUm);
}

}  // namespace
