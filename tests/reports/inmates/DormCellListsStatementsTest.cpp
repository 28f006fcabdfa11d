#include "reports/inmates/DormCellListsStatements.h"

#include <gtest/gtest.h>

namespace {

using namespace DormCellLists;

const QString kHead = QStringLiteral(
    "SELECT BOOKNO,ECSOID, ISNULL (LTRIM(RTRIM(POD)), '') AS POD,LNAME,FNAME,"
    "dbo.JustTheDate(BOOKDATE) as BOOKDATE, MNAME,TITLE, ISNULL (CELLNO, '') AS CELLNO, "
    "CLASSCODEDESC,CLASSCODE,SEX,RACE,FACILITY, ");
const QString kFlags = QStringLiteral(
    ", ISNULL (CELLKEY, '') AS CELLKEY, AGE, CASE WHEN BookNo IS NULL THEN 0 ELSE 1 END AS "
    "IsInmate, CASE WHEN (BookNo IS NULL) OR (NameReleas <> 1) OR (NameReleas IS NULL) THEN 0 "
    "ELSE 1 END AS IsCheckedOut, CASE WHEN (BookNo IS NULL) OR (NameReleas = 1) THEN 0 ELSE 1 "
    "END AS IsCheckedIn");

TEntrySelection Selection(bool checkedOut) {
  TEntrySelection selection;
  selection.Facility.Code = QStringLiteral("MA'IN");
  selection.Answers.insert(kCheckedOutQuestion, checkedOut);
  return selection;
}

TEST(DormCellListsStatementsTest, TheDormStatementsAsWritten) {
  const struct {
    const char* Name;
    TStatement Statement;
    QString Sql;
  } cases[] = {
      {"with cells, active, checked out declined",
       DormListWithGroup(Selection(false), TBookings::Active),
       kHead + "Convert(image,null) as INMPICTURE" + kFlags +
           " FROM JAILBOOK (READUNCOMMITTED) WHERE 1 = 1  AND (NAMERELEAS = 0 or NAMERELEAS IS "
           "NULL) AND FACICODE = :FACICODE ORDER BY POD, CELLNO, LNAME,FNAME,MNAME"},
      {"with cells, released", DormListWithGroup(Selection(true), TBookings::Released),
       kHead + "Convert(image,null) as INMPICTURE" + kFlags +
           " FROM JBHISTO (READUNCOMMITTED) WHERE (NAMERELEAS = 1) AND FACICODE = :FACICODE "
           "ORDER BY POD, CELLNO, LNAME,FNAME,MNAME"},
      {"without cells, active, checked out included",
       DormListWithNoCell(Selection(true), TBookings::Active),
       kHead + "Convert(image, null) as INMPICTURE" + kFlags +
           " FROM JAILBOOK (READUNCOMMITTED) WHERE 1 = 1 AND FACICODE = :FACICODE ORDER BY "
           "POD,LNAME,FNAME,MNAME"},
      {"with pictures, checked out declined", DormListWithPictures(Selection(false)),
       QStringLiteral("SELECT BOOKNO,ECSOID, ISNULL (LTRIM(RTRIM(POD)), '') AS POD, LNAME,FNAME,"
                      "dbo.JustTheDate(BOOKDATE) as BOOKDATE, MNAME,TITLE, ISNULL (CELLNO, '') "
                      "AS CELLNO, CLASSCODEDESC,CLASSCODE,SEX,RACE,FACILITY,INMPICTURE") +
           kFlags +
           " FROM JAILBOOK (READUNCOMMITTED) WHERE FACICODE = :FACICODE AND (NAMERELEAS = 0 or "
           "NAMERELEAS IS NULL) ORDER BY POD, CELLKEY, CELLNO,LNAME,FNAME,MNAME"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Statement.Sql.toStdString(), c.Sql.toStdString());
    // The facility is bound as it is, quote and all.
    EXPECT_EQ(c.Statement.Param("facicode").toString(), "MA'IN");
  }
}

TEST(DormCellListsStatementsTest, EmptyCellsAreForTheListingByBedOnly) {
  TEntrySelection selection = Selection(true);
  selection.Answers.insert(kEmptyCellsQuestion, true);
  selection.AllCells = true;
  EXPECT_TRUE(WithEmptyCells(selection, TCellOrder::Bed));
  EXPECT_FALSE(WithEmptyCells(selection, TCellOrder::Alpha));
  const TStatement alpha = CellListing(selection, TCellOrder::Alpha);
  EXPECT_TRUE(alpha.Sql.endsWith(
      " WHERE jb.FaciCode = :FACICODE ORDER BY Pod, CellMinusBed, LName, FName, MName"));
  // All cells: no range and nothing bound for it.
  EXPECT_FALSE(alpha.Param("CellNo").isValid());
  const TStatement bed = CellListing(selection, TCellOrder::Bed);
  EXPECT_TRUE(bed.Sql.endsWith(
      " WHERE (c.FacilityID  = :FACICODE OR (jb.FaciCode = :FACICODE)) ORDER BY Pod, CellNo, "
      "LName, FName, MName"));
}

TEST(DormCellListsStatementsTest, ARangeWithoutEmptyCellsComparesTheBookingsCell) {
  TEntrySelection selection = Selection(false);
  selection.CellFrom = QStringLiteral(" MAIN*A*1 ");
  selection.CellTo = QStringLiteral("MAIN*B*9");
  const TStatement statement = CellListing(selection, TCellOrder::Alpha);
  EXPECT_TRUE(statement.Sql.endsWith(
      " WHERE jb.FaciCode = :FACICODE AND (NameReleas = 0 or NameReleas IS NULL) AND jb.CellNo "
      "BETWEEN :CELLNO AND :CELLNO2 ORDER BY Pod, CellMinusBed, LName, FName, MName"));
  EXPECT_EQ(statement.Param("CELLNO").toString(), "MAIN*A*1");
  EXPECT_EQ(statement.Param("CELLNO2").toString(), "MAIN*B*9");
}

// The whole by-bed statement with empty beds over a range, as written.
TEST(DormCellListsStatementsTest, TheCellStatementAsWritten) {
  TEntrySelection selection = Selection(true);
  selection.Answers.insert(kEmptyCellsQuestion, true);
  selection.CellFrom = QStringLiteral("MAIN*A");
  selection.CellTo = QStringLiteral("MAIN*B");
  const QString expected = QStringLiteral(
      "SELECT BookNo, BookDate, LName, FName, MName, Title, Race, Age, Sex, ISNULL (ClassCode, "
      "'') AS ClassCode, ClassCodeDesc, InmPicture,  CASE WHEN BookNo IS NULL THEN 0 ELSE 1 END"
      " AS IsInmate, CASE WHEN (BookNo IS NULL) OR (NameReleas <> 1) OR (NameReleas IS NULL) TH"
      "EN 0 ELSE 1 END AS IsCheckedOut, CASE WHEN (BookNo IS NULL) OR (NameReleas = 1) THEN 0 E"
      "LSE 1 END AS IsCheckedIn, CASE WHEN BookNo IS NULL THEN c.Facility ELSE ISNULL (jb.Facil"
      "ity, '') END AS Facility, CASE WHEN BookNo IS NULL THEN c.Pod ELSE ISNULL (jb.Pod, '') E"
      "ND AS Pod, CASE WHEN BookNo IS NULL THEN c.CellKey ELSE ISNULL (jb.CellKey, '') END AS C"
      "ellKey, CASE WHEN BookNo IS NULL THEN   c.FacilityId +   CASE WHEN c.Tower    = '' OR c."
      "Tower    IS NULL THEN '' ELSE '*' + c.Tower END +   CASE WHEN c.DormCode = '' OR c.DormC"
      "ode IS NULL THEN '' ELSE '*' + c.DormCode END +   CASE WHEN c.Floor    = '' OR c.Floor  "
      "  IS NULL THEN '' ELSE '*' + c.Floor END +   CASE WHEN c.CellNo   = '' OR c.CellNo   IS "
      "NULL THEN '' ELSE '*' + c.CellNo END +   CASE WHEN b.BedDesc  = '' OR b.BedDesc  IS NULL"
      " THEN '' ELSE '*' + b.BedDesc END ELSE ISNULL (jb.CellNo, '') END AS CellNo, CASE WHEN B"
      "ookNo IS NULL THEN   c.FacilityId +   CASE WHEN c.Tower    = '' OR c.Tower    IS NULL TH"
      "EN '' ELSE '*' + c.Tower END +   CASE WHEN c.DormCode = '' OR c.DormCode IS NULL THEN ''"
      " ELSE '*' + c.DormCode END +   CASE WHEN c.Floor    = '' OR c.Floor    IS NULL THEN '' E"
      "LSE '*' + c.Floor END +   CASE WHEN c.CellNo   = '' OR c.CellNo   IS NULL THEN '' ELSE '"
      "*' + c.CellNo END ELSE ISNULL (SUBSTRING(jb.CellNo, 1, LEN(RTRIM(jb.CellNo)) - CHARINDEX"
      "('*', REVERSE(RTRIM(jb.CellNo)))), '') END AS CellMinusBed FROM VedaVavi jb (READUNCOMMI"
      "TTED) FULL OUTER JOIN CfgBed b (READUNCOMMITTED) ON b.CellKey = jb.CellKey AND b.BedNo ="
      " jb.Bed LEFT OUTER JOIN CfgCell c (READUNCOMMITTED) ON c.CellKey = b.CellKey FULL OUTER "
      "JOIN CfgDorms d (READUNCOMMITTED) ON d.DormCode = c.DormCode and d.FacilityId = c.Facili"
      "tyId WHERE (c.FacilityID  = :FACICODE OR (jb.FaciCode = :FACICODE)) AND ((jb.cellno BETW"
      "EEN :CellNo AND :CellNo2) OR ((c.FacilityId + CASE WHEN c.Tower    = '' OR c.Tower    IS"
      " NULL THEN '' ELSE '*' + c.Tower END + CASE WHEN c.DormCode = '' OR c.DormCode IS NULL T"
      "HEN '' ELSE '*' + c.DormCode END + CASE WHEN c.Floor    = '' OR c.Floor    IS NULL THEN "
      "'' ELSE '*' + c.Floor END + CASE WHEN c.CellNo   = '' OR c.CellNo   IS NULL THEN '' ELSE"
      " '*' + c.CellNo END + CASE WHEN b.BedDesc  = '' OR b.BedDesc  IS NULL THEN '' ELSE '*' +"
      " b.BedDesc END) BETWEEN :CellNo AND :CellNo2)) ORDER BY Pod, CellNo, LName, FName, MName");
  EXPECT_EQ(CellListing(selection, TCellOrder::Bed).Sql.toStdString(), expected.toStdString());
}

}  // namespace
