#pragma once

#include "reports/framework/run/ReportEntry.h"

class TReport;

// The layouts of the release lists. Each walks inputs.Pipeline and prints
// inputs.Title; the range comes from inputs.Selection.

// rptReleaseDateShort: one line per released booking under its release
// date, with the number released that day.
void BuildReleasedShort(TReport& layout, const TEntryInputs& inputs);
// The same under an outer group per jurisdiction, with its number.
void BuildReleasedByJurisdictionShort(TReport& layout, const TEntryInputs& inputs);

// rptReleaseDateLong: a block per released booking with its cases and
// their charges under its release date, with the bookings released that
// day.
void BuildReleasedLong(TReport& layout, const TEntryInputs& inputs);
// The same under an outer group per jurisdiction; each day's number is the
// row's TotalInmates.
void BuildReleasedByJurisdictionLong(TReport& layout, const TEntryInputs& inputs);

// rptToBeRel: the bookings due under their expected release day.
void BuildDueShort(TReport& layout, const TEntryInputs& inputs);
// rptToBeRelEstimated: one line per booking under the latest estimated end
// of its cases (Maximum).
void BuildDueByEstimateShort(TReport& layout, const TEntryInputs& inputs);
// rptToBeRelLong: a block per booking with its photograph and its cases
// under its expected release day, the day's heading repeated on each page
// it runs onto; the estimated variant groups on Maximum.
void BuildDueLong(TReport& layout, const TEntryInputs& inputs);
void BuildDueByEstimateLong(TReport& layout, const TEntryInputs& inputs);
