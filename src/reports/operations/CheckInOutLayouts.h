#pragma once

#include "reports/operations/VisitorListsLayoutParts.h"

#include <QDateTime>

class TReport;

// What the check-in/out, cell history and checked-out layouts print
// besides their rows and the common inputs.
struct TCheckInOutLayoutInputs {
  TVisitInputs Common;
  // The log's window (none for "All") and the checked-out dates.
  bool Windowed = false;
  QDateTime Start, End;
  // The cell history's days as the dialog shows them.
  QString FromDate, ToDate;
};

// ppCheckInOutReport: by booking, each absence's check-in and check-out.
void BuildCheckInOutReport(TReport& report, const TCheckInOutLayoutInputs& inputs);
// rptCellHistoryByCell: by cell, who moved in and out when.
void BuildCellHistory(TReport& report, const TCheckInOutLayoutInputs& inputs);
// rptCheckedOutReasons: by reason and booking, the check-out dates.
void BuildCheckedOutReasons(TReport& report, const TCheckInOutLayoutInputs& inputs);
