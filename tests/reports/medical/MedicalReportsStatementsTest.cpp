#include "reports/framework/run/EntrySelection.h"
#include "reports/medical/MedicalReportsStatements.h"

#include <gtest/gtest.h>

using namespace MedicalReportsStatements;

namespace {

TEntrySelection Selection(const QString& facility, const QString& bookNo) {
  TEntrySelection s;
  s.Facility = {facility, QString()};
  s.BookNo = bookNo;
  s.DateFrom = QDate(2015, 3, 5);
  s.TimeFrom = QTime(8, 0);
  s.DateTo = QDate(2015, 3, 6);
  s.TimeTo = QTime(14, 7);
  return s;
}

const QString kRange =
    QStringLiteral("BETWEEN  '2015-03-05 08:00:00'  AND  '2015-03-06 14:07:59' )");

TEST(MedicalReportsStatementsTest, TheVisitsStatementIsSentAsItsPiecesSayLineByLine) {
  const TStatement s = MedicalStatement({TMedicalMember::mmVisits, true}, Selection("MAIN", "B1"));
  EXPECT_EQ(s.Sql,
            "SELECT JB.LNAME, JB.MNAME, JB.FNAME, JB.TITLE, JB.BOOKNO, JB.ECSOID, JB.FACILITY, "
            "MV.[MEDVISIT NO], MV.[MEDVISIT DATE], MV.[MEDVISIT TIME], MV.[VISIT REASON] FROM\n"
            " JAILBOOK\n"
            " JB (READUNCOMMITTED), JBMEDVIS MV (READUNCOMMITTED) WHERE JB.BOOKNO = MV.BOOKNO\n"
            " AND JB.BOOKNO = 'B1'\n"
            " AND JB.FACICODE = 'MAIN'\n"
            " AND (JB.NAMERELEAS = 0 OR JB.NAMERELEAS IS NULL)\n"
            " AND(dbo.JustTheDate(MV.[MEDVISIT DATE]) + dbo.JustTheTime(MV.[MEDVISIT TIME]) "
            "BETWEEN  '2015-03-05 08:00:00'  AND  '2015-03-06 14:07:59' ) ORDER BY JB.LNAME, "
            "JB.FNAME, JB.MNAME, JB.BOOKNO,  MV.[MEDVISIT DATE], MV.[MEDVISIT TIME]");
  EXPECT_TRUE(s.Params.empty());
}

struct TStatementCase {
  TMedicalRun Run;
  const char* Facility;
  const char* BookNo;
  QStringList Has;
  QStringList HasNot;
};

TEST(MedicalReportsStatementsTest, PopulationFiltersAndAppointmentStateMakeTheirLines) {
  using M = TMedicalMember;
  const TStatementCase cases[] = {
      {{M::mmLabTests, true},
       "MAIN",
       "",
       {"\n JAILBOOK\n", " AND JB.FACICODE = 'MAIN'\n",
        " AND (JB.NAMERELEAS = 0 OR JB.NAMERELEAS IS NULL)\n",
        "AND(dbo.JustTheDate(ML.[LABTEST DATE])"},
       {"JB.BOOKNO = '"}},
      {{M::mmServices, false},
       "",
       "H1",
       {"\n JBHISTO\n", " AND JB.BOOKNO = 'H1'\n", "\n AND JB.NAMERELEAS = 1\n",
        " MS.[MEDVISIT NO], MS.[SVC DATE], MS.[SVC TIME]"},
       {"FACICODE", "NAMERELEAS = 0"}},
      {{M::mmFollowUps, true, true},
       "MAIN",
       "",
       {"\n JAILBOOK \n", "\n AND (MA.COMPLETED = 0 OR MA.COMPLETED IS NULL)\n",
        " ORDER BY JB.LNAME, JB.FNAME, "
        "JB.MNAME, JB.BOOKNO,  MA.[MEDVISIT NO]"},
       {"MA.COMPLETED = 1"}},
      {{M::mmFollowUps, true, false}, "MAIN", "", {"\n AND MA.COMPLETED = 1\n"}, {"COMPLETED = 0"}},
      {{M::mmFollowUps, false, false},
       "MAIN",
       "B1",
       {"\n JBHISTO \n", "\n AND JB.NAMERELEAS = 1\n", "\n AND MA.COMPLETED = 1\n"},
       {"COMPLETED = 0"}},
      // A quote stays inside its literal.
      {{M::mmVisits, false},
       "O'1",
       "O'1",
       {" AND JB.BOOKNO = 'O''1'\n", " AND JB.FACICODE = 'O''1'\n"},
       {}},
  };
  for (const TStatementCase& c : cases) {
    const TStatement s = MedicalStatement(c.Run, Selection(c.Facility, c.BookNo));
    SCOPED_TRACE(s.Sql.toStdString());
    for (const QString& text : c.Has) EXPECT_TRUE(s.Sql.contains(text)) << text.toStdString();
    for (const QString& text : c.HasNot) EXPECT_FALSE(s.Sql.contains(text)) << text.toStdString();
    EXPECT_TRUE(s.Sql.contains(kRange));
  }
}

TEST(MedicalReportsStatementsTest, ThePrescriptionPlaceholdersGetThePopulationAndFilters) {
  const auto macro = [](const TStatement& s, const char* name) {
    for (const auto& [key, value] : s.Macros)
      if (key == QLatin1String(name)) return value;
    return QStringLiteral("<unset>");
  };
  const TStatement active =
      MedicalStatement({TMedicalMember::mmPrescriptions, true}, Selection("O'1", "B'2"));
  EXPECT_TRUE(active.Sql.contains("FROM &TableName JBMEDVIS MV (READUNCOMMITTED)"));
  EXPECT_TRUE(active.Sql.contains(
      "WHERE JB.BOOKNO = MV.BOOKNO &DynamicBookNoCondition &DynamicFaciCodeCondition AND "
      "&DynamicTableCondition AND MD.BOOKNO = MV.BOOKNO"));
  EXPECT_TRUE(active.Sql.endsWith(
      "BETWEEN  '2015-03-05 08:00:00'  AND  '2015-03-06 14:07:59' ) ORDER BY JB.LNAME, JB.FNAME, "
      "JB.MNAME, JB.BOOKNO,  MD.[MEDVISIT NO], MD.PRESCRIPDATE, MD.PRESCRIPTIME, I.DATEFILLED"));
  EXPECT_EQ(macro(active, "TableName"), "JAILBOOK JB (READUNCOMMITTED),");
  EXPECT_EQ(macro(active, "DynamicBookNoCondition"), " AND JB.BOOKNO = 'B''2'");
  EXPECT_EQ(macro(active, "DynamicFaciCodeCondition"), " AND JB.FACICODE = 'O''1'");
  EXPECT_EQ(macro(active, "DynamicTableCondition"),
            " (JB.NAMERELEAS = 0 OR JB.NAMERELEAS IS NULL)");

  const TStatement released =
      MedicalStatement({TMedicalMember::mmPrescriptions, false}, Selection("", ""));
  EXPECT_EQ(macro(released, "TableName"), "JBHISTO JB (READUNCOMMITTED),");
  EXPECT_EQ(macro(released, "DynamicBookNoCondition"), "");
  EXPECT_EQ(macro(released, "DynamicFaciCodeCondition"), "");
  EXPECT_EQ(macro(released, "DynamicTableCondition"), " JB.NAMERELEAS = 1");
}

}  // namespace
