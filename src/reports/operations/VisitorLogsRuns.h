#pragma once

#include "reports/framework/run/ReportEntry.h"
#include "reports/operations/VisitorLogsStatements.h"

// How a visit-log row reads its rows.
enum class TVisitLogFlow {
  // Inmates, visitor lists, visits of the window; the visits lead.
  lfThreeQueries,
  // The dorm range's active inmates lead, their visits of the window follow.
  lfDormInmates,
  // One statement joining inmates, lists and visits.
  lfJoined,
};

enum class TJoinedVisitLog { jlActiveByDorm, jlInactiveByDorm, jlInactiveDormRange };

// What a row runs besides its dialog, title, log row and no-data message
// (the message of its last statement).
struct TVisitLogEntry {
  TVisitLogFlow Flow = TVisitLogFlow::lfThreeQueries;
  VisitorLogsStatements::TVisitLogOrder Order = VisitorLogsStatements::TVisitLogOrder::voDateTime;
  bool Active = true;
  TJoinedVisitLog Joined = TJoinedVisitLog::jlActiveByDorm;
  QString Layout;  // the layout's name
  // The messages when the inmates or the visitor lists are empty.
  QString NoInmates;
  QString NoLists;
  // The sub-title, and the page header's lines when they differ.
  QString SubTitle;
  QString PageTitle;
  QString PageSubTitle;
};

// The run of a visit-log row: its dialog, then under the row's error style
// its statements on the session's scratch queries; an empty result ends the
// run with its message and no log row; otherwise the row's log row and its
// layout printed.
void RunVisitLog(const TRunContext& context, const TEntryRow& row, const TVisitLogEntry& entry);
