#pragma once

#include "reports/framework/run/ReportEntry.h"

// The billing run: the input dialog, the agency's rules, the periods, the
// layout; then, whether the dialog was cancelled or not, the row's log row.
void RunJurisdictionBilling(const TRunContext& context, const TEntryRow& row, bool active,
                            bool inactive);
