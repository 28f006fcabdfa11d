#include "reports/inmates/RostersByDateStatements.h"

#include "data/KsSQLText.h"
#include "data/utJailDateTimeLib.h"
#include "reports/framework/run/ReportRun.h"
#include "reports/inmates/RostersByNameStatements.h"
#include "reports/operations/JailLogStatements.h"

#include <QStringList>

namespace RostersByDate {

namespace {

QString Lines(const QStringList& lines) {
  return lines.join(QLatin1Char('\n'));
}

bool IncludesCheckedOut(const TEntrySelection& selection) {
  return selection.Confirmed(RostersByName::kCheckedOutQuestion);
}

// " AND (dbo.JustTheDate(d) + dbo.JustTheTime(t) BETWEEN S AND E)", the
// bounds read to the minute, the end's 59th second included.
QString StampedBetween(const QString& date, const QString& time, const TEntrySelection& selection) {
  QString start, end;
  // The user has been told which bound is wrong; the statement could only fail.
  if (!selection.SqlRange(start, end)) throw EReportRunAbandoned();
  return QStringLiteral(" AND (dbo.JustTheDate(%1) + dbo.JustTheTime(%2) BETWEEN ")
             .arg(date, time) +
         start + QStringLiteral(" AND ") + end + QStringLiteral(")");
}

QString QuotedFacility(const TEntrySelection& selection) {
  return KsSQLText::QuotedStr(selection.Facility.Code);
}

// The split window: days strictly between, the first day after the start
// time, the last day before the end time; within one day, strictly between
// the two times.
QString SplitWindow(const TEntrySelection& selection) {
  return QStringLiteral(
             "((BOOKDATE > :BOOKDATE AND BOOKDATE < :BOOKDATE2) OR (BOOKDATE = :BOOKDATE AND "
             "BOOKTIME > :BOOKTIME) ") +
         (selection.SameDay() ? QStringLiteral("AND") : QStringLiteral("OR")) +
         QStringLiteral(" (BOOKDATE = :BOOKDATE2 AND BOOKTIME < :BOOKTIME2))");
}

QDateTime Midnight(const QDate& day) {
  return QDateTime(day, QTime(0, 0), Qt::UTC);
}

TStatement& BindSplitWindow(TStatement& statement, const TEntrySelection& selection) {
  return statement.Bind(QStringLiteral("BOOKDATE"), Midnight(selection.DateFrom))
      .Bind(QStringLiteral("BOOKDATE2"), Midnight(selection.DateTo))
      .Bind(QStringLiteral("BOOKTIME"), SuiteTimeOfDay(selection.TimeFrom))
      .Bind(QStringLiteral("BOOKTIME2"), SuiteTimeOfDay(selection.TimeTo))
      .Bind(QStringLiteral("FACICODE"), selection.Facility.Code);
}

// --- The long book-date roster's blocks ---

const QString kLongColumns = QStringLiteral(
    "SELECT A.BOOKTIME, A.BOOKDATE, A.BOOKNO, A.ECSOID, A.LNAME, A.MNAME, A.FNAME, A.TITLE, "
    "A.CLASSCODE, A.CLASSCODEDESC, A.CELLNO, A.SEX, A.RACE, A.AGE, A.DOB, A.FACILITY, "
    "A.WORKRELTYPE, A.JURISDICTION, A.TRUSTYSTATUS, B.CASENO, B.AGENCYNAME, B.STATUS, B.AGENCY, "
    "B.Seal, B.STATUSDESC, C.FCICCODEV, C.FSN, C.FSDESC, C.CHRGDISPO, C.STATUSDESC AS Expr1, "
    "C.CHARGENO , BONDCHARGEAMOUNT, BondLeo, BondLeoAuth, BondLeoAmount, BondJud, BonJudName, "
    "BondJudgeAmount, BondNone, ");
const QString kLongJoins = QStringLiteral(
    "(SELECT BOOKNO, CASENO, AGENCYNAME, AGENCY, STATUS, STATUSDESC, Seal, BondLeo, BondLeoAuth, "
    "BondLeoAmount, BondJud, BonJudName, BondJudgeAmount, BondNone FROM JBCASE (READUNCOMMITTED)) "
    "B ON A.BOOKNO = B.BOOKNO LEFT OUTER JOIN (SELECT BOOKNO, ECSOID, CASENO, FCICCODEV, FSN, "
    "FSDESC, CHRGDISPO, STATUSDESC, CHARGENO , BONDCHARGEAMOUNT FROM JBCHARGE (READUNCOMMITTED)) "
    "C ON C.CASENO = B.CASENO AND C.BOOKNO = A.BOOKNO AND C.ECSOID = A.ECSOID WHERE 1 = 1 ");

void AddLongBlock(QStringList& lines, bool active, const TEntrySelection& selection) {
  lines << kLongColumns;
  if (active)
    lines << QStringLiteral("1 as IsActiveInmate")
          << QStringLiteral("FROM JAILBOOK A (READUNCOMMITTED) LEFT OUTER JOIN ");
  else
    lines << QStringLiteral("0 as IsActiveInmate")
          << QStringLiteral("FROM JBHISTO A (READUNCOMMITTED) LEFT OUTER JOIN ");
  lines << kLongJoins;
  if (!active)
    lines << QStringLiteral(" AND (A.NAMERELEAS = 1)");
  else if (!IncludesCheckedOut(selection))
    lines << QStringLiteral(" AND (A.NAMERELEAS = 0 OR  A.NAMERELEAS IS NULL)");
  lines << QStringLiteral(" AND (A.FACICODE = ") + QuotedFacility(selection) + QStringLiteral(")") +
               StampedBetween(QStringLiteral("A.BOOKDATE"), QStringLiteral("A.BOOKTIME"),
                              selection);
}

QString ArrestedBetween(const TEntrySelection& selection) {
  return QStringLiteral(" AND (A.FACICODE = ") + QuotedFacility(selection) + QStringLiteral(")") +
         StampedBetween(QStringLiteral("B.ARR_DATE"), QStringLiteral("B.ARR_TIME"), selection);
}

QString BookingTable(bool active) {
  return active ? QStringLiteral(" FROM JAILBOOK A (READUNCOMMITTED) LEFT OUTER JOIN ")
                : QStringLiteral(" FROM JBHISTO A (READUNCOMMITTED) LEFT OUTER JOIN ");
}

QString Released(bool active) {
  return active ? QStringLiteral(" (A.NAMERELEAS = 0 OR  A.NAMERELEAS IS NULL)")
                : QStringLiteral(" (A.NAMERELEAS = 1)");
}

}  // namespace

TStatement ActiveShort(const TEntrySelection& selection) {
  QStringList lines = {
      QStringLiteral("SELECT ") + JailLogStatements::BookingColumnList() +
      QStringLiteral(" FROM JAILBOOK (READUNCOMMITTED) WHERE FACICODE = :FACICODE")};
  if (!IncludesCheckedOut(selection)) lines << QStringLiteral(" AND NAMERELEAS = 0 ");
  lines << StampedBetween(QStringLiteral("BOOKDATE"), QStringLiteral("BOOKTIME"), selection) +
               QStringLiteral(" ORDER BY BOOKDATE,LNAME,FNAME");
  return TStatement{Lines(lines)}.Bind(QStringLiteral("FACICODE"), selection.Facility.Code);
}

TStatement InactiveShort(const TEntrySelection& selection) {
  TStatement statement{
      QStringLiteral("SELECT BOOKNO,ECSOID,LNAME,FNAME,MNAME,TITLE,FACILITY,SEX,AGE, BOOKDATE,"
                     "BOOKTIME,CLASSCODEDESC,CELLNO,RACE,RELDATE FROM JBHISTO (READUNCOMMITTED) "
                     "WHERE NAMERELEAS = :NAMERELEAS AND FACICODE = :FACICODE AND ") +
      SplitWindow(selection) + QStringLiteral(" ORDER BY BOOKDATE,BOOKTIME,LNAME,FNAME")};
  BindSplitWindow(statement, selection).Bind(QStringLiteral("NAMERELEAS"), true);
  return statement;
}

TStatement BothShort(const TEntrySelection& selection) {
  const QString where = QStringLiteral("WHERE FACICODE = :FACICODE AND ") + SplitWindow(selection);
  const QString columns = QStringLiteral(
      "SELECT BOOKNO, BOOKDATE, BOOKTIME, ECSOID, LNAME, FNAME, MNAME, SEX ,CELLNO, "
      "CLASSCODEDESC, RACE, AGE, TITLE, FACILITY, %1, %2 as IsActiveInmate");
  QStringList lines = {columns.arg(QStringLiteral("Null as RelDate"), QStringLiteral("1")) +
                       QStringLiteral(" From VedaVavi (READUNCOMMITTED) ") + where};
  if (!IncludesCheckedOut(selection)) lines << QStringLiteral(" AND NAMERELEAS = 0");
  lines << QStringLiteral("Union")
        << columns.arg(QStringLiteral("RelDate"), QStringLiteral("0")) +
               QStringLiteral(" From jbhisto (READUNCOMMITTED) ") + where
        << QStringLiteral(" And NAMERELEAS = 1")
        << QStringLiteral(" ORDER BY BOOKDATE,BOOKTIME,LNAME,FNAME");
  TStatement statement{Lines(lines)};
  BindSplitWindow(statement, selection);
  return statement;
}

TStatement BookDateLong(TPopulation population, const TEntrySelection& selection) {
  QStringList lines;
  if (population != TPopulation::Inactive) AddLongBlock(lines, true, selection);
  if (population == TPopulation::Both) lines << QStringLiteral("UNION");
  if (population != TPopulation::Active) AddLongBlock(lines, false, selection);
  lines << QStringLiteral(
      "ORDER BY A.BOOKDATE, A.LNAME, A.FNAME, A.BOOKNO, A.ECSOID, B.CASENO, C.CHARGENO");
  return {Lines(lines)};
}

TStatement ArrestDateShort(bool active, const TEntrySelection& selection) {
  return {
      Lines({QStringLiteral("SELECT  distinct A.BOOKTIME, A.BOOKDATE, A.BOOKNO, A.ECSOID, A.LNAME, "
                            "A.MNAME, A.RELDATE, A.FNAME, A.TITLE, A.CLASSCODE, A.CLASSCODEDESC, "
                            "A.CELLNO, A.SEX, A.RACE, A.AGE, A.DOB, A.FACILITY,  B.ARR_DATE"),
             BookingTable(active),
             QStringLiteral("  JBCase B (READUNCOMMITTED) on B.Agency = ") +
                 QuotedFacility(selection) + QStringLiteral(" and B.BookNo = A.BookNo  Where"),
             Released(active),
             ArrestedBetween(selection) +
                 QStringLiteral(" ORDER BY B.ARR_DATE, A.LNAME, A.FNAME, A.MNAME")})};
}

TStatement ArrestDateLong(bool active, const TEntrySelection& selection) {
  return {Lines(
      {QStringLiteral(
           "SELECT     A.BOOKTIME, A.BOOKDATE, A.BOOKNO, A.ECSOID, A.LNAME, A.MNAME, A.FNAME, "
           "A.TITLE, A.CLASSCODE, A.CLASSCODEDESC, A.CELLNO, A.SEX, A.RACE, A.AGE, A.DOB, "
           "A.FACILITY, A.RELDATE, A.WORKRELTYPE, A.JURISDICTION, A.TRUSTYSTATUS, B.CASENO, "
           "B.AGENCYNAME, B.STATUS, B.AGENCY, B.STATUSDESC, C.FCICCODEV, C.FSN, C.FSDESC,  "
           "C.CHRGDISPO, C.STATUSDESC AS Expr1, C.CHARGENO , BONDCHARGEAMOUNT, B.Arr_Date, "
           "B.Arr_Time, B.Seal,  BondLeo, BondLeoAuth, BondLeoAmount, BondJud, BonJudName, "
           "BondJudgeAmount, BondNone "),
       BookingTable(active),
       QStringLiteral(
           " (SELECT BOOKNO, CASENO, AGENCYNAME, AGENCY, STATUS, STATUSDESC, ARR_Date,Arr_Time,  "
           "BondLeo, BondLeoAuth, BondLeoAmount, BondJud, BonJudName, BondJudgeAmount, BondNone, "
           "Seal   FROM JBCASE (READUNCOMMITTED)) B ON A.BOOKNO = B.BOOKNO LEFT OUTER JOIN  "
           "(SELECT BOOKNO, ECSOID, CASENO, FCICCODEV, FSN, FSDESC, CHRGDISPO, STATUSDESC, "
           "CHARGENO , BONDCHARGEAMOUNT  FROM JBCHARGE (READUNCOMMITTED)) C ON C.CASENO = "
           "B.CASENO AND C.BOOKNO = A.BOOKNO AND C.ECSOID = A.ECSOID WHERE "),
       Released(active),
       ArrestedBetween(selection) +
           QStringLiteral(" ORDER BY B.ARR_DATE,A.LNAME, A.FNAME, A.BOOKNO, A.ECSOID, B.CASENO, "
                          "C.CHARGENO")})};
}

}  // namespace RostersByDate
