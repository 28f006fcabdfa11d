/*
 * Builds the SQL texts of the charges reports by joining strings. The module statements take a
 * column list, the booking table (JAILBOOK active, JBHISTO released), offence-specific joins and
 * filters, a release filter, a date range on booking or arrest moments, the facility, a case-level
 * filter and a name order. Domestic violence compares booking date and time with its own clauses.
 * The warrant list joins the arrest database and has no range. The probation list filters on
 * charge code prefixes. Values from the user reach the SQL through QuotedStr.
 */
#include "reports/operations/ChargesStatements.h"

#include "data/KsSQLText.h"
#include "reports/framework/run/ReportRun.h"
#include "reports/operations/JailLogStatements.h"

#include <QStringList>

namespace ChargesStatements {

namespace {

using KsSQLText::QuotedStr;

QString Lines(const QStringList& lines) {
  return lines.join(QLatin1Char('\n'));
}

// The %1 slot takes the felony's case bond total column, with its trailing comma, or nothing for
// the other offences.
const QString kModuleColumns = QStringLiteral(
    "SELECT  A.[BOOKNO], A.[ECSOID], A.[CELLKEY], A.[OBTS], A.[OTHER], A.[LNAME], A.[FNAME], "
    "A.[MNAME], A.[TITLE], A.[DOB], A.[RACE], A.[SEX], A.[AGE], A.[HISPANIC], A.[FACICODE], "
    "A.[FACILITY], A.[BOOKDATE], A.[BOOKTIME],A.[RELDATE], A.[MAILINGADDRESS], "
    "A.[PHYSICALADDRESS], A.[HOUSENO], A.[QUAD], A.[CITY], A.[STATE], A.[ZIP],  A.[STREET], "
    "A.[OTHERCOUNTY], A.[COUNTYNAME],  B.COURT, B.ARR_DATE, B.ARR_TIME, B.CASENO, B.SENTEND, "
    "B.CANCEL, B.ACTIVE,  B.BONDJUD, B.BONJUDNAME,B.BONDJUDGEAMOUNT, B.BONDLEO, B.BONDLEOAUTH, "
    "B.BONDLEOAMOUNT, B.BONDNONE,%1 C.ACL, C.DV, C.COUNTS, C.FCICCODEV, C.FSN, C.FSDESC,  "
    "C.CHRGDISPO, C.STATUSDESC AS Expr1, C.CHARGENO, C.BONDCHARGEAMOUNT ");

// The derived tables of the misdemeanor, DUI, domestic-violence and
// probation statements.
const QString kDerivedTables = QStringLiteral(
    "(SELECT BOOKNO, SENTEND, ARR_DATE, ARR_TIME,  CASENO, COURT, CANCEL, ACTIVE, UNIQUEKEY, "
    "BONDJUD, BONJUDNAME,BONDJUDGEAMOUNT,BONDLEO, BONDLEOAUTH, BONDLEOAMOUNT, BONDNONE FROM "
    "JBCASE (READUNCOMMITTED)) B ON A.BOOKNO = B.BOOKNO LEFT OUTER JOIN  (SELECT ACL, DV, BOOKNO, "
    "COUNTS, ECSOID, CASENO, FCICCODEV, FSN, FSDESC, CHRGDISPO, STATUSDESC, CHARGENO, "
    "BONDCHARGEAMOUNT   FROM  JBCHARGE (READUNCOMMITTED)) C ON C.CASENO = B.CASENO AND C.BOOKNO "
    "= A.BOOKNO AND C.ECSOID = A.ECSOID");

// One booking's rows stay together under a name two bookings share.
const QString kOrderByName =
    QStringLiteral(" ORDER BY A.LNAME, A.FNAME, A.BOOKNO, B.CASENO, C.CHARGENO");

// Opens a parenthesis that Range closes. The moment compared is the date part plus the time part,
// of the arrest when byArrest and of the booking otherwise.
QString RangeColumn(bool byArrest) {
  return byArrest ? QStringLiteral(
                        " AND (dbo.JustTheDate(B.ARR_DATE) + dbo.JustTheTime(B.ARR_TIME) BETWEEN ")
                  : QStringLiteral(
                        " AND (dbo.JustTheDate(A.BOOKDATE) + dbo.JustTheTime(A.BOOKTIME) BETWEEN ");
}

// SqlRange fills both bounds. If it fails, the run is abandoned by exception before any statement
// is opened. The result reads "<start> AND <end>)".
QString Range(const TEntrySelection& selection) {
  QString start, end;
  // The user has been told which bound is wrong; the statement could only fail.
  if (!selection.SqlRange(start, end)) throw EReportRunAbandoned();
  return start + QStringLiteral(" AND ") + end + QStringLiteral(")");
}

QString Facility(const TEntrySelection& selection) {
  return QuotedStr(selection.Facility.Code);
}

// Keeps only cases with at least one charge whose ACL equals `flag`. For flag "F" the subquery
// ends "CH.ACL = 'F')".
QString CaseWithLevel(const QString& flag) {
  return QStringLiteral(" AND B.UNIQUEKEY IN") +
         QStringLiteral(" (SELECT C.UNIQUEKEY FROM JBCASE C, JBCHARGE CH") +
         QStringLiteral(" WHERE C.BOOKNO = CH.BOOKNO AND C.CASENO = CH.CASENO") +
         QStringLiteral(" AND CH.ACL = ") + QuotedStr(flag) + QStringLiteral(")");
}

// Used by the domestic-violence and probation statements. This list selects neither RELDATE nor
// QUAD, which is why those layouts use SENTEND and turn Quadrant off. The text ends with the
// booking table joined to the derived case and charge tables.
QString DvAndProbationColumns(const QString& table) {
  return QStringLiteral(
             "SELECT  A.[BOOKNO], A.[ECSOID], A.[CELLKEY], A.[OBTS], A.[OTHER], A.[LNAME],"
             "A.[FNAME], A.[MNAME], A.[TITLE], A.[DOB], A.[RACE], A.[SEX], A.[AGE],A.[HISPANIC], "
             "A.[FACICODE], A.[FACILITY], A.[BOOKDATE], A.[BOOKTIME],A.[MAILINGADDRESS], "
             "A.[PHYSICALADDRESS], A.[HOUSENO], A.[CITY], A.[STATE], A.[ZIP], A.[STREET], "
             "A.[OTHERCOUNTY], A.[COUNTYNAME],  B.COURT, B.ARR_DATE, B.ARR_TIME, B.CASENO, "
             "B.SENTEND, B.CANCEL, B.ACTIVE,  B.BONDJUD, B.BONJUDNAME,B.BONDJUDGEAMOUNT, "
             "B.BONDLEO, B.BONDLEOAUTH, B.BONDLEOAMOUNT, B.BONDNONE, C.ACL, C.DV, C.COUNTS, "
             "C.FCICCODEV, C.FSN, C.FSDESC,  C.CHRGDISPO, C.STATUSDESC AS Expr1, C.CHARGENO, "
             "C.BONDCHARGEAMOUNT  FROM  ") +
         table + QStringLiteral(" A (READUNCOMMITTED) LEFT OUTER JOIN  ") + kDerivedTables;
}

}  // namespace

TStatement ModuleCharges(const TChargeRun& run, const TEntrySelection& selection) {
  const bool felony = run.Offence == TOffence::Felony;
  QStringList lines;
  lines << kModuleColumns.arg(felony ? QStringLiteral(" B.BondAmount AS CaseBondTotalAmount,")
                                     : QString());
  lines << (run.Active ? QStringLiteral(" FROM JAILBOOK A (READUNCOMMITTED) LEFT OUTER JOIN ")
                       : QStringLiteral(" FROM JBHISTO A (READUNCOMMITTED) LEFT OUTER JOIN "));
  // Felony joins JBCASE and JBCHARGE directly and adds ADULT = 1 only when juveniles were
  // declined. Misdemeanor and DUI always require ADULT = 1. DUI also requires "DUI" in the charge
  // description or code.
  switch (run.Offence) {
    case TOffence::Felony:
      lines << QStringLiteral(
                   " JBCASE B (READUNCOMMITTED) ON A.BOOKNO = B.BOOKNO LEFT OUTER JOIN JBCHARGE C "
                   "(READUNCOMMITTED) ON C.CASENO = B.CASENO AND C.BOOKNO = A.BOOKNO AND C.ECSOID "
                   "= A.ECSOID  Where")
            << (run.Active ? QStringLiteral(" (A.NAMERELEAS = 0 OR  A.NAMERELEAS IS NULL)")
                           : QStringLiteral(" (A.NAMERELEAS = 1)"))
            << (run.Juveniles ? QString() : QStringLiteral(" And A.ADULT = 1 "));
      break;
    case TOffence::Misdemeanor:
      lines << QStringLiteral(" ") + kDerivedTables + QStringLiteral("  Where A.ADULT = 1")
            << (run.Active ? QStringLiteral(" AND (A.NAMERELEAS = 0 OR  A.NAMERELEAS IS NULL)")
                           : QStringLiteral(" AND(A.NAMERELEAS = 1)"));
      break;
    case TOffence::Dui:
      lines << QStringLiteral(" ") + kDerivedTables +
                   QStringLiteral(
                       " WHERE A.ADULT = 1  AND (C.FSDESC LIKE '%DUI%' OR C.FCICCODEV LIKE "
                       "'%DUI%')")
            << (run.Active ? QStringLiteral(" AND (A.NAMERELEAS = 0 OR A.NAMERELEAS IS NULL)")
                           : QStringLiteral(" AND (A.NAMERELEAS = 1) "));
      break;
  }
  // The range, then the facility, then the level filter (all offences except DUI), then the name
  // order.
  lines << RangeColumn(run.ByArrest);
  lines << Range(selection) + QStringLiteral(" AND A.FACICODE = ") + Facility(selection) +
               (run.Offence == TOffence::Dui ? QString() : CaseWithLevel(run.LevelFlag)) +
               kOrderByName;
  return {Lines(lines)};
}

// Bounds are exclusive. A booking counts if its date lies strictly between the two days, or on the
// first day after t1, or on the last day before t2. On a single day the last two tests are joined
// with AND, so both times apply. Because AND binds tighter than OR, a single day 08:00 to 17:00
// keeps date = d1 with time after t1 and date = d2 with time before t2.
TStatement DomesticViolence(bool active, const TEntrySelection& selection) {
  // The dialog's texts, each time of day on the day the suite stores them on.
  const QString d1 = QuotedStr(JailLogStatements::DayText(selection.DateFrom));
  const QString d2 = QuotedStr(JailLogStatements::DayText(selection.DateTo));
  const QString t1 =
      QuotedStr(QStringLiteral("12/30/1899 ") + JailLogStatements::TimeText(selection.TimeFrom));
  const QString t2 =
      QuotedStr(QStringLiteral("12/30/1899 ") + JailLogStatements::TimeText(selection.TimeTo));
  const QString j = selection.SameDay() ? QStringLiteral("AND") : QStringLiteral("OR");
  return {DvAndProbationColumns(active ? QStringLiteral("JAILBOOK") : QStringLiteral("JBHISTO")) +
          QStringLiteral(" WHERE C.DV = 1 ") +
          (active ? QStringLiteral(" AND (A.NAMERELEAS = 0 OR A.NAMERELEAS IS NULL)")
                  : QStringLiteral(" AND A.NAMERELEAS = 1")) +
          QStringLiteral(" AND A.ADULT = 1  AND ((A.BOOKDATE > ") + d1 +
          QStringLiteral(" AND A.BOOKDATE < ") + d2 + QStringLiteral(")") +
          QStringLiteral(" OR (A.BOOKDATE = ") + d1 + QStringLiteral(" AND A.BOOKTIME > ") + t1 +
          QStringLiteral(")") + QStringLiteral(" ") + j + QStringLiteral(" (A.BOOKDATE = ") + d2 +
          QStringLiteral(" AND A.BOOKTIME < ") + t2 + QStringLiteral(")) ") +
          QStringLiteral(" AND A.FACICODE = ") + Facility(selection) + kOrderByName};
}

TStatement Warrants(const TEntrySelection& selection) {
  QString bookingColumns = JailLogStatements::BookingColumnList();
  // Every '[' in the booking column list becomes "A.[", so each bracketed column is qualified by
  // the booking alias.
  bookingColumns.replace(QLatin1Char('['), QStringLiteral("A.["));
  // Only active bookings are listed, with their arrest rows of a type other than 'A', for persons
  // flagged WARACT = 1 in MNI. The comma join to ARREST..ARREST acts as an inner join through the
  // WHERE clause.
  return {
      QStringLiteral("SELECT  ") + bookingColumns +
      QStringLiteral(", B.COURT, B.COURTCASENUM, B.CASENO, B.ARR_DATE, B.ARR_TIME, B.AGENCY, "
                     "B.AGENCYNAME, B.BONDJUD, B.BONJUDNAME, B.BONDJUDGEAMOUNT, B.BONDLEO, "
                     "B.BONDLEOAUTH, B.BONDLEOAMOUNT, B.BONDNONE, B.STATUS, B.STATUSDESC,"
                     " C.WARRANTNO, C.WARSTATUS, C.ARRESTNO, C.SERVEBY, C.ARRESTTYPE, "
                     "dbo.JustTheDate(C.REPORTDATE) as REPORTDATE, dbo.JustTheTime(C.REPORTTIME)as "
                     "REPORTTIME, C.ARROFFNAME, C.ARROFFNO "
                     "FROM         JAILBOOK A (READUNCOMMITTED) LEFT OUTER JOIN"
                     " (SELECT BOOKNO, COURT, COURTCASENUM, CASENO, ARR_DATE, ARR_TIME, AGENCY, "
                     "AGENCYNAME, BONDJUD, BONJUDNAME, BONDJUDGEAMOUNT, BONDLEO, BONDLEOAUTH, "
                     "BONDLEOAMOUNT, BONDNONE, STATUS, STATUSDESC FROM JBCASE (READUNCOMMITTED)) B "
                     "ON A.BOOKNO = B.BOOKNO,  ARREST..ARREST C  WHERE  C.ECSOID = A.ECSOID AND "
                     "C.ARRESTTYPE <> 'A'  AND (A.NAMERELEAS = 0 OR A.NAMERELEAS IS NULL)  AND "
                     "A.FACICODE = ") +
      Facility(selection) +
      QStringLiteral(
          " AND A.ECSOID IN (SELECT ECSOID FROM MNI..MNI (READUNCOMMITTED) WHERE WARACT = "
          "1) ") +
      QStringLiteral(" ORDER BY A.LNAME, A.FNAME, A.BOOKNO, B.CASENO, C.WARRANTNO")};
}

// Active adult bookings at the facility whose charge code starts with either probation-violation
// prefix. No date range is applied.
TStatement ProbationViolations(const TEntrySelection& selection) {
  return {DvAndProbationColumns(QStringLiteral("JAILBOOK")) +
          QStringLiteral(
              " WHERE  C.BOOKNO = A.BOOKNO AND C.CASENO = B.CASENO  AND (C.FCICCODEV LIKE 'PROB "
              "VIOLATION%' OR C.FCICCODEV LIKE 'BAIL-SECURED BOND%')  AND (A.NAMERELEAS = 0 OR "
              "A.NAMERELEAS IS NULL) AND A.ADULT = 1  AND A.FACICODE = ") +
          Facility(selection) + kOrderByName};
}

}  // namespace ChargesStatements
