#pragma once

#include "reports/framework/run/EntrySelection.h"
#include "reports/framework/run/ReportStatement.h"

// The statements of the head count and inmate count entries, from the typed
// selection of a run.

// Which bookings an inmate count reads: in custody (JAILBOOK), released
// (JBHISTO), or both.
enum class TBookingSet { bsActive, bsInactive, bsBoth };

namespace InmateCountsStatements {

// Everyone in custody at the facility under the status of their case of
// lowest level; the trimmed facility code is pasted quoted.
TStatement HeadCountAsOfNow(const TEntrySelection& selection);
// The same for the bookings of the dialog's days (:DATESTART and :DATEEND at
// midnight), the facility bound as held. A missing day is an EConvertError.
TStatement HeadCountDateRange(const TEntrySelection& selection);
// The active tracking rows of every booking in custody, read once per head
// count run so each printed row finds its own location.
TStatement HeadCountTracking();

// Bookings whose date plus time lies within the range's minutes; the
// trimmed facility code is pasted quoted. A bound that is no date and time
// has been reported and abandons the run (EReportRunAbandoned).
TStatement RangeCount(TBookingSet set, const TEntrySelection& selection);

// Bookings made at or before the moment (:BOOKDATE, and :BOOKTIME on the
// day times of day are stored on), facility :FACICODE trimmed.
TStatement AsOfCount(TBookingSet set, const TEntrySelection& selection);

}  // namespace InmateCountsStatements
