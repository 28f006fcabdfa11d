// Server routines take their arguments by name or by position in the order
// the suite's database declares their parameters, through the call escape
// and EXEC alike; more arguments than parameters, or two for one, is an
// error naming the procedure.

#include "ServerRoutinesTestDb.h"

#include "core/Exception.h"
#include "data/sqlite/SqliteProcedures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;

class SqliteProcedureArgsTest : public ServerRoutinesTestDb {
 protected:
  static void SetUpTestSuite() {
    ServerRoutinesTestDb::SetUpTestSuite();
    // Writes back which value each declared parameter received.
    RegisterSqliteProcedure(
        QStringLiteral("test_Args"),
        {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")},
        [](TSqliteProcedureContext& call) {
          QStringList got;
          for (const char* name : {"First", "Second", "Third"}) {
            const TDbParam* p = FindDbParam(call.Args, QLatin1String(name));
            got << (p ? p->Value.toString() : QStringLiteral("-"));
          }
          call.Result.Columns = {{QStringLiteral("Got"), ftString, 0}};
          call.Result.Rows = {{got.join(u',')}};
        });
  }

  QString Got(const QString& text, std::vector<TDbParam> params = {}) {
    const TDbResult r = Run(text, std::move(params));
    return r.Rows.empty() ? QString() : r.Rows[0][0].toString();
  }

  QString Error(const QString& text, std::vector<TDbParam> params = {}) {
    try {
      Run(text, std::move(params));
    } catch (const EDatabaseError& e) {
      return e.Message();
    }
    return QStringLiteral("no error");
  }
};

TEST_F(SqliteProcedureArgsTest, ByPositionByNameOrBoth) {
  EXPECT_EQ(Got("{CALL test_Args('a', 2)}"), "a,2,-");
  EXPECT_EQ(Got("{CALL dbo.test_Args(:third, :FIRST)}",
                {Param("First", QStringLiteral("a")), Param("Third", QStringLiteral("c"))}),
            "a,-,c");
  // Marker names that are none of the parameters' go by position.
  EXPECT_EQ(Got("{CALL test_Args(:x, :y, :z)}", {Param("x", 1), Param("y", 2), Param("z", 3)}),
            "1,2,3");
  EXPECT_EQ(Got("EXEC test_Args 'a', 2, 'c'"), "a,2,c");
  EXPECT_EQ(Got("EXEC test_Args @Third = 'c', @first = 'a'"), "a,-,c");
  EXPECT_EQ(Got("EXEC test_Args 'a', @Third = 'c'"), "a,-,c");
}

TEST_F(SqliteProcedureArgsTest, ArgumentsThatDoNotFitNameTheProcedure) {
  EXPECT_THAT(Error("EXEC test_Args 1, 2, 3, 4").toStdString(),
              HasSubstr("Procedure or function test_Args has too many arguments specified."));
  EXPECT_THAT(Error("{CALL Jail.dbo.test_Args(1, 2, 3, 4)}").toStdString(),
              HasSubstr("Procedure or function test_Args has too many arguments specified."));
  EXPECT_THAT(Error("EXEC test_Args 1, @First = 2").toStdString(),
              HasSubstr("'test_Args': parameter 'First' was supplied more than once"));
  // As SQL Server: after one named argument, all are named.
  EXPECT_THAT(Error("EXEC test_Args @First = 1, 2").toStdString(),
              HasSubstr("must pass parameter number 2"));
}

// The suite's own routine, called by position as SQL Server would take it.
TEST_F(SqliteProcedureArgsTest, TheSuitesRoutinesTakeTheirDeclaredOrder) {
  Exec(
      "INSERT INTO JAILBOOK (BOOKNO, FACICODE, SEX, JUVENILE, BOOKDATE, BOOKTIME) VALUES "
      "('M1', 'MAIN', 'M', 0, '2015-02-20 00:00:00', '1899-12-30 08:00:00')");
  const TDbResult positional =
      Run("EXEC Jail.dbo.kssp_UpdateDailyPopulation 'MAIN', '2015-03-01', '2015-03-02'");
  const TDbResult named =
      Run("EXEC kssp_UpdateDailyPopulation @StopDate = '2015-03-02', @FaciCode = 'MAIN', "
          "@StartDate = '2015-03-01'");
  ASSERT_EQ(positional.Rows.size(), 2u);
  ASSERT_EQ(named.Rows.size(), 2u);
  for (size_t r = 0; r < 2; ++r) {
    EXPECT_EQ(positional.Rows[r][1].toString(), "MAIN");
    EXPECT_EQ(positional.Rows[r][3], named.Rows[r][3]);
    EXPECT_EQ(positional.Rows[r][3].toLongLong(), 1);  // one male held all day
  }
  EXPECT_THAT(
      Error("{:RETURN_VALUE = CALL JAIL.dbo.spks_jbDocSummary;1('2015-03-01', '2015-03-31', "
            "'MAIN', '', 'more')}",
            {Param("RETURN_VALUE", QVariant())})
          .toStdString(),
      HasSubstr("Procedure or function spks_jbDocSummary has too many arguments specified."));
}

}  // namespace
