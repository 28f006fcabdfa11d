#pragma once

#include "reports/framework/run/EntrySelection.h"
#include "reports/framework/run/ReportStatement.h"

// The statements of the rosters by booking date and by arrest date, from the
// run's typed selection. The GetSQLTimeStamp windows paste the range
// literals (a bound that is no date and time abandons the run after the
// message) and the facility as a quoted literal where the rosters compare it
// so; the strict split windows bind the days at midnight and the times of
// day on the suite's zero date.
namespace RostersByDate {

// Which bookings a roster reads: current (JAILBOOK), released (JBHISTO), or
// both in one UNION.
enum class TPopulation { Active, Inactive, Both };

// Short rosters by booking date. Active: every booking column within the
// range; "No" to the checked-out question keeps NAMERELEAS 0 only.
TStatement ActiveShort(const TEntrySelection& selection);
// Released bookings strictly inside the split window.
TStatement InactiveShort(const TEntrySelection& selection);
// Current and released bookings strictly inside the split window, each
// row marked IsActiveInmate 1 or 0.
TStatement BothShort(const TEntrySelection& selection);

// The rosters by booking date with cases and charges. The checked-out
// question is read for the active block only.
TStatement BookDateLong(TPopulation population, const TEntrySelection& selection);

// The rosters by arrest date: the short one counts only cases of the home
// agency (the facility code); the long one every case.
TStatement ArrestDateShort(bool active, const TEntrySelection& selection);
TStatement ArrestDateLong(bool active, const TEntrySelection& selection);

}  // namespace RostersByDate
