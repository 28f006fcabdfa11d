#pragma once

#include "reports/framework/run/ReportStatement.h"

#include <QDate>
#include <QString>

// The statements of the visitor lists and the banned-visitor lists. Active
// lists read JAILBOOK, inactive ones JBHISTO.
namespace VisitorListsStatements {

// The booking numbers of the chosen side: a list with none prints nothing.
TStatement BookingKeys(bool active);

// Every visitor-list entry of the facility's bookings with the visitor's
// warrant flag (FACICODE), by inmate.
TStatement VisitorsByInmate(bool active, const QString& facility);
// The same by dorm; the table comes in through the &TableName macro. Same-
// named inmates of one dorm sort by first name and booking so that each
// booking's group stays whole.
TStatement VisitorsByDorm(bool active, const QString& facility);

// The bookings of the dorm range that have a visitor list (FACICODE, POD,
// POD2; dorms compare as strings, both ends included).
TStatement DormRangeInmates(bool active, const QString& facility, const QString& dormFrom,
                            const QString& dormTo);
// Every visitor-list entry of the chosen side's bookings, by booking.
TStatement DormRangeVisitors(bool active);

// The banned visitors: all (1), by entry date (2) or by expiration date (3).
enum class TBannedReport { brAll = 1, brByEntryDate = 2, brByExpirationDate = 3 };
// The ranges are bound as dates (midnight to midnight, as the dialog gives
// them); each list ends with the visitor's number so that one visitor's rows
// stay together under two visitors of one name.
TStatement BannedVisitors(TBannedReport report, const QString& facility, const QDate& start,
                          const QDate& end);

}  // namespace VisitorListsStatements
