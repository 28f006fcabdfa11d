#include "reports/inmates/AbsencesRuns.h"

#include "core/Exception.h"
#include "session/RunContext.h"
#include "session/dmJailAdminReports.h"

TEntryRun ModuleRun(TMessageKind noDataKind, bool errorIcon) {
  return [noDataKind, errorIcon](const TRunContext& context, const TEntryRow& row) {
    TEntrySelection selection;
    if (!AskEntry(context, row, selection)) return;
    const auto body = [&] {
      TRunQuery rows(context.Session->qryGeneric);
      rows.Set(row.Statement(selection));
      if (!rows.Open()) {
        TPromptMessage message;
        message.Kind = noDataKind;
        message.Text = row.NoData;
        context.Prompts->ShowMessage(message);
        return;
      }
      PrintEntryLayout(context, row, selection, *rows, row.Layout);
    };
    RunReportEntry(row.Handler, TRunErrorStyle::rsPropagate, [&] {
      if (!errorIcon) return body();
      try {
        body();
      } catch (const EReportRunAbandoned&) {
        throw;
      } catch (const std::exception& e) {
        context.Prompts->ShowError(ExceptionMessage(e));
      }
    });
  };
}
