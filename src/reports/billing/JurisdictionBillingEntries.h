#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

class TReportCatalogue;

// Billing Reports > By Jurisdiction: Active, Inactive and Both.
std::vector<TEntryRow> JurisdictionBillingRows();
void RegisterJurisdictionBilling(TReportCatalogue& catalogue);
