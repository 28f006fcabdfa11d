// Correlated aggregate subqueries of a select list, joined as grouped tables:
// each statement's grouped form gives the same columns, rows, values and
// types as the plain correlated form SQLite would otherwise run per row;
// statements outside the shape keep the plain form; and a grouped form that
// does not prepare falls back to the plain one.

#include "TsqlTestDb.h"

#include "core/Exception.h"
#include "data/sqlite/tsql/TsqlTranslator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QHash>
#include <QVariant>

#include <sqlite3.h>

namespace {

using testing::HasSubstr;

// Columns and rows, each value with its storage class ("i:", "r:", "t:",
// "NULL"), so that a value of another type counts as a difference.
struct TTypedResult {
  QStringList Columns;
  std::vector<QStringList> Rows;
  bool operator==(const TTypedResult&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TTypedResult& r) {
  os << r.Columns.join(u',').toStdString() << '\n';
  for (const QStringList& row : r.Rows) os << row.join(u',').toStdString() << '\n';
  return os;
}

TTypedResult Query(sqlite3* db, const QString& sql, const QStringList& names,
                   const QHash<QString, QVariant>& params) {
  TTypedResult result;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
    throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(db)) + QStringLiteral("\nSQL: ") + sql);
  for (int i = 0; i < names.size(); ++i) {
    for (auto it = params.constBegin(); it != params.constEnd(); ++it) {
      if (it.key().compare(names[i], Qt::CaseInsensitive) != 0) continue;
      if (it.value().typeId() == QMetaType::Int)
        sqlite3_bind_int(stmt, i + 1, it.value().toInt());
      else
        sqlite3_bind_text(stmt, i + 1, it.value().toString().toUtf8().constData(), -1,
                          SQLITE_TRANSIENT);
    }
  }
  for (int c = 0; c < sqlite3_column_count(stmt); ++c)
    result.Columns << QString::fromUtf8(sqlite3_column_name(stmt, c));
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    QStringList row;
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
      switch (sqlite3_column_type(stmt, c)) {
        case SQLITE_NULL:
          row << QStringLiteral("NULL");
          break;
        case SQLITE_INTEGER:
          row << QStringLiteral("i:%1").arg(sqlite3_column_int64(stmt, c));
          break;
        case SQLITE_FLOAT:
          row << QStringLiteral("r:%1").arg(sqlite3_column_double(stmt, c));
          break;
        default:
          row << QStringLiteral("t:") +
                     QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
      }
    }
    result.Rows.push_back(row);
  }
  sqlite3_finalize(stmt);
  return result;
}

// Bookings in facilities written with other case and trailing blanks, one
// without a facility; charges by booking and by facility and cell.
void CreateFixture(TTsqlTestDb& db) {
  db.Exec(
      "CREATE TABLE Book (BookNo TEXT COLLATE TSQL, Faci TEXT COLLATE TSQL, Cell TEXT COLLATE "
      "TSQL, Released INTEGER);"
      "INSERT INTO Book VALUES ('B1', 'MAIN', 'C1', 1), ('B2', 'main ', 'C1', 1), "
      "('B3', 'Main', 'C2', 0), ('B4', 'EAST', 'C1', 1), ('B5', NULL, 'C1', 1), "
      "('B6', 'WEST', NULL, 1);"
      "CREATE TABLE Charge (BookNo TEXT COLLATE TSQL, Faci TEXT COLLATE TSQL, Cell TEXT COLLATE "
      "TSQL, Amount REAL, Counts INTEGER);"
      "INSERT INTO Charge VALUES ('B1', 'MAIN', 'C1', 2.5, 1), ('b1 ', 'main', 'c1', NULL, 2), "
      "('B1', 'MAIN', 'C2', 4, 3), ('B3', 'Main ', 'C2', 1, NULL), ('B4', 'EAST', 'C1', 7, 1), "
      "(NULL, NULL, 'C1', 9, 9), ('B6', 'WEST', NULL, 3, 1);");
}

struct TGroupedCase {
  const char* Name;
  const char* Tsql;
};

std::ostream& operator<<(std::ostream& os, const TGroupedCase& c) {
  return os << c.Name;
}

const TGroupedCase kGroupedCases[] = {
    {"CountWithAndWithoutMatches",
     "SELECT b.BookNo, (SELECT COUNT(*) FROM Charge WHERE Charge.BookNo = b.BookNo) AS n "
     "FROM Book b ORDER BY b.BookNo"},
    {"CountOfAColumnSkipsNulls",
     "SELECT b.BookNo, (SELECT COUNT(c.Amount) FROM Charge c WHERE c.BookNo = b.BookNo) AS n "
     "FROM Book b ORDER BY b.BookNo"},
    {"CountDistinct",
     "SELECT b.BookNo, (SELECT COUNT(DISTINCT c.Cell) FROM Charge c WHERE c.BookNo = b.BookNo) "
     "AS n FROM Book b ORDER BY b.BookNo"},
    {"NullAndTrailingBlankKeysUnderTheTsqlCollation",
     "SELECT b.BookNo, (SELECT COUNT(i.BookNo) FROM Book i WHERE i.Faci = b.Faci) AS n "
     "FROM Book b ORDER BY b.BookNo"},
    {"SumOfNothingIsNull",
     "SELECT b.BookNo, (SELECT SUM(c.Amount) FROM Charge c WHERE c.BookNo = b.BookNo) AS total "
     "FROM Book b ORDER BY b.BookNo"},
    {"MinMaxAvgWithAFilter",
     "SELECT b.BookNo, (SELECT MIN(c.Counts) FROM Charge c WHERE c.Amount > 1 AND c.BookNo = "
     "b.BookNo) AS lo, (SELECT MAX(c.Amount) FROM Charge c WHERE c.BookNo = b.BookNo AND "
     "(c.Counts < 3 OR c.Counts IS NULL)) AS hi, (SELECT AVG(c.Amount) FROM Charge c WHERE "
     "c.BookNo = b.BookNo) AS mean FROM Book b ORDER BY b.BookNo"},
    {"MinOfTextUnderTheTsqlCollation",
     "SELECT b.BookNo, (SELECT MIN(c.Faci) FROM Charge c WHERE c.Cell = b.Cell) AS f "
     "FROM Book b ORDER BY b.BookNo"},
    {"TwoCorrelations",
     "SELECT b.BookNo, (SELECT COUNT(*) FROM Charge c WHERE c.Faci = b.Faci AND b.Cell = c.Cell) "
     "AS n FROM Book b ORDER BY b.BookNo"},
    {"ParameterInTheSubquery",
     "SELECT b.BookNo, (SELECT COUNT(*) FROM Book i WHERE i.Released = :Rel AND i.Faci = "
     "b.Faci) AS n FROM Book b WHERE b.Released = :REL ORDER BY b.BookNo"},
    {"UnaliasedItemKeepsItsName",
     "SELECT b.BookNo, (SELECT COUNT(*) FROM Charge c WHERE c.BookNo = b.BookNo) FROM Book b "
     "ORDER BY b.BookNo"},
    {"SelfCorrelationWithUnqualifiedNames",
     "SELECT b.BookNo, Faci, (SELECT COUNT(BookNo) FROM Book (READUNCOMMITTED) WHERE (Released "
     "= 1) AND Faci = B.Faci ) As n FROM Book b (READUNCOMMITTED) WHERE (b.Released = 1) "
     "ORDER BY Faci, BookNo"},
    {"InsideADerivedTableAndAUnion",
     "SELECT d.BookNo, d.n FROM (SELECT b.BookNo, (SELECT COUNT(*) FROM Charge c WHERE c.BookNo "
     "= b.BookNo) AS n FROM Book b) d UNION ALL SELECT b.BookNo, (SELECT SUM(c.Counts) FROM "
     "Charge c WHERE c.Faci = b.Faci) FROM Book b ORDER BY 1, 2"},
    {"SubqueryJoiningTwoTables",
     "SELECT b.BookNo, (SELECT COUNT(*) FROM Charge c JOIN Book x ON x.BookNo = c.BookNo WHERE "
     "x.Released = 1 AND c.Faci = b.Faci) AS n FROM Book b ORDER BY b.BookNo"},
};

class TsqlGroupedSubqueryTest : public testing::TestWithParam<TGroupedCase> {};

TEST_P(TsqlGroupedSubqueryTest, GivesWhatThePlainFormGives) {
  TTsqlTestDb db;
  CreateFixture(db);
  const TTsqlBatch batch = TTsqlTranslator::TranslateUncached(QString::fromUtf8(GetParam().Tsql));
  ASSERT_EQ(batch.Statements.size(), 1u);
  const TTsqlTranslatedStatement& s = batch.Statements[0];
  ASSERT_FALSE(s.FallbackSql.isEmpty()) << "not grouped: " << s.Sql.toStdString();
  EXPECT_THAT(s.Sql.toStdString(), HasSubstr("GROUP BY"));
  const QHash<QString, QVariant> params{{QStringLiteral("rel"), 1}};
  const TTypedResult plain = Query(db.Handle(), s.FallbackSql, s.ParamNames, params);
  const TTypedResult grouped = Query(db.Handle(), s.Sql, s.ParamNames, params);
  EXPECT_FALSE(plain.Rows.empty());
  EXPECT_EQ(grouped, plain) << s.Sql.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Statements, TsqlGroupedSubqueryTest, testing::ValuesIn(kGroupedCases),
                         [](const testing::TestParamInfo<TGroupedCase>& info) {
                           return info.param.Name;
                         });

// Shapes a grouped table would not give the same answer for, or that sit
// where it could see the wrong columns: translated as written.
const TGroupedCase kPlainCases[] = {
    {"Top", "SELECT (SELECT TOP 1 c.Amount FROM Charge c WHERE c.BookNo = b.BookNo) FROM Book b"},
    {"NotAnAggregate",
     "SELECT (SELECT c.Amount FROM Charge c WHERE c.BookNo = b.BookNo) FROM Book b"},
    {"ExpressionOfAnAggregate",
     "SELECT (SELECT COUNT(*) + 1 FROM Charge c WHERE c.BookNo = b.BookNo) FROM Book b"},
    {"GroupedSubquery",
     "SELECT (SELECT MAX(c.Amount) FROM Charge c WHERE c.BookNo = b.BookNo GROUP BY c.Cell) "
     "FROM Book b"},
    {"OrderedSubquery",
     "SELECT (SELECT MAX(c.Amount) FROM Charge c WHERE c.BookNo = b.BookNo ORDER BY 1) FROM Book "
     "b"},
    {"NotAnEquality",
     "SELECT (SELECT COUNT(*) FROM Charge c WHERE c.BookNo > b.BookNo) FROM Book b"},
    {"OuterColumnBesidesTheKey",
     "SELECT (SELECT COUNT(*) FROM Charge c WHERE c.BookNo = b.BookNo AND c.Cell <> b.Cell) "
     "FROM Book b"},
    {"OuterColumnInTheAggregate",
     "SELECT (SELECT SUM(c.Amount * b.Released) FROM Charge c WHERE c.BookNo = b.BookNo) FROM "
     "Book b"},
    {"OrCorrelation",
     "SELECT (SELECT COUNT(*) FROM Charge c WHERE c.BookNo = b.BookNo OR c.Faci = b.Faci) FROM "
     "Book b"},
    {"Uncorrelated", "SELECT (SELECT COUNT(*) FROM Charge c WHERE c.Amount > 1) FROM Book b"},
    {"InsideAnotherSubquery",
     "SELECT (SELECT MAX(x.n) FROM (SELECT b.BookNo, (SELECT COUNT(*) FROM Charge c WHERE "
     "c.BookNo = b.BookNo) AS n FROM Book b) x) AS m"},
    {"StarSelectList",
     "SELECT *, (SELECT COUNT(*) FROM Charge c WHERE c.BookNo = b.BookNo) AS n FROM Book b"},
    {"GroupedOuterQuery",
     "SELECT b.Faci, COUNT(*), (SELECT COUNT(*) FROM Charge c WHERE c.Faci = b.Faci) FROM Book b "
     "GROUP BY b.Faci"},
    {"DerivedTableInTheSubquery",
     "SELECT (SELECT COUNT(*) FROM (SELECT BookNo FROM Charge) c WHERE c.BookNo = b.BookNo) FROM "
     "Book b"},
    {"InAnUpdate",
     "UPDATE Book SET Released = (SELECT COUNT(*) FROM Charge c WHERE c.BookNo = Book.BookNo)"},
};

class TsqlPlainSubqueryTest : public testing::TestWithParam<TGroupedCase> {};

TEST_P(TsqlPlainSubqueryTest, KeepsThePlainForm) {
  const TTsqlBatch batch = TTsqlTranslator::TranslateUncached(QString::fromUtf8(GetParam().Tsql));
  ASSERT_EQ(batch.Statements.size(), 1u);
  EXPECT_TRUE(batch.Statements[0].FallbackSql.isEmpty()) << batch.Statements[0].Sql.toStdString();
  EXPECT_THAT(batch.Statements[0].Sql.toStdString(), testing::Not(HasSubstr("ts_grp")));
}

INSTANTIATE_TEST_SUITE_P(Statements, TsqlPlainSubqueryTest, testing::ValuesIn(kPlainCases),
                         [](const testing::TestParamInfo<TGroupedCase>& info) {
                           return info.param.Name;
                         });

}  // namespace
