#pragma once

#include "reports/framework/run/ReportEntry.h"

class TReportCatalogue;

// The average length of stay (family stats.generators): the year picker,
// the yearly averages in JBAVERAGE, and their chart.
TEntryRow AverageLengthOfStayRow();
void RegisterStatsGenerators(TReportCatalogue& catalogue);
