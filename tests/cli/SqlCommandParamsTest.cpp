// `tallyhouse sql --param`: each value typed as the program binds it, names
// matched without regard to case, bad input refused naming the parameter;
// and a statement with :NAME parameters run as the program sends it.

#include "cli/CliArguments.h"
#include "cli/SqlCommand.h"
#include "cli/SqlCommandParams.h"
#include "data/driver/DbTypes.h"
#include "data/driver/QtPrinters.h"
#include "data/sqlite/SqliteConnection.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;

struct TParamCase {
  const char* Argument;
  const char* Name;
  TFieldType Type;
  QVariant Value;
};

std::ostream& operator<<(std::ostream& os, const TParamCase& c) {
  return os << c.Argument;
}

const TParamCase kParamCases[] = {
    {"FaciCode=MAIN", "FaciCode", ftString, QStringLiteral("MAIN")},
    {"Name:text=O'Brien = Pat", "Name", ftString, QStringLiteral("O'Brien = Pat")},
    {":Empty=", "Empty", ftString, QString()},
    {"ID:int=-42", "ID", ftInteger, qlonglong(-42)},
    {"Released:BOOL=true", "Released", ftBoolean, true},
    {"Released:bool=0", "Released", ftBoolean, false},
    {"Start:datetime=2024-03-05", "Start", ftDateTime, DbValue::MakeDateTime(2024, 3, 5)},
    {"Start:datetime=2024-03-05 14:30", "Start", ftDateTime,
     DbValue::MakeDateTime(2024, 3, 5, 14, 30)},
    {"Start:datetime=2024-03-05 14:30:15", "Start", ftDateTime,
     DbValue::MakeDateTime(2024, 3, 5, 14, 30, 15)},
    {"Start:datetime=03/05/2024", "Start", ftDateTime, DbValue::MakeDateTime(2024, 3, 5)},
    {"Start:datetime=3/5/2024 2:07 PM", "Start", ftDateTime,
     DbValue::MakeDateTime(2024, 3, 5, 14, 7)},
    {"Start:datetime=03/05/2024 12:00 am", "Start", ftDateTime, DbValue::MakeDateTime(2024, 3, 5)},
    {"Start:datetime=03/05/2024 23:59", "Start", ftDateTime,
     DbValue::MakeDateTime(2024, 3, 5, 23, 59)},
};

class SqlCommandParamTest : public testing::TestWithParam<TParamCase> {};

TEST_P(SqlCommandParamTest, IsTypedAsTheProgramBindsIt) {
  const TParamCase& c = GetParam();
  const std::vector<TDbParam> params = ParseSqlCommandParams({QString::fromUtf8(c.Argument)});
  ASSERT_EQ(params.size(), 1u);
  EXPECT_EQ(params[0].Name, QString::fromUtf8(c.Name));
  EXPECT_EQ(params[0].DataType, c.Type);
  EXPECT_EQ(params[0].ParamType, ptInput);
  EXPECT_EQ(params[0].Value, c.Value);
}

INSTANTIATE_TEST_SUITE_P(Specs, SqlCommandParamTest, testing::ValuesIn(kParamCases));

struct TBadCase {
  QStringList Specs;
  const char* Message;  // what the error must say, the parameter's name among it
};

std::ostream& operator<<(std::ostream& os, const TBadCase& c) {
  return os << c.Specs.join(' ').toStdString();
}

const TBadCase kBadCases[] = {
    {{"Start:date=2024-03-05"}, "--param Start: unknown type \"date\""},
    {{"ID:int=12a"}, "--param ID: \"12a\" is not a whole number"},
    {{"Flag:bool=yes"}, "--param Flag: \"yes\" is not true, false, 1 or 0"},
    {{"Start:datetime=2024-02-30"}, "--param Start: \"2024-02-30\" is no date-time"},
    {{"Start:datetime=13/05/2024"}, "--param Start"},
    {{"Start:datetime=03/05/2024 13:00 PM"}, "--param Start"},
    {{"Start:datetime=tomorrow"}, "--param Start"},
    {{"FaciCode=A", "FACICODE=B"}, "--param FACICODE: given twice"},
    {{"FaciCode"}, "--param \"FaciCode\": expected NAME[:TYPE]=VALUE"},
    {{"=x"}, "expected NAME[:TYPE]=VALUE"},
};

class SqlCommandBadParamTest : public testing::TestWithParam<TBadCase> {};

TEST_P(SqlCommandBadParamTest, IsRefusedNamingTheParameter) {
  try {
    ParseSqlCommandParams(GetParam().Specs);
    FAIL() << "no error";
  } catch (const ECommandLineError& e) {
    EXPECT_THAT(e.Message().toStdString(), HasSubstr(GetParam().Message));
  }
}

INSTANTIATE_TEST_SUITE_P(Specs, SqlCommandBadParamTest, testing::ValuesIn(kBadCases));

// A statement with parameters of every type, named in another case than the
// options give them, run on a database file as the command runs it.
TEST(SqlCommandParams, BindTheStatementsParameters) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("jail.db"));
  {
    auto db = CreateSqliteDatabase(file);
    db->ExecuteNative(QStringLiteral(
        "CREATE TABLE Sample (ID INTEGER, Booked DATETIME, Name TEXT COLLATE TSQL, Active BIT);"
        "INSERT INTO Sample VALUES (1, '2024-03-05 14:07:00', 'Adams', 1), "
        "(2, '2024-03-05 14:07:00', 'Baker', 0), (3, '2024-03-06 00:00:00', 'Adams', 1)"));
  }
  const QString sql = QStringLiteral(
      "SELECT ID FROM Sample WHERE Booked BETWEEN :FROMDATE AND :ToDate AND Active = :active "
      "AND ID >= :Low AND Name = :NAME ORDER BY ID");
  auto run = [&](const QStringList& params) {
    QStringList args = {QStringLiteral("--db"), file};
    for (const QString& p : params) args << QStringLiteral("--param") << p;
    args << sql;
    QString text;
    QTextStream out(&text);
    RunSqlCommand(args, out);
    out.flush();
    return text;
  };
  EXPECT_EQ(run({"fromdate:datetime=03/05/2024 2:07 PM", "todate:datetime=2024-03-06",
                 "Active:bool=true", "low:int=1", "name=adams"}),
            "ID\n1\n3\n");
  EXPECT_EQ(run({"fromdate:datetime=2024-03-05 14:07", "todate:datetime=03/05/2024 2:07 PM",
                 "Active:bool=0", "low:int=2", "name=Baker"}),
            "ID\n2\n");
  // A parameter the statement names but no --param gives is the database's error.
  EXPECT_THROW(run({"fromdate:datetime=2024-03-05"}), EDatabaseError);
  // A bad value is refused before the database is opened.
  EXPECT_THROW(run({"low:int=one"}), ECommandLineError);
}

}  // namespace
