#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

class TReportCatalogue;

// The inspection population report as of now and over a date range
// (family stats.totals).
std::vector<TEntryRow> DocTotalsRows();
void RegisterDocTotals(TReportCatalogue& catalogue);
