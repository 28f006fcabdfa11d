#pragma once

#include "reports/framework/run/ReportEntry.h"

// The dispense log's run: the picker when the row has one (a cancel ends
// the run with nothing logged), the range, the statement for the active or
// released population, the layout when rows came back; then, whatever the
// range dialog, the rows or a caught error did, the row's log row.
void RunDispenseLog(const TRunContext& context, const TEntryRow& row, bool active);
