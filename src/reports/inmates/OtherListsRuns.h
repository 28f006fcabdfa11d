#pragma once

#include "reports/framework/run/ReportEntry.h"

// Inmate workers: the module shows its own errors with its procedure's name.
void RunInmateWorkers(const TRunContext& context, const TEntryRow& row);
// On hold: the facility code as the session holds it, untrimmed.
void RunOnHold(const TRunContext& context, const TEntryRow& row);
