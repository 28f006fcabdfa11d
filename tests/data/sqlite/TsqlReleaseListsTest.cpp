// Constructs the release lists' statements rely on: the release moment as a
// configuration-database date plus a 1900-based time compared with string
// bounds, and a TOP 1 COUNT with GROUP BY and ORDER BY as a scalar subquery
// per row, correlated on a NULL-able key.

#include "TsqlTestDb.h"

#include <gtest/gtest.h>

namespace {

class TsqlReleaseListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Db.Exec(
        "CREATE TABLE H (BOOKNO TEXT, RELDATE TEXT, RELTIME TEXT, JURISDICTION TEXT);"
        "INSERT INTO H VALUES ('B1', '2026-03-05 00:00:00', '1899-12-30 10:00:00', 'CLAY'),"
        "('B2', '2026-03-05 00:00:00', '1899-12-30 10:00:30', 'CLAY'),"
        "('B3', '2026-03-05 00:00:00', '1899-12-30 09:00:00', NULL),"
        "('B4', '2026-03-04 00:00:00', '1899-12-30 23:00:00', 'CLAY');");
  }
  TTsqlTestDb Db;
};

TEST_F(TsqlReleaseListsTest, ReleaseMomentIsTheDatePlusTheTimeOfDay) {
  const TTsqlTestDb::TRows rows = Db.Run(
      "SELECT BOOKNO FROM H WHERE cfg.dbo.JustTheDate(RELDATE)+cfg.dbo.JustTheTime1900(RELTIME) "
      "Between :A AND :B ORDER BY BOOKNO",
      {{"A", "03/05/2026 09:30"}, {"B", "03/05/2026 10:00"}});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "B1");
}

TEST_F(TsqlReleaseListsTest, TopOneCountOfAGroupIsAScalarPerRow) {
  const TTsqlTestDb::TRows rows = Db.Run(
      "SELECT J.BOOKNO, (select TOP 1 COUNT(reldate) FROM H WHERE reldate = j.RELDATE AND "
      "(JURISDICTION = J.JURISDICTION or (JURISDICTION IS NULL AND J.JURISDICTION IS NULL)) "
      "GROUP BY jurisdiction, reldate ORDER BY jurisdiction, reldate) As TotalInmates FROM H J "
      "ORDER BY J.BOOKNO");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], QStringList({"B1", "2"}));
  EXPECT_EQ(rows[1], QStringList({"B2", "2"}));
  EXPECT_EQ(rows[2], QStringList({"B3", "1"}));
  EXPECT_EQ(rows[3], QStringList({"B4", "1"}));
}

}  // namespace
