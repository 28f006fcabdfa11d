#include "reports/sitefiles/SiteReportError.h"
#include "reports/sitefiles/SiteReportStatement.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

TEST(SiteReportStatementTest, OnlyASingleReadPasses) {
  struct TCase {
    const char* Sql;
    const char* Refused;  // empty: accepted
  };
  const TCase cases[] = {
      {"SELECT A FROM B WHERE C = :P", ""},
      {"  with x AS (SELECT 1 AS A) SELECT A FROM x;  -- done", ""},
      {"SELECT 'DELETE FROM B; DROP TABLE B' AS T, [UPDATE] FROM B", ""},
      {"SELECT A /* INSERT INTO B */ FROM B -- DROP TABLE B", ""},
      {"SELECT A FROM B WHERE C = :Update", ""},
      {"SELECT REPLACE(A, 'x', 'y') FROM B", "REPLACE"},
      {"INSERT INTO B VALUES (1)", "INSERT"},
      {"update B set A = 1", "update"},
      {"DELETE FROM B", "DELETE"},
      {"DROP TABLE B", "DROP"},
      {"SELECT A INTO C FROM B", "INTO"},
      {"SELECT A FROM B; DELETE FROM B", "a second statement after \";\""},
      {"SELECT A FROM B; SELECT 1", "a second statement after \";\""},
      {"EXEC sp_who", "EXEC"},
      {"SELECT A FROM B WHERE 1 = 1 UNION SELECT name FROM x WITH (TABLOCK) ; ATTACH 'x' AS y",
       "a second statement after \";\""},
      {"", "nothing"},
      {"-- only a comment", "nothing"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(SiteReportStatement::WritingWord(QString::fromUtf8(c.Sql)),
              QString::fromUtf8(c.Refused))
        << c.Sql;
}

TEST(SiteReportStatementTest, AWritingStatementIsRefusedAtItsLine) {
  TSiteReportFile report;
  report.FileName = QStringLiteral("w.xml");
  report.SqlLine = 7;
  report.Sql = QStringLiteral("DELETE FROM JAILBOOK");
  try {
    SiteReportStatement::Check(report);
    FAIL() << "accepted";
  } catch (const ESiteReportError& e) {
    EXPECT_EQ(e.Message(),
              "w.xml, line 7, <statement>: a report file only reads: the statement must be a "
              "single SELECT, and \"DELETE\" is not allowed");
  }
}

TEST(SiteReportStatementTest, ParametersAreDeclaredTypedAndBound) {
  TSiteReportFile report;
  report.FileName = QStringLiteral("p.xml");
  report.Sql = QStringLiteral(
      "SELECT A FROM B WHERE N = :Name AND D >= :From AND C = :Count AND X = ':Quoted'");
  report.Parameters = {{QStringLiteral("Name")},
                       {QStringLiteral("From"), TSiteParamType::Date},
                       {QStringLiteral("Count"), TSiteParamType::Integer, {}, QStringLiteral("3")},
                       {QStringLiteral("Heading"), TSiteParamType::Text, {}, QStringLiteral("")}};
  EXPECT_EQ(SiteReportStatement::ParameterNames(report.Sql),
            (QStringList{"Name", "From", "Count"}));
  SiteReportStatement::Check(report);

  // A quote in a value stays in the bound value; nothing is pasted.
  const TStatement statement = SiteReportStatement::Build(
      report, {{QStringLiteral("name"), QStringLiteral("O'Brien'; DROP TABLE B --")},
               {QStringLiteral("FROM"), QStringLiteral("2024-03-05 14:30")}});
  EXPECT_EQ(statement.Sql, report.Sql);
  EXPECT_EQ(statement.Param("Name").toString(), "O'Brien'; DROP TABLE B --");
  EXPECT_EQ(statement.Param("From").toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
  EXPECT_EQ(statement.Param("Count").toLongLong(), 3);
  EXPECT_FALSE(statement.Param("Heading").isValid()) << "not in the text, not bound";

  const auto error = [&](const QMap<QString, QString>& values) {
    try {
      SiteReportStatement::Build(report, values);
    } catch (const ESiteReportError& e) {
      return e.Message();
    }
    return QStringLiteral("no error");
  };
  EXPECT_EQ(error({{"From", "2024-01-01"}}),
            "p.xml, <parameter>: no value for the parameter \"Name\"");
  EXPECT_EQ(error({{"Name", "x"}, {"From", "someday"}}),
            "p.xml, <parameter>: \"someday\" is no date for the parameter \"From\"");
  EXPECT_EQ(error({{"Name", "x"}, {"From", "2024-01-01"}, {"Count", "3.5"}}),
            "p.xml, <parameter>: \"3.5\" is no integer for the parameter \"Count\"");
  EXPECT_EQ(error({{"Name", "x"}, {"From", "2024-01-01"}, {"Bogus", "1"}}),
            "p.xml, <parameter>: the file declares no parameter \"Bogus\"");

  report.Sql += QStringLiteral(" AND Z = :Missing");
  EXPECT_THROW(SiteReportStatement::Check(report), ESiteReportError);
}

}  // namespace
