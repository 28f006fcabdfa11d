#include "reports/inmates/DormCellListsTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace DormCellListsTexts;

TEST(DormCellListsTextsTest, TheCellHeadingDropsTheBedPart) {
  const struct {
    const char* CellNo;
    const char* Heading;
  } cases[] = {
      {"MAIN*T1*A*1*101*A", "MAIN*T1*A*1*101"},
      {"MAIN*D*D-01", "MAIN*D"},
      {"X9", "X9"},
      {"", "Cell not assigned."},
      {"*A", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CellHeading(c.CellNo), c.Heading) << c.CellNo;
}

TEST(DormCellListsTextsTest, CheckedOutInmatesAloneAreMarked) {
  const struct {
    bool Inmate, CheckedOut, HasBookDate;
    const char* Text;
    bool Italic;
  } cases[] = {
      {true, true, true, "* DOE, JOHN", true},
      {true, false, true, "DOE, JOHN", false},
      {false, false, false, "", false},  // an empty bed
      {false, true, false, "", false},
  };
  for (const auto& c : cases) {
    const TNameLine line = NameLine(c.Inmate, c.CheckedOut, c.HasBookDate, "DOE, JOHN");
    EXPECT_EQ(line.Text, c.Text);
    EXPECT_EQ(line.CheckedOut, c.Italic);
  }
}

TEST(DormCellListsTextsTest, TheSuitesEmptyBookDateIsBlank) {
  EXPECT_FALSE(PrintsBookDate(QDate()));
  EXPECT_FALSE(PrintsBookDate(QDate(1900, 1, 1)));
  EXPECT_TRUE(PrintsBookDate(QDate(2026, 3, 1)));
}

TEST(DormCellListsTextsTest, TitlesByRangeEmptyBedsAndModule) {
  const struct {
    bool All, Empty, Pictures;
    const char* Title;
    const char* Header;
  } cases[] = {
      {true, true, false, "Listing by All Cells - Empty Beds Included",
       "Listing by All Cells - Empty Beds Included"},
      {true, false, false, "Listing by All Cells", "Listing by All Cells"},
      {false, true, false, "Listing by Specified Cells - Empty Beds Included",
       "Listing by Specified Cells - Empty Beds Included"},
      {false, false, false, "Listing by Specified Cells", "Listing by Specified Cells"},
      {true, true, true, "Listing by All Cells with Inmate Picture - Empty Beds Included",
       "Listing by All Cells with Inmate Picture - Empty Beds Included"},
      {true, false, true, "Listing by All Cells with Inmate Picture",
       "Listing by All Cells with Inmate Picture"},
      {false, true, true, "Listing by Specified Cells with Inmate Picture - Empty Beds Included",
       "Listing by Specified Cells with Picture Inmate - Empty Beds Included"},
      {false, false, true, "Listing by Specified Cells with Inmate Picture",
       "Listing by Specified Cells with Picture Inmate"},
  };
  for (const auto& c : cases) {
    const TCellTitles titles = CellListingTitles(c.All, c.Empty, c.Pictures);
    EXPECT_EQ(titles.Title, c.Title);
    EXPECT_EQ(titles.Header, c.Header);
  }
}

}  // namespace
