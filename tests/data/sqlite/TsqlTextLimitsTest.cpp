// The functions that build text stop where SQL Server does: a short type's
// result at 8,000 bytes (truncated, or NULL for STR), a large type's at the
// library's limit with an error naming the function, checked before the
// text is built.

#include "TsqlTestDb.h"

#include "core/Exception.h"
#include "data/sqlite/tsql/TsqlTextLimits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;

struct TLimitCase {
  const char* Expression;
  // The value (DATALENGTH for long results), or "error: " and what the
  // message must hold.
  const char* Expected;
};

std::ostream& operator<<(std::ostream& os, const TLimitCase& c) {
  return os << c.Expression;
}

const TLimitCase kLimitCases[] = {
    // STR: NULL for a length outside 1..8000 or negative decimals.
    {"STR(2147483647, 2147483647)", "NULL"},
    {"STR(1.5, 8001)", "NULL"},
    {"STR(12, 0)", "NULL"},
    {"STR(12, -1)", "NULL"},
    {"STR(1.5, 5, -1)", "NULL"},
    {"DATALENGTH(STR(1.5, 8000))", "8000"},
    {"STR(1.25, 6, 40)", "1.2500"},
    // SPACE: at most 8,000 blanks.
    {"DATALENGTH(SPACE(9000))", "8000"},
    {"DATALENGTH(SPACE(2147483647))", "8000"},
    {"SPACE(-1)", "NULL"},
    // REPLICATE of a short type: cut at 8,000 bytes, however it nests.
    {"DATALENGTH(REPLICATE('ab', 5000))", "8000"},
    {"DATALENGTH(REPLICATE(REPLICATE('x', 100000), 100000))", "8000"},
    {"DATALENGTH(REPLICATE('x', 2147483647))", "8000"},
    {"REPLICATE('x', -1)", "NULL"},
    // ... of a large type: as long as asked, up to the limit.
    {"DATALENGTH(REPLICATE(CAST('ab' AS varchar(max)), 9000))", "18000"},
    {"DATALENGTH(REPLICATE(REPLICATE(CAST('x' AS varchar(max)), 9000), 3))", "27000"},
    {"REPLICATE(CAST('ab' AS varchar(max)), 2147483647)", "error: REPLICATE"},
    {"REPLICATE(CAST(REPLICATE('x', 8000) AS varchar(max)), 5000)", "error: REPLICATE"},
    {"REPLICATE(REPLICATE(CAST('x' AS text), 100000), 100000)", "error: REPLICATE"},
    // REPLACE: the same rule, counted before the result is built.
    {"DATALENGTH(REPLACE(REPLICATE('a', 8000), 'a', 'bb'))", "8000"},
    {"DATALENGTH(REPLACE(CAST(REPLICATE('a', 5000) AS varchar(max)), 'A', 'bb'))", "10000"},
    {"REPLACE(CAST(REPLICATE('a', 8000) AS varchar(max)), 'a', REPLICATE('b', 8000))",
     "error: REPLACE"},
    // Concatenation: a large value may grow, but not past the limit.
    {"DATALENGTH(REPLICATE(CAST('x' AS varchar(max)), 6000) + REPLICATE('y', 6000))", "12000"},
    {"REPLICATE(CAST('x' AS varchar(max)), 17000000) + REPLICATE(CAST('y' AS varchar(max)), "
     "17000000)",
     "error: +"},
};

class TsqlTextLimitTest : public testing::TestWithParam<TLimitCase> {};

TEST_P(TsqlTextLimitTest, StopsWhereSqlServerDoes) {
  const TLimitCase& c = GetParam();
  const QString expected = QString::fromUtf8(c.Expected);
  TTsqlTestDb db;
  const QString statement = QStringLiteral("SELECT %1").arg(QString::fromUtf8(c.Expression));
  if (!expected.startsWith(QLatin1String("error: "))) {
    try {
      EXPECT_EQ(db.Value(statement), expected);
    } catch (const std::exception& e) {
      FAIL() << e.what();
    }
    return;
  }
  try {
    db.Value(statement);
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_THAT(e.Message().toStdString(), HasSubstr(expected.mid(7).toStdString()));
    EXPECT_THAT(e.Message().toStdString(),
                HasSubstr(QString::number(TsqlTextLimits::kLongText).toStdString()));
  }
}

INSTANTIATE_TEST_SUITE_P(Functions, TsqlTextLimitTest, testing::ValuesIn(kLimitCases));

// A type longer than SQL Server allows is refused when translated, so that
// CAST never pads a value to any size.
TEST(TsqlTextLimits, TypeLengthsBeyondSqlServersAreRefused) {
  TTsqlTestDb db;
  for (const char* statement :
       {"SELECT CAST('x' AS char(2147483647))", "SELECT CONVERT(varchar(9000), 'x')",
        "SELECT CAST('x' AS nchar(4001))", "DECLARE @v char(100000000) = 'x'"}) {
    try {
      db.Run(QString::fromUtf8(statement));
      ADD_FAILURE() << "no error for " << statement;
    } catch (const EDatabaseError& e) {
      EXPECT_THAT(e.Message().toStdString(), HasSubstr("exceeds the maximum allowed")) << statement;
    }
  }
  EXPECT_EQ(db.Value("SELECT DATALENGTH(CAST('x' AS char(8000)))"), "8000");
}

}  // namespace
