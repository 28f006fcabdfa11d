#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

class TReportCatalogue;

// Misc Reports > State DOC Statistics > Florida DOC Population Report:
// Report, Text, CSV and PDF.
std::vector<TEntryRow> DocPopulationRows();
void RegisterDocPopulation(TReportCatalogue& catalogue);
