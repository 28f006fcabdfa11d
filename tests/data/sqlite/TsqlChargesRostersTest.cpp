// The constructs the rosters by date and the reports with charges send, each
// run on a small database: compound ORDER BY terms qualified by a source,
// literals in join conditions, an alias reused inside a subquery, names of
// other databases, a comma join after an outer join, count(*) run into FROM,
// and date texts compared with date-times.

#include "TsqlTestDb.h"

#include <gtest/gtest.h>

namespace {

class TsqlChargesRostersTest : public testing::Test {
 protected:
  void SetUp() override {
    Db.Exec(
        "CREATE TABLE BOOK (BOOKNO TEXT, ECSOID TEXT, LNAME TEXT, BOOKDATE DATETIME, "
        "BOOKTIME DATETIME, NAMERELEAS BIT);"
        "CREATE TABLE HISTO (BOOKNO TEXT, ECSOID TEXT, LNAME TEXT, BOOKDATE DATETIME, "
        "BOOKTIME DATETIME, NAMERELEAS BIT);"
        "CREATE TABLE CASES (BOOKNO TEXT, CASENO TEXT, AGENCY TEXT, UNIQUEKEY TEXT);"
        "CREATE TABLE CHARGES (BOOKNO TEXT, CASENO TEXT, CHARGENO TEXT, ACL TEXT);"
        "CREATE TABLE MNI (ECSOID TEXT, WARACT BIT);"
        "CREATE TABLE ARREST (ECSOID TEXT, WARRANTNO TEXT, ARRESTTYPE TEXT);"
        "INSERT INTO BOOK VALUES ('B2', 'E2', 'ADAMS', '2026-03-01 00:00:00', "
        "'1899-12-30 10:00:00', 0), ('B1', 'E1', 'ADAMS', '2026-03-01 00:00:00', "
        "'1899-12-30 09:00:00', 0);"
        "INSERT INTO HISTO VALUES ('H1', 'E3', 'BAKER', '2026-02-28 00:00:00', "
        "'1899-12-30 08:00:00', 1);"
        "INSERT INTO CASES VALUES ('B1', 'K2', 'MAIN', 'U2'), ('B1', 'K1', 'OTHER', 'U1'), "
        "('H1', 'K3', 'MAIN', 'U3');"
        "INSERT INTO CHARGES VALUES ('B1', 'K1', '1', 'F'), ('B1', 'K2', '1', 'M'), "
        "('H1', 'K3', '1', 'F');"
        "INSERT INTO MNI VALUES ('E1', 1), ('E2', 0);"
        "INSERT INTO ARREST VALUES ('E1', 'W-1', 'W'), ('E1', 'AR-1', 'A');");
  }

  static QString Column(const TTsqlTestDb::TRows& rows, int column) {
    QStringList values;
    for (const auto& row : rows) values << row.at(column);
    return values.join(',');
  }

  TTsqlTestDb Db;
};

// Terms qualified by a source resolve to the first operand's output
// columns, though the names are in several sources of both operands.
TEST_F(TsqlChargesRostersTest, UnionOrderedByQualifiedTermsOfSharedNames) {
  const auto rows = Db.Run(
      "SELECT A.BOOKDATE, A.BOOKNO, B.CASENO, 1 as IsActiveInmate FROM BOOK A (READUNCOMMITTED) "
      "LEFT OUTER JOIN (SELECT BOOKNO, CASENO FROM CASES) B ON A.BOOKNO = B.BOOKNO "
      "UNION "
      "SELECT A.BOOKDATE, A.BOOKNO, B.CASENO, 0 as IsActiveInmate FROM HISTO A LEFT OUTER JOIN "
      "(SELECT BOOKNO, CASENO FROM CASES) B ON A.BOOKNO = B.BOOKNO "
      "ORDER BY A.BOOKDATE, A.BOOKNO, B.CASENO");
  EXPECT_EQ(Column(rows, 1), "H1,B1,B1,B2");
  EXPECT_EQ(Column(rows, 2), "K3,K1,K2,NULL");
  EXPECT_EQ(Column(rows, 3), "0,1,1,1");
}

TEST_F(TsqlChargesRostersTest, UnionOrderedByAnAliasAndABareName) {
  const auto rows = Db.Run(
      "SELECT BOOKNO, LNAME AS NAME FROM BOOK UNION SELECT BOOKNO, LNAME FROM HISTO "
      "ORDER BY NAME DESC, BOOKNO");
  EXPECT_EQ(Column(rows, 0), "H1,B1,B2");
}

TEST_F(TsqlChargesRostersTest, ALiteralInAJoinCondition) {
  const auto rows = Db.Run(
      "SELECT  distinct A.BOOKNO, B.CASENO FROM BOOK A (READUNCOMMITTED) LEFT OUTER JOIN "
      "CASES B (READUNCOMMITTED) on B.Agency = 'MAIN' and B.BookNo = A.BookNo  Where "
      "B.CASENO IS NOT NULL ORDER BY A.BOOKNO");
  EXPECT_EQ(Column(rows, 1), "K2");
}

// C names the charges outside and the cases inside the subquery.
TEST_F(TsqlChargesRostersTest, AnAliasReusedInASubquery) {
  const auto rows = Db.Run(
      "SELECT B.CASENO, C.CHARGENO FROM BOOK A LEFT OUTER JOIN CASES B ON A.BOOKNO = B.BOOKNO "
      "LEFT OUTER JOIN CHARGES C ON C.CASENO = B.CASENO AND C.BOOKNO = A.BOOKNO Where 1 = 1 "
      "AND B.UNIQUEKEY IN (SELECT C.UNIQUEKEY FROM CASES C, CHARGES CH WHERE C.BOOKNO = "
      "CH.BOOKNO AND C.CASENO = CH.CASENO AND CH.ACL = 'F') ORDER BY B.CASENO");
  EXPECT_EQ(Column(rows, 0), "K1");
}

// Other databases' tables, a comma join after an outer join.
TEST_F(TsqlChargesRostersTest, OtherDatabasesAndACommaJoinAfterAnOuterJoin) {
  const auto rows = Db.Run(
      "SELECT A.BOOKNO, B.CASENO, C.WARRANTNO FROM         BOOK A (READUNCOMMITTED) LEFT "
      "OUTER JOIN (SELECT BOOKNO, CASENO FROM CASES (READUNCOMMITTED)) B ON A.BOOKNO = "
      "B.BOOKNO,  ARREST..ARREST C  WHERE  C.ECSOID = A.ECSOID AND C.ARRESTTYPE <> 'A' AND "
      "A.ECSOID IN (SELECT ECSOID FROM MNI..MNI (READUNCOMMITTED) WHERE WARACT = 1) "
      " ORDER BY A.BOOKNO, B.CASENO, C.WARRANTNO");
  EXPECT_EQ(Column(rows, 1), "K1,K2");
  EXPECT_EQ(Column(rows, 2), "W-1,W-1");
  EXPECT_EQ(Db.Value("SELECT count(*) FROM MNI.dbo.MNI WHERE WARACT = 1"), "1");
}

TEST_F(TsqlChargesRostersTest, CountRunIntoFrom) {
  EXPECT_EQ(Db.Value("SELECT count(*)from BOOK"), "2");
}

// The dialog's date texts and times on the zero date, compared strictly.
TEST_F(TsqlChargesRostersTest, DateTextsAgainstDateTimes) {
  const auto rows = Db.Run(
      "SELECT A.BOOKNO FROM BOOK A WHERE ((A.BOOKDATE > '02/28/2026' AND A.BOOKDATE < "
      "'03/01/2026') OR (A.BOOKDATE = '03/01/2026' AND A.BOOKTIME > '12/30/1899 09:00 AM') AND "
      "(A.BOOKDATE = '03/01/2026' AND A.BOOKTIME < '12/30/1899 11:00:00 AM'))  ORDER BY A.BOOKNO");
  EXPECT_EQ(Column(rows, 0), "B2");
}

}  // namespace
