#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

class TReportCatalogue;

// The entries of the "Log Reports" button: the jail log by date/time, log
// code, officer and inmate, for the facility or a dorm range, and the
// supervisor log; one row each.
std::vector<TEntryRow> JailLogRows();

// Attaches the rows to the catalogue under the family operations.jail_log.
void RegisterJailLog(TReportCatalogue& catalogue);
