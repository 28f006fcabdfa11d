/*
 * Builds the statements behind the release, sentence and stay charts. Most release categories
 * share a template over released history rows that Dated completes with the booking range, while
 * TXR has its dates written into the text. The sentence statements join active and history
 * bookings and keep the most serious case per booking. The stay statement counts bookings and days
 * in jail over a range. Dates pass through Midnight, so an invalid selection date raises a
 * conversion error before the statement is returned.
 */
#include "stats/GeneratorStatements.h"

#include "core/Exception.h"
#include "core/RegionalFormats.h"
#include "data/KsSQLText.h"
#include "stats/ChartStatements.h"

namespace {

using KsSQLText::QuotedStr;

// Turns a day into its UTC midnight; an invalid date throws EConvertError.
QDateTime Midnight(const QDate& day) {
  if (!day.isValid()) throw EConvertError(QStringLiteral("'' is not a valid date and time"));
  return QDateTime(day, QTime(0, 0), Qt::UTC);
}

const QString kRange = QStringLiteral(" AND BOOKDATE >= :BOOKDATE AND BOOKDATE <= :BOOKDATE2");

// A release category counted by its flags; `select` names the columns read.
TStatement Flagged(const QString& select, const QString& flags) {
  // Leaves BOOKDATE and BOOKDATE2 unbound; every caller passes the result through Dated, which
  // binds them.
  TStatement statement{QStringLiteral("SELECT ") + select +
                       QStringLiteral(" FROM JBHISTO (READUNCOMMITTED) WHERE NAMERELEAS = "
                                      ":NAMERELEAS") +
                       flags + kRange};
  statement.Bind(QStringLiteral("NAMERELEAS"), true);
  return statement;
}

TStatement Dated(TStatement statement, const TEntrySelection& s) {
  statement.Bind(QStringLiteral("BOOKDATE"), Midnight(s.DateFrom))
      .Bind(QStringLiteral("BOOKDATE2"), Midnight(s.DateTo));
  return statement;
}

TStatement OneFlag(const QString& flag, const TEntrySelection& s) {
  // Both %1 are replaced, so OneFlag("RELEXT") selects RELEXT under NAMERELEAS, RELEXT = :RELEXT
  // and the booking range.
  TStatement statement = Flagged(flag, QStringLiteral(" AND %1 = :%1").arg(flag));
  statement.Bind(flag, true);
  return Dated(statement, s);
}

// The most serious case of the booking, judged from its live cases.
const QString kLowestLevel = QStringLiteral(
    " AND s.[LEVEL] IN (SELECT MIN(CFGCASST.[LEVEL]) FROM JBCASE (READUNCOMMITTED) LEFT OUTER "
    "JOIN CFGCASST ON JBCASE.STATUS = CFGCASST.CASE_STATUS_CODE WHERE JBCASE.BOOKNO = C.BOOKNO) ");

// The facility code is quoted into the text, not bound.
QString ActiveHead(const TEntrySelection& s) {
  return QStringLiteral(
             "SELECT DISTINCT(c.BOOKNO),s.[LEVEL],c.STATUS,c.STATUSDESC,j.FACILITY, "
             "j.BOOKDATE,j.BOOKTIME FROM JBCASE c (READUNCOMMITTED) LEFT OUTER JOIN CFGCASST s ON "
             "s.CASE_STATUS_CODE = c.STATUS LEFT OUTER JOIN JAILBOOK j ON c.BOOKNO = j.BOOKNO "
             "WHERE j.FACICODE = ") +
         QuotedStr(s.Facility.Code.trimmed());
}

QString HistoryHead(const TEntrySelection& s) {
  return QStringLiteral(
             " UNION SELECT DISTINCT(c.BOOKNO),s.[LEVEL],c.STATUS,c.STATUSDESC,jh.FACILITY, "
             "jh.BOOKDATE,jh.BOOKTIME FROM JBCASE c (READUNCOMMITTED) LEFT OUTER JOIN CFGCASST s "
             "ON s.CASE_STATUS_CODE = c.STATUS LEFT OUTER JOIN JBHISTO jh ON c.BOOKNO = "
             "jh.BOOKNO WHERE jh.FACICODE = ") +
         QuotedStr(s.Facility.Code.trimmed());
}

}  // namespace

namespace GeneratorStatements {

std::vector<TReleaseQuery> ReleaseQueries(const TEntrySelection& s) {
  // ROR requires both RELROR and BONDOUT set, while Bond Out requires BONDOUT set with RELROR
  // clear, so no row falls in both.
  TStatement ror = Flagged(QStringLiteral("RELROR,BONDOUT"),
                           QStringLiteral(" AND RELROR = :RELROR AND BONDOUT = :BONDOUT"));
  ror.Bind(QStringLiteral("RELROR"), true).Bind(QStringLiteral("BONDOUT"), true);
  TStatement bondOut = Flagged(QStringLiteral("BONDOUT,RELROR"),
                               QStringLiteral(" AND BONDOUT = :BONDOUT AND RELROR = :RELROR"));
  bondOut.Bind(QStringLiteral("BONDOUT"), true).Bind(QStringLiteral("RELROR"), false);
  TStatement weekenders =
      Flagged(QStringLiteral("CLASSCODE"), QStringLiteral(" AND CLASSCODE = :CLASSCODE"));
  weekenders.Bind(QStringLiteral("CLASSCODE"), QStringLiteral("WEEK"));
  // The total adds no flag condition and counts every released row in the range.
  TStatement total = Flagged(QStringLiteral("BOOKNO"), QString());
  // The dates are pasted as literals here, as this category always was.
  const TStatement txr{
      QStringLiteral("SELECT RELTXR, HOLDEXT FROM JBHISTO (READUNCOMMITTED) WHERE NAMERELEAS = 1 "
                     "AND BOOKDATE >= ") +
      QuotedStr(DateToStr(Midnight(s.DateFrom).date())) + QStringLiteral(" AND BOOKDATE <= ") +
      QuotedStr(DateToStr(Midnight(s.DateTo).date())) +
      QStringLiteral(" AND (RELTXR = 1 OR HOLDEXT = 1)")};
  // Ten categories in a fixed order; TXR is the one whose range is not bound by parameters.
  return {
      {QStringLiteral("Total Inmates"), Dated(total, s)},
      {QStringLiteral("ROR"), Dated(ror, s)},
      {QStringLiteral("TXR"), txr},
      {QStringLiteral("RELEXT"), OneFlag(QStringLiteral("RELEXT"), s)},
      {QStringLiteral("RELFUR"), OneFlag(QStringLiteral("RELFUR"), s)},
      {QStringLiteral("Court Order"), OneFlag(QStringLiteral("RELCOURTORDER"), s)},
      {QStringLiteral("Bond Out"), Dated(bondOut, s)},
      {QStringLiteral("Time Served"), OneFlag(QStringLiteral("RELTIMESERVED"), s)},
      {QStringLiteral("Weekenders"), Dated(weekenders, s)},
      {QStringLiteral("Other"), OneFlag(QStringLiteral("RELOTH"), s)},
  };
}

TStatement AllSentenceRows(const TEntrySelection& s) {
  using ChartStatements::BookingWindow;
  const QString closing = QStringLiteral(")) ");
  // Both halves of the union use the same booking window and lowest-level filter, one over
  // JAILBOOK and one over JBHISTO.
  return TStatement{ActiveHead(s) + QStringLiteral(" AND ") +
                    BookingWindow(QStringLiteral("j"), s, closing) + kLowestLevel + HistoryHead(s) +
                    QStringLiteral(" AND ") + BookingWindow(QStringLiteral("jh"), s, closing) +
                    kLowestLevel};
}

TStatement SentencedRows(const TEntrySelection& s) {
  using ChartStatements::BookingWindow;
  // Only cases whose description starts with SENT are kept, on both sides of the union.
  const QString sentenced = QStringLiteral(" AND c.STATUSDESC LIKE 'SENT%'");
  return TStatement{ActiveHead(s) + QStringLiteral(" AND") + BookingWindow(QStringLiteral("j"), s) +
                    sentenced + kLowestLevel + HistoryHead(s) + QStringLiteral(" AND") +
                    BookingWindow(QStringLiteral("jh"), s) + sentenced + kLowestLevel};
}

TStatement YearOfStays(const QDate& begin, const QDate& end) {
  // Counts history bookings that overlap the range plus current bookings made by its end. It also
  // sums their days in jail, clipped to the range and counted inclusively.
  TStatement statement{
      QStringLiteral("SELECT (SELECT COUNT(Bookno)\n"
                     " FROM JBHISTO WITH (NOLOCK)\n"
                     " WHERE BOOKDATE < = :EndingDate AND RELDATE > = :BeginningDate)\n"
                     "+\n"
                     "(SELECT COUNT(Bookno) FROM JAILBOOK WITH (NOLOCK)\n"
                     " WHERE BOOKDATE < = :EndingDate) AS [TOTAL_INMATES_IN_JAIL]\n"
                     ", \n"
                     "\n"
                     "(SELECT ISNULL(sum(DATEDIFF(DD,\n"
                     "CASE\n"
                     " WHEN BOOKDATE < = :BeginningDate THEN :BeginningDate\n"
                     "ELSE BOOKDATE\n"
                     "END  ,\n"
                     "CASE\n"
                     " WHEN RELDATE > = :EndingDate THEN :EndingDate\n"
                     "ELSE RELDATE\n"
                     "END )+1),0)\n"
                     "  FROM JBHISTO WITH (NOLOCK)\n"
                     " WHERE BOOKDATE < = :EndingDate AND RELDATE > = :BeginningDate)\n"
                     "+\n"
                     "(SELECT ISNULL(sum(DATEDIFF(DD,\n"
                     "CASE\n"
                     " WHEN BOOKDATE < = :BeginningDate THEN :BeginningDate\n"
                     "ELSE BOOKDATE\n"
                     "END,:EndingDate) + 1),0)\n"
                     "  FROM JAILBOOK WITH (NOLOCK)\n"
                     " WHERE BOOKDATE < = :EndingDate) AS [TOTAL_DAYS_IN_JAIL]")};
  // A stay booked before the beginning and released two days after it counts from the beginning:
  // DATEDIFF gives 2, plus 1 makes 3 days.
  statement.Bind(QStringLiteral("BeginningDate"), Midnight(begin))
      .Bind(QStringLiteral("EndingDate"), Midnight(end));
  return statement;
}

}  // namespace GeneratorStatements
