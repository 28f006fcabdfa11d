/*
 * Builds the SQL each TChartRows value reads, from a run's selection. Age, race and gender rows
 * get a statement with the facility bound. Every other kind pastes it quoted into text made from
 * shared pieces: a status or charge select, the charge joins with the active-booking and facility
 * filter, a status set, an optional booking window and the most-serious-case condition. Rows
 * chooses between the two builders.
 */
#include "stats/ChartStatements.h"

#include "core/RegionalFormats.h"
#include "data/KsSQLText.h"

namespace {

using KsSQLText::QuotedStr;

// The day the suite stores times of day on; the dialog's time texts follow it.
const QString kZeroDate = QStringLiteral("12/30/1899 ");

// The statuses counted as felonies, each test on c.STATUS. It starts with a space so it can follow
// " AND" directly.
const QString kFelonies = QStringLiteral(
    " (c.STATUS = 'FVOP' OR c.STATUS = 'PSIF' OR c.STATUS = 'FA' OR c.STATUS = 'SF' OR "
    "c.STATUS = 'SFYR')");
const QString kMisdemeanors = QStringLiteral(
    " (c.STATUS = 'MVOP' OR c.STATUS = 'PSIM' OR c.STATUS = 'MA' OR c.STATUS = 'SM' OR "
    "c.STATUS = 'SMYR')");

// The code is trimmed and then quoted, so " MAIN " pastes as 'MAIN'.
QString Facility(const TEntrySelection& s) {
  return QuotedStr(s.Facility.Code.trimmed());
}

// Cases of the facility's active bookings with their status.
QString StatusSelect(const TEntrySelection& s) {
  // Active means NAMERELEAS is 0 or NULL. The WHERE ends with the facility, so callers append
  // conditions that start with " AND". DISTINCT(c.STATUS) applies to the whole selected row, not
  // just the status.
  return QStringLiteral(
             "SELECT DISTINCT(c.STATUS),c.BOOKNO,c.STATUSDESC,j.FACILITY FROM JBCASE c "
             "(READUNCOMMITTED) LEFT OUTER JOIN CFGCASST s (READUNCOMMITTED) ON "
             "s.CASE_STATUS_CODE = c.STATUS LEFT OUTER JOIN Jailbook j (READUNCOMMITTED) ON "
             "c.BOOKNO = j.BOOKNO WHERE (j.NAMERELEAS = 0 OR j.NAMERELEAS IS NULL) AND "
             "j.FACICODE = ") +
         Facility(s);
}

// The joins and facility condition after a charge entry's select list.
QString ChargeJoins(const TEntrySelection& s) {
  // Like StatusSelect, this ends on the facility value, so whatever follows must begin with "
  // AND".
  return QStringLiteral(
             " LEFT OUTER JOIN CFGCASST s (READUNCOMMITTED) ON s.CASE_STATUS_CODE = c.STATUS "
             "LEFT OUTER JOIN JBCHARGE ch (READUNCOMMITTED) ON ch.BOOKNO = c.BOOKNO LEFT OUTER "
             "JOIN Jailbook j (READUNCOMMITTED) ON c.BOOKNO = j.BOOKNO WHERE (j.NAMERELEAS = 0 "
             "OR j.NAMERELEAS IS NULL) AND j.FACICODE = ") +
         Facility(s);
}

const QString kChargeSelect = QStringLiteral(
    "SELECT DISTINCT(c.BOOKNO),ch.ACL,s.[LEVEL],c.STATUS, ch.STATUSDESC,ch.GROUPID,j.FACILITY "
    "FROM JBCASE c");

QString ChargeSelect(const TEntrySelection& s) {
  return kChargeSelect + QStringLiteral(" (READUNCOMMITTED)") + ChargeJoins(s);
}

// arg fills every %1, so AGE gives "...GROUP BY AGE,BOOKNO ORDER BY AGE". The column comes only
// from the fixed names in Rows.
TStatement Demographic(const QString& column, const TEntrySelection& s) {
  TStatement statement{QStringLiteral("SELECT BOOKNO,%1 FROM JAILBOOK (READUNCOMMITTED) WHERE "
                                      "FACICODE = :FACICODE AND (NAMERELEAS = 0 OR NAMERELEAS IS "
                                      "NULL) GROUP BY %1,BOOKNO ORDER BY %1")
                           .arg(column)};
  statement.Bind(QStringLiteral("FACICODE"), s.Facility.Code.trimmed());
  return statement;
}

// Reads charge rows of one level ('F' or 'M') booked within the window, limited to each booking's
// most serious case and ordered by group. The level is pasted as given, and only those fixed
// literals are passed.
QString Inactive(const QString& level, const TEntrySelection& s) {
  using namespace ChartStatements;
  return QStringLiteral(
             "SELECT DISTINCT(c.STATUS),c.BOOKNO,c.STATUSDESC,j.FACILITY, "
             "s.[LEVEL],ch.GROUPID,ch.ACL FROM JBCASE c (READUNCOMMITTED)") +
         ChargeJoins(s) + QStringLiteral(" AND") + BookingWindow(QStringLiteral("j"), s) +
         QStringLiteral(" AND ch.ACL = '%1'").arg(level) + MostSeriousCase() +
         QStringLiteral(" ORDER BY ch.GROUPID");
}

QString Sql(TChartRows rows, const TEntrySelection& s) {
  using namespace ChartStatements;
  // Both pieces are built up front even for kinds that don't use the window. Each begins with a
  // space, and MostSeriousCase with " AND", so they join without extra separators.
  const QString l = MostSeriousCase();
  const QString w = BookingWindow(QStringLiteral("j"), s);
  switch (rows) {
    case TChartRows::crAge:
    case TChartRows::crRace:
    case TChartRows::crGender:
      // Rows handles these kinds before Sql, so they only fall through to the empty text below.
      break;
    case TChartRows::crFeloniesAll:
      return StatusSelect(s) + QStringLiteral(" AND") + kFelonies + QStringLiteral(" ") + l;
    case TChartRows::crFeloniesByDate:
      return StatusSelect(s) + QStringLiteral(" AND") + kFelonies + QStringLiteral(" AND") + w + l;
    // Pretrial kinds need a first appearance and only three of the felony statuses, with no date
    // window; the misdemeanor kind mirrors this.
    case TChartRows::crFeloniesPretrial:
      return StatusSelect(s) +
             QStringLiteral(
                 " AND c.FIRSTAPPEARANCEDONE = 1 AND (c.STATUS = 'FVOP' OR "
                 "c.STATUS = 'PSIF' OR c.STATUS = 'FA') ") +
             l;
    case TChartRows::crMisdemeanorsAll:
      return StatusSelect(s) + QStringLiteral(" AND ") + kMisdemeanors + QStringLiteral(" ") + l;
    case TChartRows::crMisdemeanorsByDate:
      return StatusSelect(s) + QStringLiteral(" AND ") + kMisdemeanors + QStringLiteral(" AND") +
             w + l;
    case TChartRows::crMisdemeanorsPretrial:
      return StatusSelect(s) +
             QStringLiteral(
                 " AND c.FIRSTAPPEARANCEDONE = 1 AND (c.STATUS = 'MVOP' OR "
                 "c.STATUS = 'PSIM' OR c.STATUS = 'MA') ") +
             l;
    // Custody counts charges with a non-empty ACL booked in the window, ordered by the charge
    // status text.
    case TChartRows::crCustodyByDate:
      return QStringLiteral(
                 "SELECT DISTINCT(c.BOOKNO),ch.ACL,s.[LEVEL],c.STATUS, ch.STATUSDESC,j.FACILITY "
                 "FROM JBCASE c (READUNCOMMITTED)") +
             ChargeJoins(s) + QStringLiteral(" AND") + w + QStringLiteral(" AND ch.ACL <> '' ") +
             l + QStringLiteral(" ORDER BY ch.STATUSDESC");
    case TChartRows::crOffensesAll:
      return QStringLiteral(
                 "SELECT DISTINCT(c.BOOKNO),ch.ACL,s.[LEVEL],c.STATUS, ch.GROUPID,j.FACILITY FROM "
                 "JBCASE c (READUNCOMMITTED)") +
             ChargeJoins(s) + QStringLiteral(" AND  ch.ACL <> '' ") + l +
             QStringLiteral(" ORDER BY ch.ACL");
    case TChartRows::crOffensesPretrial:
      return ChargeSelect(s) +
             QStringLiteral(
                 " AND c.FIRSTAPPEARANCEDONE = 1 AND ch.ACL <> '' AND "
                 "ch.STATUSDESC = 'PENDING' ") +
             l + QStringLiteral(" ORDER BY ch.ACL");
    case TChartRows::crFelonyOffensesPretrial:
      return ChargeSelect(s) +
             QStringLiteral(
                 " AND c.FIRSTAPPEARANCEDONE = 1 AND ch.ACL = 'F' AND "
                 "ch.STATUSDESC = 'PENDING' ") +
             l + QStringLiteral(" ORDER BY ch.GROUPID");
    case TChartRows::crFelonyOffensesAll:
      return kChargeSelect + ChargeJoins(s) + QStringLiteral(" AND  ch.ACL = 'F' ") + l +
             QStringLiteral(" ORDER BY ch.GROUPID");
    case TChartRows::crMisdemeanorOffensesAll:
      return QStringLiteral(
                 "SELECT DISTINCT(c.BOOKNO),ch.ACL,s.[LEVEL],c.STATUS, "
                 "c.STATUSDESC,ch.GROUPID,j.FACILITY FROM JBCASE c") +
             ChargeJoins(s) + QStringLiteral(" AND  ch.ACL = 'M' ") + l +
             QStringLiteral(" ORDER BY ch.GROUPID");
    case TChartRows::crMisdemeanorOffensesPretrial:
      return ChargeSelect(s) +
             QStringLiteral(
                 " AND  c.FIRSTAPPEARANCEDONE = 1 AND ch.ACL = 'M' AND "
                 "ch.STATUSDESC = 'PENDING' ") +
             l + QStringLiteral(" ORDER BY ch.GROUPID");
    case TChartRows::crFeloniesReleasedByDate:
      return Inactive(QStringLiteral("F"), s);
    case TChartRows::crMisdemeanorsReleasedByDate:
      return Inactive(QStringLiteral("M"), s);
  }
  // A value outside the enumerators gives empty SQL.
  return {};
}

}  // namespace

namespace ChartStatements {

// With alias j the window reads " ((j.BOOKDATE > 'D1' AND j.BOOKDATE < 'D2') OR (j.BOOKDATE = 'D1'
// AND j.BOOKTIME >= '12/30/1899 T1') OR (j.BOOKDATE = 'D2' AND j.BOOKTIME <= '12/30/1899 T2'))".
// An invalid date pastes as empty quotes, and an invalid time as the day alone. The default
// closing ends both the last group and the outer one.
QString BookingWindow(const QString& alias, const TEntrySelection& s, const QString& closing) {
  const QString a = alias + QLatin1Char('.');
  const QString d1 = QuotedStr(s.DateFrom.isValid() ? DateToStr(s.DateFrom) : QString());
  const QString d2 = QuotedStr(s.DateTo.isValid() ? DateToStr(s.DateTo) : QString());
  const QString t1 =
      QuotedStr(kZeroDate + (s.TimeFrom.isValid() ? TimeToStr(s.TimeFrom) : QString()));
  const QString t2 = QuotedStr(kZeroDate + (s.TimeTo.isValid() ? TimeToStr(s.TimeTo) : QString()));
  // The connector comes from the selection's SameDay, so a one-day selection switches it to AND.
  const QString connector = s.SameDay() ? QStringLiteral("AND") : QStringLiteral("OR");
  return QStringLiteral(" ((%1BOOKDATE > %2 AND %1BOOKDATE < %3)").arg(a, d1, d2) +
         QStringLiteral(" OR (%1BOOKDATE = %2 AND %1BOOKTIME >= %3)").arg(a, d1, t1) +
         QStringLiteral(" %1 (%2BOOKDATE = %3 AND %2BOOKTIME <= %4").arg(connector, a, d2, t2) +
         closing;
}

// A correlated subquery on c.BOOKNO, so every caller must alias JBCASE as c and CFGCASST as s.
QString MostSeriousCase() {
  return QStringLiteral(
      " AND s.[LEVEL] IN (SELECT MIN(CFGCASST.[LEVEL]) FROM JBCASE (READUNCOMMITTED) LEFT OUTER "
      "JOIN CFGCASST (READUNCOMMITTED) ON JBCASE.STATUS = CFGCASST.CASE_STATUS_CODE WHERE "
      "JBCASE.BOOKNO = c.BOOKNO)");
}

// The demographic kinds get bound statements; every other kind gets Sql's text with no bindings.
TStatement Rows(TChartRows rows, const TEntrySelection& s) {
  switch (rows) {
    case TChartRows::crAge:
      return Demographic(QStringLiteral("AGE"), s);
    case TChartRows::crRace:
      return Demographic(QStringLiteral("RACE"), s);
    case TChartRows::crGender:
      return Demographic(QStringLiteral("SEX"), s);
    default:
      break;
  }
  return TStatement{Sql(rows, s)};
}

}  // namespace ChartStatements
