#pragma once

#include "reports/framework/run/ReportStatement.h"

#include <QString>

struct TEntrySelection;

// The statements of the visit logs. Windows are the GetSQLTimeStamp literals
// of the dialog's range (start minute from second 00, end minute to 59),
// applied to the visit's date plus its time in.
namespace VisitorLogsStatements {

// The order of the three-query entries.
enum class TVisitLogOrder { voDateTime, voVisitor, voInmate };

// The window condition over a log alias ("L", "VL", "C"; empty: none).
QString Window(const QString& alias, const QString& start, const QString& end);

// The three-query entries: the inmates of the side (FACICODE), the visitor
// lists (FACICODE), the side's visits in the window (FACICODE).
TStatement Inmates(TVisitLogOrder order, bool active, const QString& facility);
TStatement VisitorLists(TVisitLogOrder order, bool active, const QString& facility);
TStatement Visits(TVisitLogOrder order, bool active, const QString& facility, const QString& start,
                  const QString& end);

// The active dorm-range entry: the dorm range's inmates (values pasted), the
// logged visitors' list entries (FACICODE), every visit of the window
// (FACICODE).
TStatement DormInmates(const QString& facility, const QString& dormFrom, const QString& dormTo);
TStatement LoggedVisitorLists(const QString& facility);
TStatement WindowVisits(const QString& facility, const QString& start, const QString& end);

// The joined entries. Active by dorm binds FACICODE; the inactive ones paste
// their values. The inactive statements link the list row and the visit to
// the booking itself as well as to the person, so a person booked several
// times gets each visit once, under the booking it was made in.
TStatement ActiveByDorm(const QString& facility, const QString& start, const QString& end);
TStatement InactiveByDorm(const QString& facility, const QString& start, const QString& end);
TStatement InactiveDormRange(const TEntrySelection& selection, const QString& start,
                             const QString& end);

}  // namespace VisitorLogsStatements
