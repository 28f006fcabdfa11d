// The inactive short roster's facility count, through the connection on the
// real schema: grouped once per facility, with the rows the correlated form
// gives; and a grouped form SQLite cannot prepare runs as written instead.

#include "ServerRoutinesTestDb.h"

#include "data/sqlite/tsql/TsqlTranslator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The statement as the inactive short roster sends it for facility MAIN.
const char* const kInactiveShortRoster =
    "SELECT j.BOOKNO, j.ECSOID, j.LNAME, FACICODE,  j.FNAME, j.MNAME, j.TITLE, j.CELLNO, "
    "j.CLASSCODEDESC, j.SEX, j.CLASSCODE, j.RACE, j.DOB, J.TRUSTYSTATUS, J.TRUSTY, "
    "j.WORKRELTYPE, dbo.JustTheDate(j.BOOKDATE) as BOOKDATE, j.FACILITY,  "
    "J.RELDEMANDAGNCYDESC, J.HOLD, J.WORKRELEASE, (SELECT COUNT(BOOKNO) \n"
    " FROM JBHISTO (READUNCOMMITTED) WHERE (NAMERELEAS = 1) AND FACICODE = J.FACICODE ) As "
    "InmCount \n"
    " FROM JBHISTO j (READUNCOMMITTED) WHERE (j.NAMERELEAS = 1)\n"
    "AND ( FaciCode = 'MAIN')\n"
    " ORDER BY FACICODE, LNAME, FNAME, MNAME, TITLE";

class TsqlGroupedRosterTest : public ServerRoutinesTestDb {
 protected:
  void SetUp() override {
    ServerRoutinesTestDb::SetUp();
    // Released bookings of MAIN (one written "main "), one still flagged
    // held, and another facility's.
    Exec(
        "INSERT INTO JBHISTO (BOOKNO, LNAME, FNAME, FACICODE, NAMERELEAS, BOOKDATE) VALUES "
        "('H1', 'ADAMS', 'AL', 'MAIN', 1, '2023-01-05 08:30:00'), "
        "('H2', 'BAKER', 'BO', 'main ', 1, '2023-02-01 00:00:00'), "
        "('H3', 'COLE', 'CY', 'MAIN', 0, '2023-03-01 00:00:00'), "
        "('H4', 'DUNN', 'DI', 'EAST', 1, '2023-04-01 00:00:00'), "
        "('H5', 'EVANS', 'ED', 'MAIN', 1, NULL)");
  }

  static QStringList Texts(const TDbResult& r) {
    QStringList rows;
    for (const auto& row : r.Rows) {
      QStringList cells;
      for (const QVariant& v : row) cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
      rows << cells.join(u'|');
    }
    return rows;
  }
};

TEST_F(TsqlGroupedRosterTest, CountsTheFacilityOnceWithTheSameRows) {
  const TTsqlBatch batch = TTsqlTranslator::TranslateUncached(kInactiveShortRoster);
  ASSERT_EQ(batch.Statements.size(), 1u);
  const TTsqlTranslatedStatement& s = batch.Statements[0];
  ASSERT_FALSE(s.FallbackSql.isEmpty()) << s.Sql.toStdString();

  const TDbResult grouped = Run(kInactiveShortRoster);
  const TDbResult plain = FDb->ExecuteNative(s.FallbackSql);
  ASSERT_EQ(grouped.Columns.size(), plain.Columns.size());
  for (size_t c = 0; c < plain.Columns.size(); ++c)
    EXPECT_EQ(grouped.Columns[c].Name, plain.Columns[c].Name);
  EXPECT_EQ(Texts(grouped), Texts(plain));
  EXPECT_EQ(Column(grouped), QStringList({"H1", "H2", "H5"}));
  EXPECT_EQ(Column(grouped, 21), QStringList({"3", "3", "3"}));
}

// LNAME belongs to the outer JAILBOOK, not to JBCASE: the grouped table
// cannot see it, so the statement runs correlated, as written.
TEST_F(TsqlGroupedRosterTest, AGroupedFormThatDoesNotPrepareRunsAsWritten) {
  Exec(
      "INSERT INTO JAILBOOK (BOOKNO, LNAME) VALUES ('B1', 'ADAMS'), ('B2', NULL);"
      "INSERT INTO JBCASE (BOOKNO, CASENO) VALUES ('B1', 'C1'), ('B1', 'C2'), ('B2', 'C3')");
  const QString tsql = QStringLiteral(
      "SELECT j.BOOKNO, (SELECT COUNT(*) FROM JBCASE c WHERE c.BOOKNO = j.BOOKNO AND LNAME IS "
      "NOT NULL) AS n FROM JAILBOOK j ORDER BY j.BOOKNO");
  ASSERT_FALSE(TTsqlTranslator::TranslateUncached(tsql).Statements[0].FallbackSql.isEmpty());
  const TDbResult result = Run(tsql);
  EXPECT_EQ(Texts(result), QStringList({"B1|2", "B2|0"}));
}

}  // namespace
