/*
 * Builds the SQL for the SSN file, the SSN report and the SCAAP export. Each statement reads
 * JAILBOOK and then JBHISTO joined with UNION ALL, both read with READUNCOMMITTED. SsnFile and
 * Scaap bind their values by name, while SsnReport quotes the facility and the date texts into the
 * SQL.
 */
#include "reports/billing/SsnScaapStatements.h"

#include "data/KsSQLText.h"

#include <QDateTime>
#include <QStringList>

namespace SsnScaapStatements {

namespace {

// Dashes and outer spaces are removed, and anything other than exactly nine digits, including
// null, becomes nine zeros. For example, "123-45-6789" gives "123456789" and "12345" gives
// "000000000".
const QString kSsnCase = QStringLiteral(
    "CASE WHEN IsNull(LTrim(RTrim(Replace(SSN,'-',''))),'') NOT LIKE "
    "'[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]' THEN '000000000' ELSE "
    "LTrim(RTrim(Replace(SSN,'-',''))) END AS 'SSN'");

QDateTime Midnight(const QDate& date) {
  // Dates bind at 00:00 UTC, so where BOOKDATE carries a time, a booking later on the end day
  // falls outside the BETWEEN.
  return QDateTime(date, QTime(0, 0), Qt::UTC);
}

}  // namespace

TStatement SsnFile(const QString& facilityCode, const QDate& from, const QDate& to) {
  TStatement statement{
      QStringLiteral("SELECT BOOKNO,LNAME,FNAME,MNAME, FACILITY,BOOKDATE,SEX,DOB, ") + kSsnCase +
      QStringLiteral(", RELDATE,INMATESTATUS,ECSOID FROM jailbook (READUNCOMMITTED) WHERE FACICODE "
                     "= :FACICODE AND BOOKDATE BETWEEN :BOOKDATE AND :BOOKDATE2 UNION ALL SELECT "
                     "BOOKNO,LNAME,FNAME,MNAME,FACILITY,BOOKDATE,SEX,DOB, ") +
      kSsnCase +
      QStringLiteral(", RELDATE,INMATESTATUS,ECSOID FROM jbhisto (READUNCOMMITTED) WHERE FACICODE "
                     "= :FACICODE AND BOOKDATE BETWEEN :BOOKDATE AND :BOOKDATE2 ORDER BY "
                     "BOOKDATE,LNAME,FNAME")};
  // Each name appears in both halves of the union and takes the one bound value in each.
  statement.Bind(QStringLiteral("FACICODE"), facilityCode)
      .Bind(QStringLiteral("BOOKDATE"), Midnight(from))
      .Bind(QStringLiteral("BOOKDATE2"), Midnight(to));
  return statement;
}

TStatement SsnReport(const QString& facilityCode, const QString& fromText, const QString& toText) {
  using KsSQLText::QuotedStr;
  // Each text is quoted as a literal; the dates go in as the dialog's texts, and the database
  // parses them.
  const QString facility = QuotedStr(facilityCode);
  const QString start = QuotedStr(fromText);
  const QString end = QuotedStr(toText);
  // The history half spells the SSN CASE inline, with the same text as kSsnCase.
  return TStatement{
      QStringLiteral("SELECT BOOKNO,ECSOID,LNAME,FNAME,MNAME, TITLE,FACILITY,BOOKDATE,SEX,DOB, ") +
      kSsnCase +
      QStringLiteral(", RELDATE,INMATESTATUS FROM jailbook (READUNCOMMITTED) WHERE FACICODE = ") +
      facility + QStringLiteral(" AND") + QStringLiteral(" BOOKDATE >= ") + start +
      QStringLiteral(" AND BOOKDATE <= ") + end + QStringLiteral(" UNION ALL") +
      QStringLiteral(" SELECT BOOKNO,ECSOID,LNAME,FNAME,MNAME,TITLE,FACILITY,BOOKDATE,SEX,DOB,") +
      QStringLiteral(" CASE") +
      QStringLiteral(" WHEN IsNull(LTrim(RTrim(Replace(SSN,'-',''))),'') NOT LIKE "
                     "'[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]' THEN '000000000'") +
      QStringLiteral(" ELSE LTrim(RTrim(Replace(SSN,'-','')))") + QStringLiteral(" END AS 'SSN',") +
      QStringLiteral(" RELDATE,INMATESTATUS FROM jbhisto (READUNCOMMITTED) WHERE FACICODE = ") +
      facility + QStringLiteral(" AND ") + QStringLiteral(" BOOKDATE >= ") + start +
      QStringLiteral(" AND BOOKDATE <= ") + end + QStringLiteral(" ORDER BY BOOKDATE,LNAME,FNAME")};
}

// Three tests for one alias. Release, or 9999-12-31 while still held, must be more than 3 days
// after the window start. Booking must be more than 3 days before the window end. The stay up to
// release or now must exceed 3 days. Example: booked on the 1st and released on the 3rd gives a
// DATEDIFF of 2, so the booking drops out.
QString FourDayClause(const QString& alias) {
  return QStringLiteral(
             " AND ( DATEDIFF(day, ISNULL(%1.RELDATE,CAST('12-31-9999' as datetime)), "
             ":BOOKDATESTART) < -3 AND DATEDIFF(day, %1.BookDate, :BOOKDATEEND) > 3) AND "
             "(DATEDIFF(day , %1.BookDate, ISNULL(%1.RelDate,getdate())) > 3)")
      .arg(alias);
}

TStatement Scaap(const QString& facilityCode, const QDate& from, const QDate& to, bool fourDays) {
  // Without the four-day answer both clauses are empty strings and join in as blank lines.
  const QString registerClause = fourDays ? FourDayClause(QStringLiteral("j")) : QString();
  const QString historyClause = fourDays ? FourDayClause(QStringLiteral("jh")) : QString();
  // Each half keeps bookings that overlap the window in any of four ways, treating an open booking
  // as running to now. It also requires a CfgState row with the booking's code whose country row
  // exists and is not coded 'US'.
  const QStringList parts{
      QStringLiteral(
          "SELECT j.BOOKNO,j.ECSOID,j.LNAME,j.FNAME,j.MNAME,j.DOB,j.TITLE, j.INS, "
          "dbo.fnks_GetSCAAPCodeFromFBICode(j.InsCountryCode) as INSCOUNTRYCODE "
          ",j.INSNUMBER,j.FBI_ID,j.SID,j.BOOKDATE,j.RELDATE, j.FACILITY FROM JAILBOOK j "
          "(READUNCOMMITTED) WHERE j.FACICODE = :FACICODE  AND (:BOOKDATESTART BETWEEN "
          "j.BookDate AND ISNULL(j.RELDATE, getdate()) OR :BOOKDATEEND BETWEEN j.BookDate AND "
          "ISNULL(j.RELDATE, getdate()) OR j.BookDate BETWEEN :BOOKDATESTART AND :BOOKDATEEND OR "
          "ISNULL(j.RELDATE, getdate()) BETWEEN :BOOKDATESTART AND :BOOKDATEEND) AND "
          "EXISTS(SELECT 1 FROM Cfg..CfgState C1 LEFT JOIN cfg..CfgState C2 ON C1.CountryFKey = "
          "C2.UniqueKey WHERE C1.Code = j.InsCountryCode AND C2.Code <> 'US') "),
      registerClause,
      QStringLiteral(" UNION ALL"),
      QStringLiteral(" SELECT jh.BOOKNO,jh.ECSOID,jh.LNAME,jh.FNAME,jh.MNAME,jh.DOB,"),
      QStringLiteral(" jh.TITLE,jh.INS, dbo.fnks_GetSCAAPCodeFromFBICode(jh.InsCountryCode) as "
                     "INSCOUNTRYCODE, jh.INSNUMBER, jh.FBI_ID,jh.SID,"),
      QStringLiteral(" jh.BOOKDATE,jh.RELDATE,jh.FACILITY"),
      QStringLiteral(" FROM JBHISTO jh (READUNCOMMITTED)"),
      QStringLiteral(" WHERE jh.FACICODE = :FACICODE "),
      QStringLiteral(" AND (:BOOKDATESTART BETWEEN jh.BookDate AND ISNULL(jh.RELDATE, getdate())"),
      QStringLiteral(" OR :BOOKDATEEND BETWEEN jh.BookDate AND ISNULL(jh.RELDATE, getdate())"),
      QStringLiteral(" OR jh.BookDate BETWEEN :BOOKDATESTART AND :BOOKDATEEND"),
      QStringLiteral(" OR ISNULL(jh.RELDATE, getdate()) BETWEEN :BOOKDATESTART AND :BOOKDATEEND)"),
      QStringLiteral(" AND EXISTS(SELECT 1 FROM Cfg..CfgState C1 LEFT JOIN cfg..CfgState C2 ON "
                     "C1.CountryFKey = C2.UniqueKey WHERE C1.Code = jh.InsCountryCode AND C2.Code "
                     "<> 'US') "),
      historyClause,
      QStringLiteral(" ORDER BY LNAME"),
  };
  // The final ORDER BY LNAME sorts the whole union, not just the history half.
  TStatement statement{parts.join(QLatin1Char('\n'))};
  statement.Bind(QStringLiteral("FACICODE"), facilityCode)
      .Bind(QStringLiteral("BOOKDATESTART"), Midnight(from))
      .Bind(QStringLiteral("BOOKDATEEND"), Midnight(to));
  return statement;
}

}  // namespace SsnScaapStatements
