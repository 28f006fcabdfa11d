#pragma once

#include "reports/framework/run/ReportEntry.h"

// How a move-form entry reads its rows and which layout prints them.
enum class TMoveFlow {
  mfWindow,       // moves within a date/time window (rptMoveDate, rptMoveDateDest)
  mfUnscheduled,  // moves without a schedule (rptUnschMove)
  mfToday,        // today's first appearances
  mfFirstWindow,  // first appearances within a date/time window
};

struct TMoveEntry {
  TMoveFlow Flow;
  bool Active = true;
  // Moves: the destination entries; first appearances: by destination.
  bool ByDestination = false;
};

// The run of a move-form entry on the session's second generic query: its
// dialog, its statement, the row's empty message, the location lines read
// once, the log row and the pages.
void RunMoveEntry(const TRunContext& context, const TEntryRow& row, const TMoveEntry& entry);
