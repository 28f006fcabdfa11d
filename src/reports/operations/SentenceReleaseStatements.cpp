/*
 * Builds the SQL text and bound values for the sentence, release, media, adjustment and
 * reclassification lists. Facility codes are either bound as :FACICODE or inlined through
 * QuotedStr. Date windows are built in two ways. StampedBetween joins the day and time columns on
 * the server and compares them with the selection's SqlRange bounds, abandoning the run if those
 * bounds fail. StrictWindow writes day and time literals, with the edge days tested against the
 * dialog's times. History column lists come from JailLogStatements, optionally prefixed with a
 * table alias.
 */
#include "reports/operations/SentenceReleaseStatements.h"

#include "data/KsSQLText.h"
#include "data/utJailDateTimeLib.h"
#include "reports/framework/run/EntrySelection.h"
#include "reports/framework/run/ReportRun.h"
#include "reports/operations/JailLogStatements.h"

#include <QDateTime>

namespace SentenceReleaseStatements {

using KsSQLText::QuotedStr;

namespace {

using JailLogStatements::DayText;
using JailLogStatements::TimeText;

// Times of day are stored on 30 December 1899; the dialog's times are
// compared on that day.
const QString kZeroDate = QStringLiteral("12/30/1899 ");

// On one day, AND makes a row satisfy both edge tests, after TimeFrom and before TimeTo. Across
// several days, OR accepts the first day after TimeFrom or the last day before TimeTo. Days in
// between are covered by the separate day clause.
QString Connector(const TEntrySelection& selection) {
  return selection.SameDay() ? QStringLiteral("AND") : QStringLiteral("OR");
}

// Trims the code and then quotes it for inlining.
QString Facility(const TEntrySelection& selection) {
  return QuotedStr(selection.Facility.Code.trimmed());
}

// The window bounds of GetSQLTimeStamp; the user has been told about a bad
// bound and the statement could only fail.
void SqlRange(const TEntrySelection& selection, QString& start, QString& end) {
  if (!selection.SqlRange(start, end)) throw EReportRunAbandoned();
}

// `alias` includes its dot ("JB.", "A.") or is empty. For JB. with BOOKDATE and BOOKTIME, it
// yields dbo.JustTheDate(JB.BOOKDATE) + dbo.JustTheTime(JB.BOOKTIME) BETWEEN start AND end,
// inclusive at both ends. SqlRange runs at every call.
QString StampedBetween(const QString& alias, const QString& day, const QString& time,
                       const TEntrySelection& selection) {
  QString start, end;
  SqlRange(selection, start, end);
  return QStringLiteral("(dbo.JustTheDate(%1%2) + dbo.JustTheTime(%1%3) BETWEEN ")
             .arg(alias, day, time) +
         start + QStringLiteral(" AND ") + end + QStringLiteral(")");
}

// Midnight in UTC, so no local offset moves the bound onto another day.
QDateTime DayValue(const QDate& day) {
  return QDateTime(day, QTime(0, 0), Qt::UTC);
}

// An invalid time becomes midnight before SuiteTimeOfDay turns it into the stored time-of-day
// form.
QDateTime TimeValue(const QTime& time) {
  return SuiteTimeOfDay(time.isValid() ? time : QTime(0, 0));
}

// Starts with a comma to follow the history column list and ends with a space so WHERE can follow.
// The left joins keep a released booking that has no case or charge, with those columns NULL.
// Charges are matched on case, booking and ECSOID.
const QString kReleasedCases = QStringLiteral(
    ", B.CASENO, B.COURTCASENUM, B.CASESTARTTIME, B.CASEENDTIME, C.FCICCODEV, C.FSDESC, "
    "C.BONDCHARGEAMOUNT, C.CHARGENO FROM JBHISTO A (READUNCOMMITTED) LEFT OUTER JOIN (SELECT "
    "BOOKNO, ECSOID, CASENO, COURTCASENUM, CASESTARTTIME, CASEENDTIME FROM JBCASE "
    "(READUNCOMMITTED)) B ON A.BOOKNO = B.BOOKNO LEFT OUTER JOIN (SELECT BOOKNO, ECSOID, CASENO, "
    "CHARGENO, FCICCODEV, FSDESC, BONDCHARGEAMOUNT FROM JBCHARGE (READUNCOMMITTED)) C ON "
    "C.CASENO = B.CASENO AND C.BOOKNO = A.BOOKNO AND C.ECSOID = A.ECSOID ");

}  // namespace

// Every '[' gets the alias and a dot in front, so "[BOOKNO]" with alias A becomes "A.[BOOKNO]". An
// empty alias returns the list unchanged.
QString HistoryColumns(const QString& alias) {
  QString columns = JailLogStatements::BookingColumnList();
  return alias.isEmpty() ? columns
                         : columns.replace(QLatin1Char('['), alias + QStringLiteral(".["));
}

// With betweenDays, the day test is an inclusive BETWEEN. Without it, only days strictly between
// the bounds match, and the first and last days pass only through their time tests. Times are
// prefixed with the 1899 date so that they compare with stored times of day.
QString StrictWindow(const TEntrySelection& s, const QString& day, const QString& time,
                     bool betweenDays) {
  const QString d1 = QuotedStr(DayText(s.DateFrom));
  const QString d2 = QuotedStr(DayText(s.DateTo));
  const QString t1 = QuotedStr(kZeroDate + TimeText(s.TimeFrom));
  const QString t2 = QuotedStr(kZeroDate + TimeText(s.TimeTo));
  const QString days = betweenDays ? QStringLiteral("(%1 BETWEEN %2 AND %3)").arg(day, d1, d2)
                                   : QStringLiteral("(%1 > %2 AND %1 < %3)").arg(day, d1, d2);
  return QStringLiteral("(") + days +
         QStringLiteral(" OR (%1 = %2 AND %3 > %4)").arg(day, d1, time, t1) + QStringLiteral(" ") +
         Connector(s) + QStringLiteral(" (%1 = %2 AND %3 < %4))").arg(day, d2, time, t2);
}

// Lists active adult bookings at the facility that have at least one case with a start time. There
// is no date window, and the facility is inlined.
TStatement Sentenced(const TEntrySelection& selection) {
  return {
      QStringLiteral(
          "SELECT JB.BOOKTIME, JB.BOOKDATE, JB.BOOKNO, JB.ECSOID, JB.LNAME, JB.MNAME, "
          "JB.FNAME, JB.TITLE, JB.CLASSCODE, JB.CLASSCODEDESC, JB.CELLNO, JB.FACILITY, "
          "C.CASENO, C.COURTCASENUM, C.COURT, C.COMMENTS, C.BONDLEOAMOUNT, C.BONDJUDGEAMOUNT, "
          "C.CASEDOCFLAG, C.CASEGCGAINTIMEFLAG, C.CASEPARTTIMEFLAG, C.CASEEXTRAGAINTIMEFLAG, "
          "C.CASESTARTTIME, C.CASEENDTIME, C.CASELENGTH, C.CASECREDITFORTIMESERVED, "
          "C.CASETIMEWORKED, C.CASETIMESERVED, C.CASETIMECREDITED, C.CASETIMEREMAINING, "
          "C.CASESCHEDULEIN, C.CASESCHEDULEOUT, C.CASETIMEPERWEEK, CH.FCICCODEV, "
          "CH.FSDESC,CH.BONDCHARGEAMOUNT FROM JAILBOOK JB LEFT OUTER JOIN JBCASE C ON "
          "JB.BOOKNO = C.BOOKNO LEFT OUTER JOIN JBCHARGE CH ON CH.CASENO = C.CASENO AND "
          "CH.BOOKNO = JB.BOOKNO AND CH.ECSOID = JB.ECSOID WHERE  JB.BOOKNO IN (SELECT BOOKNO "
          "FROM JBCASE WHERE CASESTARTTIME IS NOT NULL) AND (JB.NAMERELEAS = 0 OR  "
          "JB.NAMERELEAS IS NULL) AND JB.ADULT = 1 AND JB.FACICODE = ") +
      Facility(selection) +
      QStringLiteral(" ORDER BY JB.LNAME, JB.FNAME, JB.MNAME, JB.BOOKNO, C.CASENO, CH.CHARGENO")};
}

TStatement SentencedDoc(const TEntrySelection& selection) {
  // The released flag is tested for NULL as well: an inmate never released
  // has no flag yet and is as active as one whose flag is 0.
  TStatement statement{
      QStringLiteral(
          "SELECT JB.BOOKNO, JB.ECSOID, JB.CELLKEY, JB.LNAME,JB.FACILITY, JB.FNAME, JB.MNAME, "
          "JB.TITLE, JB.CELLNO, JB.InmateReleaseTime, JB.BOOKDATE, JB.BOOKTIME, C.CASENO, "
          "C.COURT, C.JUDGE, JB.DOC, C.CourtCaseNum, C.CaseStartTime, C.CaseTimeServed,\t\t"
          "C.CaseLength, C.CaseEndTime, C.CaseTimeWorked, C.CaseCreditForTimeServed, "
          "C.CaseTimeCredited, C.CaseTimeRemaining, C.BondLeo, C.BondLeoAuth, C.BondLeoAmount, "
          "C.BondJud, C.BonJudName, C.BondJudgeAmount, C.BondNone, CH.FSDESC, CH.FCICCODEV, "
          "BONDCHARGEAMOUNT FROM JAILBOOK JB LEFT OUTER JOIN (SELECT CASENO, BOOKNO, ECSOID, "
          "COURT, JUDGE, CaseDOCFlag,CourtCaseNum,CaseStartTime,CaseTimeServed,CaseLength,"
          "CaseEndTime, CaseTimeWorked,CaseCreditForTimeServed, CaseTimeCredited, "
          "CaseTimeRemaining, BondLeo, BondLeoAuth, BondLeoAmount, BondJud, BonJudName, "
          "BondJudgeAmount, BondNone FROM JBCASE) C ON JB.BOOKNO = C.BOOKNO LEFT OUTER JOIN "
          "(SELECT CASENO, BOOKNO, ECSOID, FSDESC, FCICCODEV, BONDCHARGEAMOUNT FROM JBCHARGE) CH "
          "ON CH.CASENO = C.CASENO AND CH.BOOKNO = JB.BOOKNO AND JB.ECSOID = CH.ECSOID WHERE "
          "(JB.NAMERELEAS = 0 OR JB.NAMERELEAS IS NULL) AND JB.FACICODE = :FACICODE AND JB.DOC = "
          ":CaseDOCFlag AND ") +
      StampedBetween(QStringLiteral("JB."), QStringLiteral("BOOKDATE"), QStringLiteral("BOOKTIME"),
                     selection) +
      QStringLiteral(" ORDER BY JB.LNAME, JB.FNAME, JB.BOOKNO")};
  // The two names match :FACICODE and :CaseDOCFlag in the text. The flag is bound as true, so only
  // DOC bookings are listed.
  statement.Bind(QStringLiteral("FACICODE"), selection.Facility.Code.trimmed())
      .Bind(QStringLiteral("CaseDOCFlag"), true);
  return statement;
}

// Adults are filtered through StampedBetween. Juveniles use bound day and time values with edge
// tests, in which days strictly between the bounds match outright.
TStatement ReleasedShort(const TEntrySelection& selection, bool juvenile) {
  const QString select = QStringLiteral("SELECT ") + HistoryColumns({}) +
                         QStringLiteral(" FROM JBHISTO (READUNCOMMITTED) ");
  if (!juvenile) {
    TStatement statement{
        select +
        QStringLiteral("WHERE NAMERELEAS = 1 AND FACICODE = :FACICODE AND ADULT = 1 AND ") +
        StampedBetween({}, QStringLiteral("RELDATE"), QStringLiteral("RELTIME"), selection) +
        QStringLiteral(" ORDER BY RELDATE,LNAME,FNAME")};
    statement.Bind(QStringLiteral("FACICODE"), selection.Facility.Code.trimmed());
    return statement;
  }
  TStatement statement{
      select +
      QStringLiteral(
          "WHERE NAMERELEAS = 1 AND FACICODE = :FACICODE AND JUVENILE = 1 AND ((RELDATE > "
          ":RELDATE AND RELDATE < :RELDATE2) OR (RELDATE = :RELDATE AND RELTIME > :RELTIME) ") +
      Connector(selection) +
      QStringLiteral(
          " (RELDATE = :RELDATE2 AND RELTIME < :RELTIME2)) ORDER BY RELDATE,LNAME,FNAME")};
  // Day bounds are bound as UTC midnights, and the times go through TimeValue, so an unset dialog
  // time counts as midnight.
  statement.Bind(QStringLiteral("RELDATE"), DayValue(selection.DateFrom))
      .Bind(QStringLiteral("RELDATE2"), DayValue(selection.DateTo))
      .Bind(QStringLiteral("RELTIME"), TimeValue(selection.TimeFrom))
      .Bind(QStringLiteral("RELTIME2"), TimeValue(selection.TimeTo))
      .Bind(QStringLiteral("FACICODE"), selection.Facility.Code);
  return statement;
}

// Adults are windowed with StampedBetween and ordered by release date and time. Juveniles use
// StrictWindow with strict days and are ordered by name, booking, case and charge.
TStatement ReleasedLong(const TEntrySelection& selection, bool juvenile) {
  const QString select =
      QStringLiteral("SELECT ") + HistoryColumns(QStringLiteral("A")) + kReleasedCases;
  if (!juvenile)
    return {select + QStringLiteral("WHERE A.NAMERELEAS = 1 AND A.FACICODE = ") +
            Facility(selection) + QStringLiteral(" AND A.ADULT = 1 AND ") +
            StampedBetween(QStringLiteral("A."), QStringLiteral("RELDATE"),
                           QStringLiteral("RELTIME"), selection) +
            QStringLiteral(" ORDER BY A.RELDATE,A.RELTIME,A.LNAME,A.FNAME,B.CASENO")};
  return {select + QStringLiteral("WHERE A.NAMERELEAS = 1 AND A.JUVENILE = 1  AND ") +
          StrictWindow(selection, QStringLiteral("A.RELDATE"), QStringLiteral("A.RELTIME"), false) +
          QStringLiteral(" AND A.FACICODE = ") + QuotedStr(selection.Facility.Code) +
          QStringLiteral(" ORDER BY A.LNAME, A.FNAME, A.BOOKNO, B.CASENO, C.CHARGENO")};
}

// Unions current bookings, whose INMATERELEASETIME is renamed RELDATE, with history bookings. Both
// halves are restricted to adult public-record bookings at the facility within the inclusive
// booking window `w`, which is reused for both. Cases, charges and the MNI I_LEO flag are then
// left-joined.
TStatement Media(const TEntrySelection& selection) {
  const QString f = Facility(selection);
  const QString w = QStringLiteral(" AND ") + StrictWindow(selection, QStringLiteral("BOOKDATE"),
                                                           QStringLiteral("BOOKTIME"), true);
  return {
      QStringLiteral(
          "SELECT JB.BOOKNO, JB.ECSOID, JB.LNAME, JB.FNAME, JB.MNAME, JB.TITLE, JB.SEX, "
          "JB.RACE, JB.AGE, JB.DOB, JB.BOOKDATE, JB.BOOKTIME, JB.RELDATE, JB.FACILITY, "
          "JB.JURISDICTION, JB.HOUSENO, JB.STREET, JB.CITY, JB.STATE, JB.ZIP, C.CASENO, "
          "C.AGENCY, C.AGENCYNAME, C.STATUS, C.STATUSDESC, CH.FSN, CH.FCICCODEV, CH.FSDESC, "
          "CH.CHRGDISPO, CH.CHARGENO, M.I_LEO FROM (SELECT FACILITY,LNAME,FNAME,MNAME,TITLE,"
          "SEX,RACE,AGE,DOB, BOOKDATE,BOOKTIME,INMATERELEASETIME AS RELDATE,JURISDICTION,"
          "HOUSENO, STREET, CITY,STATE,ZIP,BOOKNO,ECSOID FROM jailbook (READUNCOMMITTED) WHERE "
          "FACICODE = ") +
      f + QStringLiteral(" AND ADULT = 1 AND PublicRecord = 1") + w +
      QStringLiteral(
          "UNION ALL SELECT FACILITY,LNAME,FNAME,MNAME,TITLE,SEX,RACE,AGE,DOB, "
          "BOOKDATE,BOOKTIME,RELDATE,JURISDICTION,HOUSENO, STREET, CITY,STATE,ZIP,BOOKNO,ECSOID "
          "FROM jbhisto (READUNCOMMITTED) WHERE FACICODE = ") +
      f + QStringLiteral(" AND ADULT = 1 AND PublicRecord = 1") + w +
      QStringLiteral(
          ") JB LEFT OUTER JOIN JBCASE C (READUNCOMMITTED)  ON JB.BOOKNO = C.BOOKNO LEFT "
          "OUTER JOIN JBCHARGE CH (READUNCOMMITTED)ON CH.CASENO = C.CASENO AND CH.BOOKNO = "
          "JB.BOOKNO AND CH.ECSOID = JB.ECSOID LEFT OUTER JOIN MNI.dbo.MNI M (READUNCOMMITTED) "
          "ON M.ECSOID = JB.ECSOID  ORDER BY JB.LNAME, JB.FNAME, JB.MNAME, JB.BOOKNO, "
          "C.CASENO, CH.BOOKNO")};
}

// The comma joins with WHERE equalities act as inner joins, so only active adult bookings that
// have adjustments on a case, and were booked within the strict window, produce rows.
TStatement CaseAdjustments(const TEntrySelection& selection) {
  return {
      QStringLiteral("SELECT ") + HistoryColumns(QStringLiteral("A")) +
      QStringLiteral(
          ", B.CASENO, B.CASESTARTTIME, B.CASEENDTIME, B.CASELENGTH, "
          "B.CASECREDITFORTIMESERVED, B.CASETIMESERVED, B.CASETIMEWORKED, B.CASETIMECREDITED, "
          "B.CASETIMEREMAINING, C.ADJUSTMENTID,  D.ADJUSTERID, D.ADJUSTERNAME, "
          "D.ADJUSTMENTAMOUNT,  D.ADJUSTMENTCOMMENTS, D.ADJUSTMENTKIND, D.ADJUSTMENTTIME  "
          "FROM   JAILBOOK A (READUNCOMMITTED),  JBCASE B (READUNCOMMITTED),  "
          "SENTENCEADJCASELIST C (READUNCOMMITTED),  SENTENCEADJUSTMENTS D (READUNCOMMITTED) "
          "WHERE (A.NAMERELEAS = 0 OR A.NAMERELEAS IS NULL) AND A.FACICODE = ") +
      Facility(selection) + QStringLiteral(" AND A.ADULT = 1 AND ") +
      StrictWindow(selection, QStringLiteral("A.BOOKDATE"), QStringLiteral("A.BOOKTIME"), false) +
      QStringLiteral(
          " AND B.BOOKNO = A.BOOKNO  AND C.BOOKNO = A.BOOKNO AND C.CASENO = B.CASENO  AND "
          "D.BOOKNO = A.BOOKNO AND D.ADJUSTMENTID = C.ADJUSTMENTID  ORDER BY A.LNAME,A.FNAME, "
          "A.BOOKNO, B.CASENO, D.ADJUSTMENTTIME")};
}

TStatement Reclassification(const QString& facility, const QDate& lastReclass) {
  // Every active inmate is due once the interval has passed, including one
  // whose released flag was never set.
  TStatement statement{QStringLiteral(
      "SELECT BOOKNO,ECSOID,LNAME,FNAME,MNAME, TITLE,CELLNO,CLASSCODEDESC,SEX,RACE,AGE,"
      "LASTRECLASSDATE,FACILITY FROM JAILBOOK (READUNCOMMITTED) WHERE FACICODE = :FACICODE AND "
      "(NAMERELEAS = 0 OR NAMERELEAS IS NULL) AND (LASTRECLASSDATE <= :LASTRECLASSDATE OR "
      "LASTRECLASSDATE IS NULL) ORDER BY LASTRECLASSDATE,LNAME,FNAME,MNAME")};
  // The cutoff is bound as midnight UTC, so LASTRECLASSDATE <= cutoff includes inmates reviewed on
  // the cutoff day itself. Ordering by that date feeds the layout's date groups.
  statement.Bind(QStringLiteral("FACICODE"), facility.trimmed())
      .Bind(QStringLiteral("LASTRECLASSDATE"), DayValue(lastReclass));
  return statement;
}

}  // namespace SentenceReleaseStatements
