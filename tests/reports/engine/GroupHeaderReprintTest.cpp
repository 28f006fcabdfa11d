// A group header marked for reprinting heads every later page its group
// runs onto, under the page header, and only those pages.

#include "EngineTestSupport.h"

#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/MemoryDataSource.h"
#include "reports/engine/ReportGenerator.h"

#include <gtest/gtest.h>

namespace {

// Letter portrait, 6.35 mm margins: with a 10 mm page header and an 8 mm
// page footer the body holds 248.7 mm, 24 bands of 10 mm.
class GroupHeaderReprintTest : public ::testing::Test {
 protected:
  GroupHeaderReprintTest() : Rows({"DAY", "CASE", "NAME"}), Pipe("ppRows", &Rows) {
    B.Letter().Portrait().Margins(6.35).Pipeline(&Pipe);
    B.PageHeader(10).Label("Page Header").At(0, 1, 60, 5);
    B.PageFooter(8).Label("Page Footer").At(0, 1, 60, 5);
  }

  void AddRows(const QString& day, const QString& group, int count) {
    for (int i = 0; i < count; ++i)
      Rows.AddRow(
          {day, group, QStringLiteral("%1%2-%3").arg(day, group).arg(i + 1, 2, 10, QChar('0'))});
  }

  // The day group: "Day <DAY>" in a 10 mm header.
  TGroupBuilder DayGroup(bool reprint) {
    TGroupBuilder day = B.Group("DAY").ReprintHeader(reprint);
    day.Header(10).Label(QString()).At(0, 1, 60, 5).OnGetText([this](QString& text) {
      text = "Day " + Pipe.GetFieldAsString("DAY");
    });
    return day;
  }

  std::shared_ptr<TReportDocument> Generate() {
    TReportGenerator generator(Report);
    return generator.Generate();
  }

  TMemoryDataSource Rows;
  TReportPipeline Pipe;
  TReport Report{"rptReprint"};
  TLayoutBuilder B{Report};
};

struct TReprintCase {
  bool Reprint;
  int DayHeaders;       // "Day A" printed this often
  int PageOfA47;        // 0-based
  int SecondPageFirst;  // index in page 2's texts of its first row text
};

class GroupHeaderReprintCases : public GroupHeaderReprintTest,
                                public ::testing::WithParamInterface<TReprintCase> {};

TEST_P(GroupHeaderReprintCases, HeaderHeadsEveryLaterPageOfItsGroup) {
  DayGroup(GetParam().Reprint);
  B.Detail(10).DBText("NAME").At(0, 1, 60, 5);
  // Page 1: header and 23 rows; with the header reprinted each later page
  // holds 23 rows, without it 24.
  AddRows("A", "", 60);
  AddRows("B", "", 2);
  auto doc = Generate();
  ASSERT_TRUE(doc);
  EXPECT_EQ(CountText(*doc, "Day A"), GetParam().DayHeaders);
  EXPECT_EQ(CountText(*doc, "Day B"), 1);
  EXPECT_EQ(PageOf(*doc, "A-47"), GetParam().PageOfA47);
  const QStringList second = PageTexts(doc->Pages[1]);
  ASSERT_GE(second.size(), 3);
  EXPECT_EQ(second[0], "Page Header");
  EXPECT_EQ(second.indexOf("A-24"), GetParam().SecondPageFirst);
  if (GetParam().Reprint) {
    EXPECT_EQ(second[1], "Day A");
    // Reprinted under the page header, at the top of the body.
    const TTextCommand* header = FindText(doc->Pages[1], "Day A");
    const TTextCommand* row = FindText(doc->Pages[1], "A-24");
    ASSERT_TRUE(header && row);
    EXPECT_EQ(row->Box.top() - header->Box.top(), Um::FromMm(10));
  }
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, GroupHeaderReprintCases,
                         ::testing::Values(TReprintCase{true, 3, 2, 2},
                                           TReprintCase{false, 1, 1, 1}));

TEST_F(GroupHeaderReprintTest, InnerGroupMovedWholeLandsUnderTheReprintedHeader) {
  DayGroup(true);
  TGroupBuilder caseGroup = B.Group("CASE").KeepTogether();
  caseGroup.Header(10).DBText("CASE").At(0, 1, 60, 5);
  B.Detail(10).DBText("NAME").At(0, 1, 60, 5);
  // Day header, then case 1 (header + 19 rows): 210 mm; case 2 (header +
  // 5 rows, 60 mm) moves whole to page 2, under "Day A".
  AddRows("A", "1", 19);
  AddRows("A", "2", 5);
  auto doc = Generate();
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->Pages.size(), 2u);
  EXPECT_EQ(PageTexts(doc->Pages[1]).mid(0, 4),
            QStringList({"Page Header", "Day A", "2", "A2-01"}));
  EXPECT_EQ(CountText(*doc, "Day A"), 2);
}

TEST_F(GroupHeaderReprintTest, GroupEndingOnAPageIsNotReprintedOnTheNext) {
  DayGroup(true);
  B.Detail(10).DBText("NAME").At(0, 1, 60, 5);
  // Day A fills page 1 exactly (header + 23 rows); day B starts page 2.
  AddRows("A", "", 23);
  AddRows("B", "", 30);
  auto doc = Generate();
  ASSERT_TRUE(doc);
  EXPECT_EQ(CountText(*doc, "Day A"), 1);
  EXPECT_EQ(PageOf(*doc, "Day B"), 1);
  EXPECT_EQ(CountText(*doc, "Day B"), 2);
}

}  // namespace
