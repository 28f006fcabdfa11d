#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <QString>

// The dorm listings: the row's questions, its statement, and the layout
// printed with or without rows; never logged. A failure is the dorm
// module's: logged and shown with the module's `method` named.
TEntryRun DormListRun(const QString& method);
