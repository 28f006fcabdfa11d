#pragma once

#include "reports/framework/run/ReportEntry.h"
#include "reports/operations/CheckInOutStatements.h"

// The check-in/out log: all absences, or those whose check-in or
// check-out time falls in the range asked for.
void RunCheckInOutLog(const TRunContext& context, const TEntryRow& row,
                      CheckInOutStatements::TLogWindow window);
// The cell history dialog; prints (and logs) from inside it.
void RunCellHistory(const TRunContext& context, const TEntryRow& row);
// The checked-out dialog; prints until closed, never logs.
void RunCheckedOut(const TRunContext& context, const TEntryRow& row);
