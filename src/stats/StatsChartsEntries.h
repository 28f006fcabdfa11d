#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

class TReportCatalogue;

// The chart entries (family stats.charts). The average daily population
// chart is a report of the billing module; its row comes from there.
std::vector<TEntryRow> StatsChartsRows();
void RegisterStatsCharts(TReportCatalogue& catalogue, std::vector<TEntryRow> moreRows = {});
