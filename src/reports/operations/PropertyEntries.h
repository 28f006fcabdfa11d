#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

class TReportCatalogue;

// Inmate property (by date, one inmate; active and inactive), property
// storage and the disciplinary hearing forms, one row per handler.
std::vector<TEntryRow> PropertyRows();
void RegisterProperty(TReportCatalogue& catalogue);
