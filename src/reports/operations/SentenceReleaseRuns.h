#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <QString>

// The interval of the reclassification list: "DaysUntilNextReclass" of the
// shared settings' "Booking" section, 30 when not set; read at every run.
int DaysUntilNextReclass();

// The reclassification list for the interval read at the run: its title,
// note and no-data message carry the number of days; the inmates due are
// those last reviewed that many days before today or earlier, or never.
void RunXDaysReclass(const TRunContext& context, const TEntryRow& row);
