// Hostile nesting: text nested deeper than any statement the program writes
// fails with the translator's database error instead of exhausting the stack,
// on every path the parser recurses or the tree grows; what real statements
// nest still translates and runs.

#include "core/Exception.h"
#include "data/sqlite/tsql/TsqlParser.h"
#include "data/sqlite/tsql/TsqlTranslator.h"

#include "TsqlTestDb.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using testing::HasSubstr;

// `open` n times, then `middle`, then `close` n times.
QString Nest(const QString& open, const QString& middle, const QString& close, int n) {
  return open.repeated(n) + middle + close.repeated(n);
}

struct TDeepCase {
  const char* Path;
  std::function<QString()> Statement;
};

std::ostream& operator<<(std::ostream& os, const TDeepCase& c) {
  return os << c.Path;
}

constexpr int kHostile = 100000;

const TDeepCase kDeepCases[] = {
    {"Parentheses", [] { return "SELECT " + Nest("(", "1", ")", kHostile); }},
    {"UnaryMinus", [] { return "SELECT " + QString("- ").repeated(kHostile) + "1"; }},
    {"UnaryNot", [] { return "SELECT 1 WHERE " + QString("NOT ").repeated(kHostile) + "1 = 1"; }},
    {"ScalarSubqueries", [] { return Nest("SELECT (", "SELECT 1", ")", kHostile); }},
    {"ParenthesisedQueries", [] { return Nest("(", "SELECT 1", ")", kHostile); }},
    {"InSubqueries",
     [] { return Nest("SELECT a FROM T WHERE a IN (", "SELECT 1", ")", kHostile); }},
    {"ExistsSubqueries", [] { return Nest("SELECT 1 WHERE EXISTS (", "SELECT 1", ")", kHostile); }},
    {"DerivedTables", [] { return Nest("SELECT * FROM (", "SELECT 1 AS a", ") d", kHostile); }},
    {"ParenthesisedJoins", [] { return "SELECT 1 FROM " + Nest("(", "T", ")", kHostile); }},
    {"Case", [] { return "SELECT " + Nest("CASE WHEN 1 = 1 THEN ", "1", " END", kHostile); }},
    {"FunctionArguments", [] { return "SELECT " + Nest("ABS(", "1", ")", kHostile); }},
    {"CastArguments", [] { return "SELECT " + Nest("CAST(", "1", " AS int)", kHostile); }},
    {"UnionOperands", [] { return Nest("(SELECT 1 UNION ", "SELECT 2", ")", kHostile); }},
    // Left-deep chains: no recursion while parsing, a tree as deep as long.
    {"PlusChain", [] { return "SELECT 1" + QString(" + 1").repeated(kHostile); }},
    {"AndChain", [] { return "SELECT 1 WHERE 1 = 1" + QString(" AND 1 = 1").repeated(kHostile); }},
    {"UnionChain", [] { return "SELECT 1" + QString(" UNION ALL SELECT 1").repeated(kHostile); }},
    {"JoinChain",
     [] { return "SELECT 1 FROM T" + QString(" JOIN T ON 1 = 1").repeated(kHostile); }},
    {"CommaJoins", [] { return "SELECT 1 FROM T" + QString(", T").repeated(kHostile); }},
    // Neither part alone is too deep; together they are.
    {"ChainsInsideParentheses",
     [] {
       const int half = TTsqlParser::kMaxNesting / 2 + 10;
       return "SELECT " + Nest("(", "1" + QString(" + 1").repeated(half), ")", half);
     }},
};

class TsqlDeepNestingTest : public testing::TestWithParam<TDeepCase> {};

TEST_P(TsqlDeepNestingTest, FailsWithADatabaseError) {
  const QString statement = GetParam().Statement();
  try {
    TTsqlTranslator::TranslateUncached(statement);
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_THAT(e.Message().toStdString(), HasSubstr("statement nested too deeply"));
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, TsqlDeepNestingTest, testing::ValuesIn(kDeepCases),
                         [](const testing::TestParamInfo<TDeepCase>& info) {
                           return info.param.Path;
                         });

// Deeper than any report statement, as deep as SQLite's own parser takes:
// translated and run.
TEST(TsqlNesting, RealisticDepthsTranslateAndRun) {
  TTsqlTestDb db;
  const int deep = 40;
  EXPECT_EQ(db.Value("SELECT " + Nest("(", "1", ")", deep)), "1");
  EXPECT_EQ(db.Value("SELECT " + QString("- ").repeated(deep) + "1"), "1");
  EXPECT_EQ(db.Value(Nest("SELECT (", "SELECT 7", ")", 16)), "7");
  EXPECT_EQ(db.Value("SELECT 0" + QString(" + 1").repeated(20)), "20");
  EXPECT_EQ(db.Value("SELECT " + Nest("CASE WHEN 1 = 1 THEN ", "2", " END", 10)), "2");
  // The translation itself goes as deep as the limit.
  EXPECT_NO_THROW(TTsqlTranslator::TranslateUncached(
      "SELECT " + Nest("(", "1", ")", TTsqlParser::kMaxNesting - 3)));
}

// A chain of ^ is written once per operand, not twice per level.
TEST(TsqlNesting, ExclusiveOrChainStaysLinear) {
  const QString chain = "SELECT 5" + QString(" ^ 3").repeated(20);
  const TTsqlBatch batch = TTsqlTranslator::TranslateUncached(chain);
  ASSERT_EQ(batch.Statements.size(), 1u);
  EXPECT_LT(batch.Statements[0].Sql.size(), 20 * chain.size());
  TTsqlTestDb db;
  EXPECT_EQ(db.Value("SELECT 5 ^ 3"), "6");
  EXPECT_EQ(db.Value("SELECT 12 ^ NULL"), "NULL");
  EXPECT_EQ(db.Value(chain), "5");
}

}  // namespace
