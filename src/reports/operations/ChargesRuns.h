#pragma once

#include "reports/framework/run/ReportEntry.h"
#include "reports/operations/ChargesStatements.h"

namespace ChargesRuns {

// Asked before the range dialog of the felony reports.
inline const QString kJuvenilesQuestion = QStringLiteral("Include Juveniles in the report? ");

// The charge-level flag of the class from the shared settings, read at
// every run ("JailReports"/"FelonyFlag", default "F"; "MisdemeanorFlag",
// default "M"); empty for DUI, which has none.
QString LevelFlag(ChargesStatements::TOffence offence);

// The run of a felony, misdemeanor or DUI report: the row's questions
// first, then its dialog; the flag read; the statement of `run`; with rows
// the row's log row and layout, without them the row's message.
TEntryRun ModuleRun(ChargesStatements::TChargeRun run);

// The warrant list's run: the standard run under the progress window.
void RunWarrants(const TRunContext& context, const TEntryRow& row);

}  // namespace ChargesRuns
