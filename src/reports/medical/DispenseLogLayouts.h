#pragma once

#include "reports/framework/run/ReportEntry.h"

class TReport;

// rptMedDispDate: every dose dispensed, grouped by booking, visit,
// prescription and medication. A selection with a booking number is a
// one-inmate run: the title names the inmate and the booking heading does
// not.
void BuildMedDispDate(TReport& report, const TEntryInputs& inputs);
