#pragma once

#include "core/Exception.h"
#include "reports/framework/run/ReportEntry.h"
#include "reports/inmates/RostersByNameLayouts.h"

#include <functional>

// A roster run without what it cannot work without (the roster of one
// day without a connection or an agency to print for).
class ERosterReportError : public Exception {
 public:
  using Exception::Exception;
};

// The runs of the "By Name" rosters whose flow is more than the standard
// run, built from the same pieces: the row's dialogs, questions, error
// style, log row and no-data message.

using TLongRosterLayout = std::function<void(TReport&, const TLongRosterInputs&)>;
// The rosters with cases and charges: the row's statement and `counts`
// (each facility's inmate count) both opened; with rows the log row and
// `layout`.
TEntryRun LongRosterRun(TEntryStatement counts, TLongRosterLayout layout);

// A statement of a booking range, given as the range's SQL literals.
using TRangeStatement =
    std::function<TStatement(const TEntrySelection&, const QString& start, const QString& end)>;
using TCountedLayout = std::function<void(TReport&, const TEntryInputs&, TReportPipeline& counts)>;
// The rosters with pictures: the range converted (a bound that is no date
// and time ends the run after the message), then `rows`; with rows the log
// row and the row's layout. Without rows nothing is shown.
TEntryRun PictureRosterRun(TRangeStatement rows);
// The same with each facility's count from `counts`, opened when there are
// rows, for `layout`.
TEntryRun PictureRosterRun(TRangeStatement rows, TRangeStatement counts, TCountedLayout layout);

// The roster of one day: refused (ERosterReportError) without an agency to
// print for or a connection that is open or can open; after the day is
// chosen, printed with or without rows, and never logged.
void RunRosterForDay(const TRunContext& context, const TEntryRow& row);
