/*
 * Runs the charges reports. ModuleRun returns a closure that asks the row's questions, then its
 * dialogs. It then fills a TChargeRun with the level flag and the juveniles answer, opens the
 * statement, and either prints with a log row or shows the row's message. RunWarrants wraps the
 * standard entry run in a progress window.
 */
#include "reports/operations/ChargesRuns.h"

#include "config/dmSharedINI.h"
#include "reports/framework/run/ReportRun.h"
#include "reports/framework/run/RunProgress.h"
#include "session/dmJailAdminReports.h"

namespace ChargesRuns {

using namespace ChargesStatements;

QString LevelFlag(TOffence offence) {
  // Without a shared settings object, the fallback flag is used.
  const auto read = [](const char* name, const char* fallback) {
    const QString defaultFlag = QString::fromLatin1(fallback);
    return dtmSharedINI ? dtmSharedINI->GetStringValue(QStringLiteral("JailReports"),
                                                       QString::fromLatin1(name), defaultFlag)
                        : defaultFlag;
  };
  switch (offence) {
    case TOffence::Felony:
      return read("FelonyFlag", "F");
    case TOffence::Misdemeanor:
      return read("MisdemeanorFlag", "M");
    case TOffence::Dui:
      // DUI returns an empty flag. ModuleCharges adds no level filter for DUI, so the flag is
      // never used there.
      break;
  }
  return {};
}

TEntryRun ModuleRun(TChargeRun base) {
  return [base](const TRunContext& context, const TEntryRow& row) {
    TEntrySelection selection = NewSelection(context);
    AskEntryQuestions(context, row.Questions, selection);
    // The questions are asked even when the dialog is then cancelled. A cancel returns before any
    // query.
    if (!AskEntryDialogs(context, row.Dialogs, selection)) return;
    RunReportEntry(row.Handler, row.ErrorStyle, [&] {
      // Works on a copy, so the captured `base` keeps no flag or answer from an earlier run.
      TChargeRun run = base;
      run.LevelFlag = LevelFlag(run.Offence);
      run.Juveniles = selection.Confirmed(kJuvenilesQuestion);
      TRunQuery rows(context.Session->qryGeneric);
      rows.Set(ModuleCharges(run, selection));
      rows.Open();
      // The log row is written only when the query returns rows. Otherwise row.NoData is shown.
      PrintWhenRows(
          *rows, [&] { WriteReportLog(context, row.Log); },
          [&] { PrintEntryLayout(context, row, selection, *rows, row.Layout); }, row.NoData);
    });
  };
}

void RunWarrants(const TRunContext& context, const TEntryRow& row) {
  TRunProgress progress(QStringLiteral("Please wait while the Warrant Report is loading."), 100,
                        50);
  progress.Step();
  RunStandardEntry(context, row);
  progress.Step();
}

}  // namespace ChargesRuns
