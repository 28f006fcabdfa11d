#pragma once

#include "reports/framework/run/ReportEntry.h"

// InmateFirstAppereance1Click: the first-appearance sheet of the run's
// facility (read at every run, so a changed facility is the one listed).
TEntryRow FirstAppearanceRow();
