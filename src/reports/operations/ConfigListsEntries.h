#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

class TReportCatalogue;

// The entries of the "Lists" button: the medication list.
std::vector<TEntryRow> ConfigListsRows();

// Attaches the rows to the catalogue under the family operations.config_lists.
void RegisterConfigLists(TReportCatalogue& catalogue);
