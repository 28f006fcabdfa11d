#pragma once

#include "reports/framework/run/ReportEntry.h"

// TKsReportType: where the state DOC report goes.
enum class TKsReportType { rtPreview = 0, rtText = 1, rtPDF = 2, rtCSV = 3 };

// JBDOCSummaryPrt: "Create DOC Report", the procedure, then the form, the
// text submission line, the PDF or the CSV. Nothing is logged.
void RunDocPopulation(const TRunContext& context, const TEntryRow& row, TKsReportType kind);
