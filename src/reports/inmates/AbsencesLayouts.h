#pragma once

#include "reports/framework/run/ReportEntry.h"

class TReport;

// rptWeekenderAbsence: one block per absent inmate with his latest
// check-out, "Inmates Absent :" counted ahead in the title.
void BuildAbsenceReport(TReport& layout, const TEntryInputs& inputs);
// rptInmRoster: the weekender roster of a booking range, landscape.
void BuildWeekenderRoster(TReport& layout, const TEntryInputs& inputs);
