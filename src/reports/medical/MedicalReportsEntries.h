#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

class TReportCatalogue;

// The medical reports: visits, follow-up appointments, services, lab tests
// and prescriptions, each for the active or released population, all
// inmates of the facility or one picked.
std::vector<TEntryRow> MedicalReportsRows();
void RegisterMedicalReports(TReportCatalogue& catalogue);
