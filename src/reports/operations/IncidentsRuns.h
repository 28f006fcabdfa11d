#pragma once

#include "reports/framework/run/ReportEntry.h"
#include "reports/operations/IncidentsStatements.h"

// The run of an incident row: its window dialog (range rows), then under
// the row's error style the incidents; without one the row's message; then
// their persons, charges and narratives. When no incident anywhere has a
// person nothing prints, after "No personnel were found for this incident
// number.". With rows the log row and the layout (by date when the filter
// leaves COMPLETED open).
void RunIncidents(const TRunContext& context, const TEntryRow& row, const TIncidentFilter& filter);
