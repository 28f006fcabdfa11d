#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

// The incarceration report's row (family billing.adp_incarceration).
std::vector<TEntryRow> IncarcerationRows();
