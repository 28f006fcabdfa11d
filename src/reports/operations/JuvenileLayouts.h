#pragma once

#include "reports/framework/run/ReportEntry.h"

class TReport;

// The juvenile lists, the two juvenile-justice files and the blank
// compliance form. The file layouts are laid out on the text grid of the
// report-to-text device: every line one grid row high, so each printed line
// becomes one line of the file.

// rptJuvenile: active juveniles with their charges, the count of them.
void BuildJuvenile(TReport& report, const TEntryInputs& inputs);
// rptJuvJusRpt / rptJuvReleaseRpt: the department's lists with cases,
// bonds and charges, the number of bookings printed.
void BuildJuvJusRpt(TReport& report, const TEntryInputs& inputs);
void BuildJuvReleaseRpt(TReport& report, const TEntryInputs& inputs);
// rptJuvJustice / rptJuvRelease: the files' pages.
void BuildJuvJustice(TReport& report, const TEntryInputs& inputs);
void BuildJuvRelease(TReport& report, const TEntryInputs& inputs);
// rptJJDFORM: the blank form, Legal landscape.
void BuildJJDForm(TReport& report, const TEntryInputs& inputs);
