#pragma once

#include "reports/framework/run/ReportEntry.h"

// The average daily population of the facility over a range (last month
// preset, a reversed range swapped), from the jail database's daily
// population routine, as a table or as a chart. No log row.
TEntryRun AdpRun(bool asChart);
