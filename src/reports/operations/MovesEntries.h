#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

class TReportCatalogue;

// The move lists, the first-appearance court lists and the first-appearance
// sheet.
std::vector<TEntryRow> MovesRows();
void RegisterMoves(TReportCatalogue& catalogue);
