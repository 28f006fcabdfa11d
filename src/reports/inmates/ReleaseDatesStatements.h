#pragma once

#include "reports/framework/run/EntrySelection.h"
#include "reports/framework/run/ReportStatement.h"

// The statements of the release lists, from the run's typed selection: the
// released bookings of a release date/time range (alone or grouped by
// jurisdiction, short or with cases and charges) and the bookings due for
// release in a date range (by their expected release time or by the latest
// estimated end time of their cases). The facility is bound, never pasted.

// Released in the range: the release date plus the release time, from the
// start minute up to the start of the end minute.
TStatement ReleasedShort(const TEntrySelection& selection);
TStatement ReleasedLong(const TEntrySelection& selection);

// Released adults whose release date lies in the range's days, grouped by
// jurisdiction; the release times are not part of the test.
TStatement ReleasedByJurisdictionShort(const TEntrySelection& selection);
TStatement ReleasedByJurisdictionLong(const TEntrySelection& selection);

// Active bookings expected to be released on one of the range's days.
TStatement DueShort(const TEntrySelection& selection);
// Active adults expected to be released on one of the range's days, with
// their cases.
TStatement DueLong(const TEntrySelection& selection);
// Active bookings whose cases' latest estimated end falls on one of the
// range's days, one row per case, with that latest end as Maximum.
TStatement DueByEstimateShort(const TEntrySelection& selection);
TStatement DueByEstimateLong(const TEntrySelection& selection);
