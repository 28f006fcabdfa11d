#pragma once

#include "reports/framework/run/ReportEntry.h"

class TReport;

// rptMedList: the agency title band, the title ("MEDICATION LIST") again at
// the head of every page, the medications in two columns of "No", "Name" and
// "Cost", and the standard page footer.
void BuildMedList(TReport& report, const TEntryInputs& inputs);
