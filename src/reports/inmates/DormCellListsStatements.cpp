#include "reports/inmates/DormCellListsStatements.h"

namespace DormCellLists {

namespace {

const QString kDormColumns = QStringLiteral(
    "ISNULL (CELLNO, '') AS CELLNO, CLASSCODEDESC,CLASSCODE,SEX,RACE,FACILITY,%1, "
    "ISNULL (CELLKEY, '') AS CELLKEY, AGE, CASE WHEN BookNo IS NULL THEN 0 ELSE 1 END AS "
    "IsInmate, CASE WHEN (BookNo IS NULL) OR (NameReleas <> 1) OR (NameReleas IS NULL) THEN 0 "
    "ELSE 1 END AS IsCheckedOut, CASE WHEN (BookNo IS NULL) OR (NameReleas = 1) THEN 0 ELSE 1 "
    "END AS IsCheckedIn");

const QString kNotCheckedOut = QStringLiteral(" AND (NAMERELEAS = 0 or NAMERELEAS IS NULL)");
const QString kNotCheckedOutCell = QStringLiteral(" AND (NameReleas = 0 or NameReleas IS NULL)");

bool CheckedOutIncluded(const TEntrySelection& selection) {
  return selection.Confirmed(kCheckedOutQuestion);
}

// The rows of the dorm listings without pictures; `active` ends with or
// without its trailing blank as each listing writes it.
QString DormSource(const TEntrySelection& selection, TBookings bookings, const QString& active) {
  if (bookings == TBookings::Released)
    return QStringLiteral(" FROM JBHISTO (READUNCOMMITTED) WHERE (NAMERELEAS = 1)");
  return CheckedOutIncluded(selection) ? active : active + kNotCheckedOut;
}

TStatement WithFacility(const QString& sql, const TEntrySelection& selection) {
  return TStatement{sql}.Bind(QStringLiteral("FACICODE"), selection.Facility.Code);
}

// The cell number an empty bed would have: the cell's configured parts
// joined by "*", with or without the bed.
QString ComposedCell(const QString& indent, bool withBed) {
  QString text = indent + QStringLiteral("c.FacilityId + ") + indent +
                 QStringLiteral(
                     "CASE WHEN c.Tower    = '' OR c.Tower    IS NULL THEN '' ELSE '*' + c.Tower "
                     "END + ") +
                 indent +
                 QStringLiteral(
                     "CASE WHEN c.DormCode = '' OR c.DormCode IS NULL THEN '' ELSE '*' + "
                     "c.DormCode END + ") +
                 indent +
                 QStringLiteral(
                     "CASE WHEN c.Floor    = '' OR c.Floor    IS NULL THEN '' ELSE '*' + c.Floor "
                     "END + ") +
                 indent +
                 QStringLiteral(
                     "CASE WHEN c.CellNo   = '' OR c.CellNo   IS NULL THEN '' ELSE '*' + c.CellNo "
                     "END");
  if (withBed)
    text += QStringLiteral(" + ") + indent +
            QStringLiteral(
                "CASE WHEN b.BedDesc  = '' OR b.BedDesc  IS NULL THEN '' ELSE '*' + b.BedDesc "
                "END");
  return text;
}

QString CellSelect() {
  const QString indent = QStringLiteral("  ");
  return QStringLiteral(
             "SELECT BookNo, BookDate, LName, FName, MName, Title, Race, Age, Sex, ISNULL "
             "(ClassCode, '') AS ClassCode, ClassCodeDesc, InmPicture,  CASE WHEN BookNo IS NULL "
             "THEN 0 ELSE 1 END AS IsInmate, CASE WHEN (BookNo IS NULL) OR (NameReleas <> 1) OR "
             "(NameReleas IS NULL) THEN 0 ELSE 1 END AS IsCheckedOut, CASE WHEN (BookNo IS NULL) "
             "OR (NameReleas = 1) THEN 0 ELSE 1 END AS IsCheckedIn, CASE WHEN BookNo IS NULL THEN "
             "c.Facility ELSE ISNULL (jb.Facility, '') END AS Facility, CASE WHEN BookNo IS NULL "
             "THEN c.Pod ELSE ISNULL (jb.Pod, '') END AS Pod, CASE WHEN BookNo IS NULL THEN "
             "c.CellKey ELSE ISNULL (jb.CellKey, '') END AS CellKey,") +
         QStringLiteral(" CASE WHEN BookNo IS NULL THEN ") + ComposedCell(indent, true) +
         QStringLiteral(" ELSE ISNULL (jb.CellNo, '') END AS CellNo,") +
         QStringLiteral(" CASE WHEN BookNo IS NULL THEN ") + ComposedCell(indent, false) +
         QStringLiteral(
             " ELSE ISNULL (SUBSTRING(jb.CellNo, 1, LEN(RTRIM(jb.CellNo)) - "
             "CHARINDEX('*', REVERSE(RTRIM(jb.CellNo)))), '') END AS CellMinusBed FROM VedaVavi "
             "jb (READUNCOMMITTED) FULL OUTER JOIN CfgBed b (READUNCOMMITTED) ON b.CellKey = "
             "jb.CellKey AND b.BedNo = jb.Bed LEFT OUTER JOIN CfgCell c (READUNCOMMITTED) ON "
             "c.CellKey = b.CellKey FULL OUTER JOIN CfgDorms d (READUNCOMMITTED) ON d.DormCode = "
             "c.DormCode and d.FacilityId = c.FacilityId");
}

}  // namespace

TStatement DormListWithGroup(const TEntrySelection& selection, TBookings bookings) {
  return WithFacility(
      QStringLiteral("SELECT BOOKNO,ECSOID, ISNULL (LTRIM(RTRIM(POD)), '') AS POD,LNAME,FNAME,"
                     "dbo.JustTheDate(BOOKDATE) as BOOKDATE, MNAME,TITLE, ") +
          kDormColumns.arg(QStringLiteral(" Convert(image,null) as INMPICTURE")) +
          DormSource(selection, bookings,
                     QStringLiteral(" FROM JAILBOOK (READUNCOMMITTED) WHERE 1 = 1 ")) +
          QStringLiteral(" AND FACICODE = :FACICODE ORDER BY POD, CELLNO, LNAME,FNAME,MNAME"),
      selection);
}

TStatement DormListWithNoCell(const TEntrySelection& selection, TBookings bookings) {
  return WithFacility(
      QStringLiteral("SELECT BOOKNO,ECSOID, ISNULL (LTRIM(RTRIM(POD)), '') AS POD,LNAME,FNAME,"
                     "dbo.JustTheDate(BOOKDATE) as BOOKDATE, MNAME,TITLE, ") +
          kDormColumns.arg(QStringLiteral(" Convert(image, null) as INMPICTURE")) +
          DormSource(selection, bookings,
                     QStringLiteral(" FROM JAILBOOK (READUNCOMMITTED) WHERE 1 = 1")) +
          QStringLiteral(" AND FACICODE = :FACICODE ORDER BY POD,LNAME,FNAME,MNAME"),
      selection);
}

TStatement DormListWithPictures(const TEntrySelection& selection) {
  QString sql = QStringLiteral(
                    "SELECT BOOKNO,ECSOID, ISNULL (LTRIM(RTRIM(POD)), '') AS POD, LNAME,FNAME,"
                    "dbo.JustTheDate(BOOKDATE) as BOOKDATE, MNAME,TITLE, ") +
                kDormColumns.arg(QStringLiteral("INMPICTURE")) +
                QStringLiteral(" FROM JAILBOOK (READUNCOMMITTED) WHERE FACICODE = :FACICODE");
  if (!CheckedOutIncluded(selection)) sql += kNotCheckedOut;
  sql += QStringLiteral(" ORDER BY POD, CELLKEY, CELLNO,LNAME,FNAME,MNAME");
  return WithFacility(sql, selection);
}

bool WithEmptyCells(const TEntrySelection& selection, TCellOrder order) {
  return order == TCellOrder::Bed && selection.Confirmed(kEmptyCellsQuestion);
}

TStatement CellListing(const TEntrySelection& selection, TCellOrder order) {
  const bool emptyCells = WithEmptyCells(selection, order);
  const bool checkedOut = CheckedOutIncluded(selection);
  QString sql = CellSelect();
  if (!emptyCells) {
    sql += QStringLiteral(" WHERE jb.FaciCode = :FACICODE");
    if (!checkedOut) sql += kNotCheckedOutCell;
  } else {
    sql += QStringLiteral(" WHERE (c.FacilityID  = :FACICODE OR (jb.FaciCode = :FACICODE");
    if (!checkedOut) sql += kNotCheckedOutCell;
    sql += QStringLiteral("))");
    // Without this a checked-out inmate in one of the facility's beds
    // passes through the bed's side of the condition.
    if (!checkedOut)
      sql += QStringLiteral(" AND (BookNo IS NULL OR NameReleas = 0 OR NameReleas IS NULL)");
  }
  if (!selection.AllCells) {
    if (!emptyCells)
      sql += QStringLiteral(" AND jb.CellNo BETWEEN :CELLNO AND :CELLNO2");
    else
      sql += QStringLiteral(" AND ((jb.cellno BETWEEN :CellNo AND :CellNo2) OR ((") +
             ComposedCell(QString(), true) + QStringLiteral(") BETWEEN :CellNo AND :CellNo2))");
  }
  sql += order == TCellOrder::Alpha
             ? QStringLiteral(" ORDER BY Pod, CellMinusBed, LName, FName, MName")
             : QStringLiteral(" ORDER BY Pod, CellNo, LName, FName, MName");
  TStatement statement = WithFacility(sql, selection);
  if (!selection.AllCells)
    statement.Bind(QStringLiteral("CellNo"), selection.CellFrom.trimmed())
        .Bind(QStringLiteral("CellNo2"), selection.CellTo.trimmed());
  return statement;
}

}  // namespace DormCellLists
