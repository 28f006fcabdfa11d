// A date plus texts, as the first-appearance cut-off builds "today at the
// cut-off time": each text converts to a moment of 1 January 1900 and adds
// its time of day.

#include "TsqlTestDb.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

TEST(TsqlDatePlusText, TodayPlusBlankPlusTimeIsTodayAtThatTime) {
  TTsqlTestDb db;
  const QString today = QDate::currentDate().toString(Qt::ISODate);
  EXPECT_EQ(db.Value("SELECT dbo.JustTheDate(GETDATE()) + ' ' + '17:30'"),
            today + QStringLiteral(" 17:30:00"));
  EXPECT_EQ(db.Value("SELECT dbo.JustTheDate('2015-03-05 14:07:33') + ' ' + '00:00'"),
            QStringLiteral("2015-03-05 00:00:00"));
}

TEST(TsqlDatePlusText, ComparesAsAMomentInHaving) {
  TTsqlTestDb db;
  db.Exec(
      "CREATE TABLE JBCASE (BOOKNO TEXT COLLATE TSQL, AddDateTime DATETIME);"
      "INSERT INTO JBCASE VALUES ('B1', '2015-03-05 08:00:00'), ('B2', '2015-03-05 12:00:00'), "
      "('B3', '2015-03-05 12:00:01');");
  const auto rows = db.Run(
      "SELECT bookno FROM jbcase GROUP BY bookno, AddDateTime HAVING MIN (AddDateTime) <= "
      "dbo.JustTheDate('2015-03-05 18:00') + ' ' + '12:00' ORDER BY bookno");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].value(0), QStringLiteral("B1"));
  EXPECT_EQ(rows[1].value(0), QStringLiteral("B2"));
}

}  // namespace
