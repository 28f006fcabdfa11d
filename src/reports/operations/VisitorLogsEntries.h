#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

class TReportCatalogue;

// The entries of the "Visitor Logs" button: active and inactive visit logs
// by date/time, visitor, inmate and dorm, and for a dorm range; one row each.
std::vector<TEntryRow> VisitorLogsRows();
void RegisterVisitorLogs(TReportCatalogue& catalogue);
