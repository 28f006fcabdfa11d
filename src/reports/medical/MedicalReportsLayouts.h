#pragma once

#include "reports/framework/run/ReportEntry.h"

class TReport;

// The layouts of the medical reports, one per kind of record. They print
// the rows, the title and the range of `inputs`; a selection with a
// booking number is a one-inmate run. `active` runs show the cell number
// where the layout has one.
void BuildMedVisitName(TReport& report, const TEntryInputs& inputs, bool active);
void BuildFUAptDate(TReport& report, const TEntryInputs& inputs, bool active);
void BuildPrescbyName(TReport& report, const TEntryInputs& inputs, bool active);
void BuildMedServices(TReport& report, const TEntryInputs& inputs, bool active);
void BuildLabTest(TReport& report, const TEntryInputs& inputs, bool active);
