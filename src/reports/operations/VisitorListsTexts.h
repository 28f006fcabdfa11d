#pragma once

#include <QDateTime>
#include <QString>

class TReportPipeline;

// The texts the visitor lists, bans and visit logs print for their fields.
namespace VisitorListsTexts {

// Last name, a blank and the title when there is one, ", ", first and
// middle name; every part trimmed and the whole trimmed.
QString PersonName(const QString& last, const QString& first, const QString& middle,
                   const QString& title = QString());
// The same from the current row's fields of `rows`, named with the prefix
// ("IM_" for the inmate of a module list, "VIS" for a joined log's visitor,
// "V" for a log's visitor, "I" for a log's inmate); the title only when
// `titled`.
QString RowName(const TReportPipeline& rows, const QString& prefix, bool titled);

// The cell of the by-inmate list: CELLNO up to its last "*"; the whole
// value when it has none; "Cell not assigned." when empty.
QString CellText(const QString& cellNo);

// House number, quadrant and street, each only when not empty, a blank
// between them.
QString AddressText(const QString& houseNo, const QString& quad, const QString& street);

// A comment: "No comments available." for NULL, otherwise the stored text.
QString CommentText(bool null, const QString& stored);

// The dorm group's heading of the form layouts.
QString DormHeading(bool null, const QString& pod);

// "Yes" or "No".
QString YesNo(bool value);

// "Scheduled Date/Time: " and the moment ("ddddd hh:nn AM/PM"), or "None"
// for a visit that had no schedule.
QString ScheduledText(const QDateTime& scheduled);

}  // namespace VisitorListsTexts
