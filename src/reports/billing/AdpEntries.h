#pragma once

#include "reports/framework/run/ReportEntry.h"

class TReportCatalogue;

// The average daily population report (family billing.adp_incarceration)
// and its chart, which the catalogue files with the charts (stats.charts).
TEntryRow AverageDailyPopulationRow();
TEntryRow AverageDailyPopulationChartRow();

// The family billing.adp_incarceration: the average daily population report
// and the incarceration report.
void RegisterAdpIncarceration(TReportCatalogue& catalogue);
