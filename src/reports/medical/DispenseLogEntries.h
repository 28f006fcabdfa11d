#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

class TReportCatalogue;

// The medication dispense log: active or released population, all inmates
// of the facility or one picked.
std::vector<TEntryRow> DispenseLogRows();
void RegisterDispenseLog(TReportCatalogue& catalogue);
