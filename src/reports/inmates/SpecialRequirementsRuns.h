#pragma once

#include "reports/framework/run/ReportEntry.h"
#include "reports/inmates/SpecialRequirementsStatements.h"

// By requirement or by inmate: the options dialog, the rows, the facility's
// count, the layout. By requirement shows an error as a warning and passes
// it on to the handler, which shows it again with its name; by inmate shows
// it once.
TEntryRun RequirementsRun(SpecialRequirementsStatements::TRequirementOrder order);
// By dorm: the options dialog, at least one requirement, the rows.
void RunRequirementsByDorm(const TRunContext& context, const TEntryRow& row);
