// The T-SQL the dorm and cell listings rely on: a trimmed alias named in
// ORDER BY, the cell number cut before its bed, and a FULL OUTER JOIN chain
// with table hints that lists empty beds and unhoused bookings once each.

#include "TsqlTestDb.h"

#include <gtest/gtest.h>

namespace {

using TRows = TTsqlTestDb::TRows;

class TsqlHousingListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Db.Exec(R"(
CREATE TABLE JAILBOOK (BOOKNO TEXT COLLATE TSQL, POD TEXT COLLATE TSQL, CELLNO TEXT COLLATE TSQL,
  CELLKEY TEXT COLLATE TSQL, BED TEXT COLLATE TSQL, FACICODE TEXT COLLATE TSQL);
INSERT INTO JAILBOOK VALUES
  ('B1', 'B',    'M*B*1*A', 'K2', '1', 'MAIN'),
  ('B2', '  A ', 'M*A*1*A', 'K1', '1', 'MAIN'),
  ('B3', 'A',    'X9',      NULL, NULL, 'MAIN'),
  ('B4', NULL,   NULL,      NULL, NULL, 'MAIN');
CREATE TABLE CFGBED (CellKey TEXT COLLATE TSQL, BedNo TEXT COLLATE TSQL, BedDesc TEXT COLLATE TSQL);
INSERT INTO CFGBED VALUES ('K1', '1', 'A'), ('K1', '2', 'B'), ('K2', '1', 'A');
CREATE TABLE CFGCELL (CellKey TEXT COLLATE TSQL, FacilityId TEXT COLLATE TSQL,
  DormCode TEXT COLLATE TSQL, CellNo TEXT COLLATE TSQL);
INSERT INTO CFGCELL VALUES ('K1', 'MAIN', 'A', '1'), ('K2', 'MAIN', 'B', '1');
CREATE TABLE CFGDORMS (FacilityId TEXT COLLATE TSQL, DormCode TEXT COLLATE TSQL);
INSERT INTO CFGDORMS VALUES ('MAIN', 'A'), ('MAIN', 'B'), ('MAIN', 'C');
)");
  }
  TTsqlTestDb Db;
};

TEST_F(TsqlHousingListsTest, OrderByNamesTheTrimmedAliasNotTheColumn) {
  const TRows rows = Db.Run(
      "SELECT BOOKNO, ISNULL (LTRIM(RTRIM(POD)), '') AS POD FROM JAILBOOK (READUNCOMMITTED) "
      "WHERE 1 = 1  AND FACICODE = :FACICODE ORDER BY POD, BOOKNO",
      {{"FACICODE", "MAIN"}});
  EXPECT_EQ(rows, (TRows{{"B4", ""}, {"B2", "A"}, {"B3", "A"}, {"B1", "B"}}));
}

TEST_F(TsqlHousingListsTest, TheCellIsCutBeforeItsLastStar) {
  const TRows rows = Db.Run(
      "SELECT BOOKNO, ISNULL (SUBSTRING(CellNo, 1, LEN(RTRIM(CellNo)) - CHARINDEX('*', "
      "REVERSE(RTRIM(CellNo)))), '') AS CellMinusBed FROM JAILBOOK ORDER BY BOOKNO");
  EXPECT_EQ(rows, (TRows{{"B1", "M*B*1"}, {"B2", "M*A*1"}, {"B3", "X9"}, {"B4", ""}}));
}

TEST_F(TsqlHousingListsTest, FullOuterJoinsKeepEmptyBedsAndUnhousedBookings) {
  const TRows rows = Db.Run(
      "SELECT jb.BookNo, c.FacilityId + '*' + c.DormCode + '*' + c.CellNo + '*' + b.BedDesc AS "
      "Bed, Convert(image,null) as INMPICTURE FROM JAILBOOK jb (READUNCOMMITTED) FULL OUTER "
      "JOIN CfgBed b (READUNCOMMITTED) ON b.CellKey = jb.CellKey AND b.BedNo = jb.Bed LEFT "
      "OUTER JOIN CfgCell c (READUNCOMMITTED) ON c.CellKey = b.CellKey FULL OUTER JOIN CfgDorms "
      "d (READUNCOMMITTED) ON d.DormCode = c.DormCode and d.FacilityId = c.FacilityId WHERE "
      "(c.FacilityID = :FACICODE OR (jb.FaciCode = :FACICODE)) ORDER BY Bed, BookNo",
      {{"FACICODE", "MAIN"}});
  EXPECT_EQ(rows, (TRows{{"B3", "NULL", "NULL"},
                         {"B4", "NULL", "NULL"},
                         {"B2", "MAIN*A*1*A", "NULL"},
                         {"NULL", "MAIN*A*1*B", "NULL"},
                         {"B1", "MAIN*B*1*A", "NULL"}}));
}

}  // namespace
