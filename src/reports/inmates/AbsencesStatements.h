#pragma once

#include "reports/framework/run/ReportStatement.h"

#include <QString>

struct TEntrySelection;

// The statements of the absence and weekender reports.
namespace AbsencesStatements {

// Whose absences the absence report lists.
enum class TAbsentees { Weekenders = 1, StraightTimers = 2, All = 3 };
// The weekender bookings the roster lists.
enum class TWeekenderBookings { Active, Inactive, Both };

QString AbsenceTitle(TAbsentees absentees);
QString WeekenderTitle(TWeekenderBookings bookings);

// The inmates checked out now, each with his latest check-out. The facility
// is pasted quoted, as the suite's text does. The reason is joined outward,
// so a check-out whose reason code is not configured still lists the inmate.
TStatement Absences(const TEntrySelection& selection, TAbsentees absentees);

// The weekender bookings booked within the range (seconds 00 to 59),
// facility bound as FACICODE. EReportRunAbandoned when a bound is no date.
TStatement Weekenders(const TEntrySelection& selection, TWeekenderBookings bookings);

}  // namespace AbsencesStatements
