#include "reports/inmates/InmateCountsTexts.h"

#include "CountsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace InmateCountsTexts;

QDateTime Day(int year, int month, int day) {
  return QDateTime(QDate(year, month, day), QTime(0, 0), Qt::UTC);
}
QDateTime TimeOfDay(int hour, int minute) {
  return QDateTime(QDate(1899, 12, 30), QTime(hour, minute), Qt::UTC);
}

TEST(InmateCountsTextsTest, TheLocationLineSaysWhereTheTrackingRowPutsTheInmate) {
  const struct {
    int Status;
    QString Expected;
  } cases[] = {
      {1, "Location: Checked In at \"MEDICAL\" 03/14/2024\" 12:05 AM"},
      {2, "Location: Checked Out to \"COURT\" 03/15/2024\" 08:30 PM"},
      {3, "Location"},
      {0, "Location"},
  };
  TTrackingRow row;
  row.Location = QStringLiteral("MEDICAL");
  row.NextLocation = QStringLiteral("COURT");
  row.CheckInDate = Day(2024, 3, 14);
  row.CheckInTime = TimeOfDay(0, 5);
  row.CheckOutDate = Day(2024, 3, 15);
  row.CheckOutTime = TimeOfDay(20, 30);
  for (const auto& c : cases) {
    row.Status = c.Status;
    EXPECT_EQ(LocationLine(row), c.Expected) << c.Status;
  }
  // The day and time keep their fixed formats whatever the workstation's.
  const TDayFirstDates dayFirst;
  row.Status = 1;
  EXPECT_EQ(LocationLine(row), cases[0].Expected);
}

TEST(InmateCountsTextsTest, BookingNumbersMatchAsTheServerComparesThem) {
  const struct {
    const char* A;
    const char* B;
    bool Same;
  } cases[] = {
      {"B100", "B100", true},   {"B100", "b100", true},   {"B100", "B100   ", true},
      {"B100", " B100", false}, {"B100", "B1000", false}, {"", "  ", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BookingKey(c.A) == BookingKey(c.B), c.Same) << c.A << " / " << c.B;
}

TEST(InmateCountsTextsTest, MomentsPrintAsTheDialogsDisplayThem) {
  const QDate date(2024, 3, 2);
  const QTime time(22, 7);
  EXPECT_EQ(RangeBoundText(date, time), "03/02/2024 10:07:00 PM");
  EXPECT_EQ(AsOfCountTitle("Inmate Count As Of ", date, time),
            "Inmate Count As Of 03/02/2024 10:07:00 PM ");
  const TDayFirstDates dayFirst;
  EXPECT_EQ(RangeBoundText(date, time), "02/03/2024 10:07:00 PM");
}

TEST(InmateCountsTextsTest, OnlyAJuvenileFlagThatIsSetHeadsJuveniles) {
  EXPECT_EQ(AgeGroupHeading(true), "Juveniles");
  EXPECT_EQ(AgeGroupHeading(1), "Juveniles");
  EXPECT_EQ(AgeGroupHeading(false), "Adults");
  EXPECT_EQ(AgeGroupHeading(QVariant()), "Adults");
}

}  // namespace
