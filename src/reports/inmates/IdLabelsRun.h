#pragma once

#include "reports/framework/run/ReportEntry.h"

// IDLabels1Click: the skip and count input boxes, one inmate or all, the
// label printer's sheet, and the labels.
void RunIdLabels(const TRunContext& context, const TEntryRow& row);
