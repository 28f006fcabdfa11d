#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

class TReportCatalogue;

// The incident reports: approved and unapproved incidents of the facility,
// all or within a date/time window, and all incidents of a window by date.
std::vector<TEntryRow> IncidentsRows();
void RegisterIncidents(TReportCatalogue& catalogue);
