#include "core/RegionalFormats.h"
#include "reports/framework/run/EntrySelection.h"
#include "reports/operations/JailLogStatements.h"

#include <gtest/gtest.h>

using namespace JailLogStatements;

namespace {

// The window the dialog gives for 03/05/2015 08:00 AM to 03/06/2015 02:07 PM
// and dorms A to B, at facility MAIN.
TEntrySelection Window() {
  TEntrySelection range;
  range.Facility = {QStringLiteral("MAIN"), QStringLiteral("Main Jail")};
  range.DateFrom = QDate(2015, 3, 5);
  range.DateTo = QDate(2015, 3, 6);
  range.TimeFrom = QTime(8, 0);
  range.TimeTo = QTime(14, 7);
  range.DormFrom = QStringLiteral("A");
  range.DormTo = QStringLiteral("B");
  return range;
}

const TLogSelection kByCode{TLogOrder::loLogCode, false, false, false};
const TLogSelection kDormByDate{TLogOrder::loDateTime, true, false, false};

// The parameter window binds what the suite's conversion of the dialog's
// texts gave: each day at midnight, each time of day on 12/30/1899.
TEST(JailLogStatementsTest, TheParameterWindowBindsTheValuesTheDialogsTextsGave) {
  const TEntrySelection range = Window();
  const TStatement statement = LogEntries(kDormByDate, range, QString(), QString());
  EXPECT_EQ(statement.Param("FACICODE"), QVariant(QStringLiteral("MAIN")));
  EXPECT_EQ(statement.Param("DOORMSCODE"), QVariant(QStringLiteral("A")));
  EXPECT_EQ(statement.Param("DOORMSCODE2"), QVariant(QStringLiteral("B")));
  const QString days[] = {DayText(range.DateFrom), DayText(range.DateTo)};
  const QString times[] = {TimeText(range.TimeFrom), TimeText(range.TimeTo)};
  EXPECT_EQ(days[0], "03/05/2015");
  EXPECT_EQ(times[1], "02:07:00 PM");
  EXPECT_EQ(statement.Param("DATE").toDateTime(), StrToDateTime(days[0]));
  EXPECT_EQ(statement.Param("DATE2").toDateTime(), StrToDateTime(days[1]));
  EXPECT_EQ(statement.Param("TIME").toDateTime(), StrToDateTime("12/30/1899 " + times[0]));
  EXPECT_EQ(statement.Param("TIME2").toDateTime(), StrToDateTime("12/30/1899 " + times[1]));
  EXPECT_EQ(statement.Param("TIME2").toDateTime(),
            QDateTime(QDate(1899, 12, 30), QTime(14, 7), Qt::UTC));
  EXPECT_EQ(statement.Param("DATE").typeId(), QMetaType::QDateTime);
  EXPECT_TRUE(statement.Sql.contains(" OR (jl.DATE = :DATE2 AND jl.TIME < :TIME2))"));
  EXPECT_EQ(statement.Params.size(), 7u);
}

TEST(JailLogStatementsTest, AnEmptyBoundOfTheParameterWindowReadsAsItsTextDid) {
  TEntrySelection range = Window();
  // A time left empty is the zero date alone: its midnight.
  range.TimeTo = QTime();
  const TStatement statement = LogEntries(kByCode, range, QString(), QString());
  EXPECT_EQ(statement.Param("TIME2").toDateTime(), StrToDateTime("12/30/1899 "));
  EXPECT_FALSE(statement.Params.empty());
  // A day left empty is no date, as the empty text was.
  range.DateFrom = QDate();
  try {
    LogEntries(kByCode, range, QString(), QString());
    ADD_FAILURE() << "an empty day was bound";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'' is not a valid date and time");
  }
}

TEST(JailLogStatementsTest, TheLiteralWindowBindsTheFacilityOnly) {
  const TLogSelection linked{TLogOrder::loDateTime, false, true, false};
  const TStatement statement =
      LogEntries(linked, Window(), " '2015-03-05 08:00:00' ", " '2015-03-06 14:07:59' ");
  ASSERT_EQ(statement.Params.size(), 1u);
  EXPECT_EQ(statement.Param("FACICODE"), QVariant(QStringLiteral("MAIN")));
  EXPECT_TRUE(statement.Sql.contains(
      "BETWEEN  '2015-03-05 08:00:00'  AND  '2015-03-06 14:07:59' ) ORDER BY"));

  EXPECT_TRUE(LinkedBookings().Params.empty());
  EXPECT_EQ(LinkedInmates(true, "MAIN").Param("FACICODE"), QVariant(QStringLiteral("MAIN")));
  EXPECT_TRUE(WindowLinks("s", "e").Params.empty());
  EXPECT_EQ(WindowBookings("MAIN", "s", "e").Param("FACICODE"), QVariant(QStringLiteral("MAIN")));
  EXPECT_EQ(WindowEntries("MAIN", "s", "e").Param("FACICODE"), QVariant(QStringLiteral("MAIN")));
}

TEST(JailLogStatementsTest, TheDormBookingStatementPastesTheDialogsTextsQuoted) {
  TEntrySelection range = Window();
  range.Facility.Code = QStringLiteral("O'NEAL");
  range.DormTo = QStringLiteral("B'2");
  const TStatement statement = DormBookings(range);
  EXPECT_TRUE(statement.Params.empty());
  EXPECT_TRUE(statement.Sql.contains(
      "B.FACICODE = 'O''NEAL' AND B.DOORMSCODE >= 'A' AND B.DOORMSCODE <= 'B''2' AND "
      "((B.DATE > '03/05/2015' AND B.DATE < '03/06/2015') OR (B.DATE = '03/05/2015' AND "
      "B.TIME > '12/30/1899 08:00:00 AM') OR (B.DATE = '03/06/2015' AND "
      "B.TIME < '12/30/1899 02:07:00 PM')) ORDER BY A.BOOKNO, B.JAILLOGNO, B.DATE, B.TIME"))
      << statement.Sql.toStdString();

  // One day: both ends apply; an empty time is the zero date alone.
  range.DateTo = range.DateFrom;
  range.TimeFrom = QTime();
  EXPECT_TRUE(DormBookings(range).Sql.contains(
      "(B.DATE = '03/05/2015' AND B.TIME > '12/30/1899 ') AND (B.DATE = '03/05/2015' AND"));
}

}  // namespace
