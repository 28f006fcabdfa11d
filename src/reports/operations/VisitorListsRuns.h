#pragma once

#include "reports/framework/run/ReportEntry.h"
#include "reports/operations/VisitorListsStatements.h"

// How a visitor-list row reads its rows.
enum class TVisitorListFlow {
  // The side's key list, then one row per list entry (by inmate or by dorm).
  vfByInmate,
  vfByDorm,
  // The dorm range's inmates with their visitors as a detail.
  vfDormRange,
  // The banned visitors, all or over a range of dates.
  vfBanned,
};

struct TVisitorListEntry {
  TVisitorListFlow Flow = TVisitorListFlow::vfByInmate;
  bool Active = true;
  VisitorListsStatements::TBannedReport Banned = VisitorListsStatements::TBannedReport::brAll;
};

// The run of a visitor-list row: its dialog, then under the row's error
// style its statements on the session's scratch queries; each empty result
// ends the run with its message and no log row; with rows the row's log
// row and its layout printed.
void RunVisitorList(const TRunContext& context, const TEntryRow& row,
                    const TVisitorListEntry& entry);
