#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

class TReportCatalogue;

// The juvenile lists, the juvenile-justice files and the compliance form.
std::vector<TEntryRow> JuvenileRows();
void RegisterJuvenile(TReportCatalogue& catalogue);
