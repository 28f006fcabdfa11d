#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

class TReportCatalogue;

// The visitor lists (by inmate, by dorm, for a dorm range; active and
// inactive) and the banned-visitor lists, one row per catalogue handler.
std::vector<TEntryRow> VisitorListsRows();
void RegisterVisitorLists(TReportCatalogue& catalogue);
