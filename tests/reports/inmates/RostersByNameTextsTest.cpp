#include "core/RegionalFormats.h"
#include "reports/inmates/RostersByNameTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace RostersByNameTexts;

TEST(RostersByNameTextsTest, CaseBond) {
  struct Case {
    const char* Name;
    TCaseBond Bond;
    const char* By;
    const char* Amount;
  } cases[] = {
      {"LEO, though a judge too",
       {true, "SGT HILL", 1500, true, "JUDGE ROY", 250},
       "SGT HILL",
       "$1,500.00"},
      {"judge", {false, "SGT HILL", 1500, true, "JUDGE ROY", 250}, "JUDGE ROY", "$250.00"},
      {"neither", {false, "SGT HILL", 1500, false, "JUDGE ROY", 250}, "No Bond", "$0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(BondBy(c.Bond), c.By);
    EXPECT_EQ(BondAmount(c.Bond), c.Amount);
  }
}

TEST(RostersByNameTextsTest, Attorney) {
  struct Case {
    TCaseAttorney Attorney;
    const char* Text;
  } cases[] = {
      {{"J. LAWYER", true, false, true}, "J. LAWYER"},
      {{"P. DEFENDER", false, true}, "P. DEFENDER"},
      {{"J. LAWYER", false, false, true, true}, "Gives up Attorney"},
      {{"", false, false, false, true, true}, "Stated Unable to Afford Attorney"},
      {{"", false, false, false, false, true, true}, "Does not qualify for Attorney"},
      {{"", false, false, false, false, false, true}, "Undecided on Attorney"},
      {{"J. LAWYER"}, "N/A"},
  };
  for (const Case& c : cases) EXPECT_EQ(Attorney(c.Attorney), c.Text) << c.Text;
}

TEST(RostersByNameTextsTest, RowTexts) {
  EXPECT_EQ(ChargeBondAmount(QVariant()), "$0.00");
  EXPECT_EQ(ChargeBondAmount(1234.5), "$1,234.50");

  EXPECT_EQ(TrustyStatus(true, "KITCHEN"), "KITCHEN");
  EXPECT_EQ(TrustyStatus(true, " "), "N/A");
  EXPECT_EQ(TrustyStatus(false, "LAUNDRY"), "");

  const struct {
    double Minutes;
    const char* Hours;
  } hours[] = {{0, ""}, {30, ""}, {89, "1"}, {90, "2"}, {150, "2"}, {180, "3"}, {210, "4"}};
  for (const auto& h : hours) EXPECT_EQ(HoursOut(h.Minutes), h.Hours) << h.Minutes;

  const TRegionalFormats workstation = RegionalFormats();
  SetRegionalFormats(TRegionalFormats{});
  EXPECT_EQ(RangeBound(QDate(2026, 3, 1), QTime(17, 5)), "03/01/2026 05:05:00 PM");
  SetRegionalFormats(workstation);
}

}  // namespace
