/*
 * Builds the SQL behind the check-in/out reports: the log, the dorm and cell lookup, the cell
 * history, the check-out reason list and the checked-out list. Each function returns a TStatement
 * whose :Name parameters are bound to values and whose &Name macros are substituted as text. Every
 * bound date-time is built with a UTC spec, and Translated gives the reason list and the
 * checked-out rows the same reason texts, so the dialog's lines and the report's group captions
 * agree.
 */
#include "reports/operations/CheckInOutStatements.h"

#include "data/KsSQLText.h"

namespace CheckInOutStatements {

namespace {

// The fixed texts of the suite's own reasons.
QString Translated(const QString& code, const QString& text) {
  // Codes -1 to -4 get fixed texts and any other code its text column; for example -2 gives
  // 'Released' and 5 gives the configured string.
  return QStringLiteral("CASE ") + code +
         QStringLiteral(
             " WHEN -1 THEN 'Booked' WHEN -2 THEN 'Released' WHEN -3 THEN 'In For Weekend' WHEN -4 "
             "THEN 'Out For Weekend' ELSE ") +
         text + QStringLiteral(" END");
}

QDateTime Naive(const QDate& day, const QTime& time) {
  return QDateTime(day, time, Qt::UTC);
}

}  // namespace

QDateTime RangeStart(const QDateTime& start) {
  const QTime t = start.time();
  // The seconds are dropped, so 08:15:42.5 starts the range at 08:15:00.000.
  return Naive(start.date(), QTime(t.hour(), t.minute(), 0, 0));
}

QDateTime RangeEnd(const QDateTime& end) {
  const QTime t = end.time();
  // 59.997 is the last SQL Server datetime value before the next minute, so 17:30 ends the range
  // at 17:30:59.997 and the whole end minute is included.
  return Naive(end.date(), QTime(t.hour(), t.minute(), 59, 997));
}

TStatement CheckInOutLog(TLogWindow window, const QString& facilityCode, const QDateTime& start,
                         const QDateTime& end) {
  TStatement statement{QStringLiteral(
      "SELECT J.BookNo, J.LName, J.FName, J.MName, J.Facility, C.CheckInOutId, C.CheckInTime, "
      "C.CheckInReasonCode, C.CheckInOfficerName, C.CheckInOfficerNumber, C.CheckOutTime, "
      "C.CheckOutReasonCode, C.CheckOutOfficerName, C.CheckOutOfficerNumber, "
      "RI.CheckInOutReasonString AS CheckInReason, RO.CheckInOutReasonString AS CheckOutReason "
      "FROM VedaVavi J INNER JOIN CheckInOut C ON C.BookNo = J.BookNo LEFT OUTER JOIN "
      "CfgCheckInOutReasons RI ON RI.CheckInOutReasonCode = C.CheckInReasonCode LEFT OUTER JOIN "
      "CfgCheckInOutReasons RO ON RO.CheckInOutReasonCode = C.CheckOutReasonCode WHERE J.Facicode "
      "= :Facicode")};
  // "All" adds no time condition and binds no range.
  if (window != TLogWindow::lwAll) {
    const QString x = window == TLogWindow::lwByCheckIn ? QStringLiteral("C.CheckInTime")
                                                        : QStringLiteral("C.CheckOutTime");
    // QString::arg fills both %1 markers with the chosen column.
    statement.Sql += QStringLiteral(
                         " AND dbo.justTheDate(%1) + dbo.justTheTime(%1) BETWEEN "
                         ":RangeStart AND :RangeEnd")
                         .arg(x);
  }
  // Sorting by name and then BookNo keeps each booking's absences adjacent for the layout's BookNo
  // group.
  statement.Sql += QStringLiteral(" ORDER BY J.LName, J.FName, J.MName, J.BookNo, C.CheckInTime");
  statement.Bind(QStringLiteral("Facicode"), facilityCode);
  // The range is bound only when its condition was added, so the bound parameters always match the
  // SQL.
  if (window != TLogWindow::lwAll)
    statement.Bind(QStringLiteral("RangeStart"), RangeStart(start))
        .Bind(QStringLiteral("RangeEnd"), RangeEnd(end));
  return statement;
}

// The dorm is read from the cell's own facility: a dorm code two
// facilities share names one dorm per cell.
TStatement DormsAndCells(const QString& facilityId) {
  // Dorm rows have RowType '0' and a NULL cellorder; cell rows have '1' and a "- " prefix. SQL
  // Server sorts NULL first in ascending order, so each dorm comes just before its cells.
  return TStatement{
      QStringLiteral("SELECT UNIQUEKEY, '0' as RowType, [DORMDESC] + ' - [' + [DormCode] + ']' "
                     "as CellDescription, DORMDESC, NULL as cellorder, DormCode FROM CFGDORMS "
                     "WHERE FACILITYID = :FacilityId UNION SELECT c.UNIQUEKEY, '1' as RowType, "
                     "'- ' + Jail.DBO.fnks_GetCellDescription(c.CellKey) as CellDescription, "
                     "ISNULL(d.DORMDESC, '') as DormDesc, "
                     "Jail.DBO.fnks_GetCellDescription(c.CellKey) as CellOrder, "
                     "IsNull(d.DormCode, '') as DormCode FROM CfgCell c LEFT OUTER JOIN CFGDORMS "
                     "d ON d.DormCode = c.DORMCODE AND d.FACILITYID = c.FACILITYID WHERE "
                     "c.FACILITYID = :FacilityId ORDER BY DORMDESC, DormCode, CellOrder")}
      .Bind(QStringLiteral("FacilityId"), facilityId);
}

// The names hold up to 73 characters and the cell descriptions more than
// 50: the temporary table is wide enough for both. The days are compared
// whole, so a move-in late on the last day is listed.
TStatement CellHistory(const QStringList& cellKeys, const QDate& begin, const QDate& end) {
  // The keys are quoted one by one and joined into the IN list as macro text, because a list
  // cannot be bound as a single parameter.
  QStringList quoted;
  for (const QString& key : cellKeys) quoted << KsSQLText::QuotedStr(key);
  // The rows are inserted in BookNo and MoveInt order, so the identity key numbers each booking's
  // movements in sequence. Each move-in is then paired with the booking's next row (key + 1) as
  // its removal; when there is none, the release from JBHISTO is used, and otherwise the removal
  // stays NULL. With a range of 1 to 5 March, a move-in at 22:00 on 5 March is listed, while a
  // stay removed on 28 February is not.
  return TStatement{
      QStringLiteral(
          "CREATE TABLE #CellHistoryTemp (UniqueKey int IDENTITY, BookNo VARCHAR (15), InmateName "
          "VARCHAR (80), ADate DATETIME, ADesc VARCHAR (100), Movement bit, CellDescription "
          "Varchar(100))\n"
          "INSERT INTO #CellHistoryTemp (BookNo, InmateName, ADate, ADesc, Movement, "
          "CellDescription) SELECT m.BookNo, LTRIM(RTRIM(ISNULL(v.LName, ''))) + ', ' + "
          "LTRIM(RTRIM(ISNULL(v.FName, ''))) + ' ' + LTRIM(RTRIM(ISNULL(v.MName, ''))), "
          "CFG.dbo.fnks_CombineDateAndTime(m.[DATE], CONVERT(VARCHAR(5), m.[TIME], 108)), m.Dest, "
          "CASE WHEN m.Dest LIKE 'Move To Cell%' THEN 1 ELSE 0 END, "
          "Jail.DBO.fnks_GetCellDescription(m.CellKey) FROM JBMOVE m INNER JOIN "
          "jailbook_jbHisto_view v ON v.BOOKNO = m.BookNo WHERE m.Complete = 1 AND (m.Dest LIKE "
          "'Move To Cell%' OR m.Dest LIKE 'Remove From Cell%') AND m.CellKey IN (SELECT CellKey "
          "FROM CfgCell WHERE UniqueKey IN (&CellKeyMacro)) ORDER BY m.BookNo, ISNULL(m.MoveInt, "
          "1)\n"
          "SELECT x.CellDescription, x.BookNo, x.InmateName, x.MoveDate, x.MoveDesc, x.RemoveDate, "
          "x.RemoveDesc FROM (SELECT a.CellDescription, a.BookNo, a.InmateName, a.ADate AS "
          "MoveDate, a.ADesc AS MoveDesc, CASE WHEN b.UniqueKey IS NOT NULL THEN b.ADate WHEN "
          "h.RelDate IS NOT NULL THEN CFG.dbo.fnks_CombineDateAndTime(h.RelDate, "
          "CONVERT(VARCHAR(5), h.RelTime, 108)) END AS RemoveDate, CASE WHEN b.UniqueKey IS NOT "
          "NULL THEN b.ADesc WHEN h.RelDate IS NOT NULL THEN 'Released' END AS RemoveDesc FROM "
          "#CellHistoryTemp a LEFT OUTER JOIN #CellHistoryTemp b ON b.BookNo = a.BookNo AND "
          "b.UniqueKey = a.UniqueKey + 1 LEFT OUTER JOIN JBHISTO h ON h.BookNo = a.BookNo WHERE "
          "a.Movement = 1) x WHERE dbo.JustTheDate(x.MoveDate) <= :EndDate AND (x.RemoveDate IS "
          "NULL OR x.RemoveDate >= :BeginDate) ORDER BY x.CellDescription, x.MoveDate\n"
          "DROP TABLE #CellHistoryTemp")}
      .Macro(QStringLiteral("CellKeyMacro"), quoted.join(QStringLiteral(", ")))
      .Bind(QStringLiteral("BeginDate"), QDateTime(begin, QTime(0, 0), Qt::UTC))
      .Bind(QStringLiteral("EndDate"), QDateTime(end, QTime(0, 0), Qt::UTC));
}

TStatement CheckOutReasons() {
  // Lists only check-out reasons, sorted by their translated text, which is also the order of the
  // report's reason groups.
  return {QStringLiteral("SELECT [CheckInOutReasonCode], ") +
          Translated(QStringLiteral("[CheckInOutReasonCode]"),
                     QStringLiteral("[CheckInOutReasonString]")) +
          QStringLiteral(" AS CheckInOutReasonStringTranslation FROM CFGCHECKINOUTREASONS WHERE "
                         "[ReasonIsForCheckIn] = 0 ORDER BY CheckInOutReasonStringTranslation")};
}

QString ReasonCondition(const std::vector<int>& codes, bool allReasons) {
  // "All" or an empty choice adds no reason filter.
  if (allReasons || codes.empty()) return {};
  // One code gives " and co.CheckOutReasonCode = 3"; the codes 3 and 7 give " in (3,7)". The codes
  // are integers, so they are written as numbers.
  if (codes.size() == 1)
    return QStringLiteral(" and co.CheckOutReasonCode = ") + QString::number(codes.front());
  QStringList list;
  for (int code : codes) list << QString::number(code);
  return QStringLiteral(" and co.CheckOutReasonCode in (") + list.join(QLatin1Char(',')) +
         QStringLiteral(")");
}

TStatement CheckedOutInmates(const QString& facilityCode, const QDate& start, const QDate& end,
                             const std::vector<int>& codes, bool allReasons) {
  // The range covers whole days, from 00:00 on the start day to 23:59:59.997 on the end day. The
  // inner join to the reasons table leaves out any check-out whose code has no reason row.
  return TStatement{
      QStringLiteral("SELECT b.lname, b.fname, b.mname, b.title, b.dob, b.sex, b.bookno, "
                     "co.CheckOutTime, co.CheckInTime, ") +
      Translated(QStringLiteral("r.CheckInOutReasonCode"),
                 QStringLiteral("r.CheckInOutReasonString")) +
      QStringLiteral(
          " AS CheckInOutReasonStringTranslation FROM VedaVavi b INNER JOIN [CheckOutIn] co ON "
          "co.BookNo = b.BookNo INNER JOIN [CfgCheckInOutReasons] r ON co.CheckOutReasonCode = "
          "r.CheckInOutReasonCode WHERE b.Facicode = :Facicode AND "
          "dbo.justTheDate(co.CheckOutTime) + dbo.justTheTime(co.CheckOutTime) BETWEEN "
          ":RangeStart AND :RangeEnd &Where ORDER BY CheckInOutReasonStringTranslation, b.lname, "
          "co.CheckOutTime DESC")}
      .Macro(QStringLiteral("Where"), ReasonCondition(codes, allReasons))
      .Bind(QStringLiteral("Facicode"), facilityCode)
      .Bind(QStringLiteral("RangeStart"), QDateTime(start, QTime(0, 0), Qt::UTC))
      .Bind(QStringLiteral("RangeEnd"), QDateTime(end, QTime(23, 59, 59, 997), Qt::UTC));
}

}  // namespace CheckInOutStatements
