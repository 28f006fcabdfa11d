#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <QString>

// The run of the head count entries: the standard flow on qryHeadCount, with
// the inmates' active tracking rows read once for the whole run before
// anything is logged or printed. Its failures name the entry by
// `errorName`, the short name the suite's message uses ("HCAsofNow").
TEntryRun HeadCountRun(const QString& errorName);
