#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

class TReportCatalogue;

// The check-in/out logs, the cell history and the checked-out report, one
// row per handler.
std::vector<TEntryRow> CheckInOutRows();
void RegisterCheckInOut(TReportCatalogue& catalogue);
