#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

class TReportCatalogue;

// Billing Reports > SSN (file, report) and SCAAP (text file, report).
std::vector<TEntryRow> SsnScaapRows();
void RegisterSsnScaap(TReportCatalogue& catalogue);
