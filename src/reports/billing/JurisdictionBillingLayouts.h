#pragma once

#include "reports/billing/JurisdictionBillingStatements.h"
#include "reports/framework/run/ReportEntry.h"

class TReport;
class TReportPipeline;

namespace JurisdictionBillingLayouts {

// The billable days of the pipeline's current row under the selection's
// window and rules.
int RowDays(const TReportPipeline& rows, const TBillingSelection& selection);

}  // namespace JurisdictionBillingLayouts

// rptOtherCounties: the periods grouped by jurisdiction and inmate, each
// with its billed stretch, days, rate and total; the global days and the
// grand total in the summary.
void BuildOtherCounties(TReport& report, const TEntryInputs& inputs,
                        const TBillingSelection& selection);
