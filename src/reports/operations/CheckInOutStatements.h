#pragma once

#include "reports/framework/run/ReportStatement.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <vector>

// The statements of the check-in/out log, the cell history and the
// checked-out report.
namespace CheckInOutStatements {

enum class TLogWindow { lwAll, lwByCheckIn, lwByCheckOut };

// A range's bounds as bound: the start's whole minute, and the last moment
// of the end's minute that the server's date-time keeps without rounding
// into the next minute (59.997 s).
QDateTime RangeStart(const QDateTime& start);
QDateTime RangeEnd(const QDateTime& end);

// The active bookings' absences of the facility, all or windowed by the
// check-in or check-out time.
TStatement CheckInOutLog(TLogWindow window, const QString& facilityCode,
                         const QDateTime& start = {}, const QDateTime& end = {});

// The facility's dorms, each followed by its cells (qryCell).
TStatement DormsAndCells(const QString& facilityId);
// The cell history batch over the cells' keys (CFGCELL UNIQUEKEY): moves
// in and out of them that overlap the days from `begin` to `end`.
TStatement CellHistory(const QStringList& cellKeys, const QDate& begin, const QDate& end);

// The check-out reasons with their translated texts.
TStatement CheckOutReasons();
// The facility's active bookings checked out between the two days for the
// reasons given; no reason condition when `allReasons`.
TStatement CheckedOutInmates(const QString& facilityCode, const QDate& start, const QDate& end,
                             const std::vector<int>& codes, bool allReasons);
// The reason condition: empty, an equality or an IN list.
QString ReasonCondition(const std::vector<int>& codes, bool allReasons);

}  // namespace CheckInOutStatements
