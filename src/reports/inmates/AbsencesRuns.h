#pragma once

#include "core/UserPrompts.h"
#include "reports/framework/run/ReportEntry.h"

// The standard flow with the module's own ways of telling the user: the
// no-data message with `noDataKind`'s icon, and with `errorIcon` an
// exception shown as its bare message with the error icon (otherwise it
// reaches the handler guard).
TEntryRun ModuleRun(TMessageKind noDataKind, bool errorIcon);
