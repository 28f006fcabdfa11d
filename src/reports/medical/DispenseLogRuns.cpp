#include "reports/medical/DispenseLogRuns.h"

#include "reports/medical/DispenseLogStatements.h"
#include "session/RunContext.h"
#include "session/dmJailAdminReports.h"

namespace {

bool IsPicker(const TEntryDialog& dialog) {
  return dialog.Kind == TEntryDialogKind::dkActiveInmate ||
         dialog.Kind == TEntryDialogKind::dkInactiveInmate;
}

}  // namespace

void RunDispenseLog(const TRunContext& context, const TEntryRow& row, bool active) {
  std::vector<TEntryDialog> pickers, ranges;
  for (const TEntryDialog& dialog : row.Dialogs)
    (IsPicker(dialog) ? pickers : ranges).push_back(dialog);
  TEntrySelection selection = NewSelection(context);
  if (!AskEntryDialogs(context, pickers, selection)) return;

  bool printed = false;
  if (AskEntryDialogs(context, ranges, selection)) {
    RunReportEntry(row.Handler, row.ErrorStyle, [&] {
      TRunQuery rows(context.Session->qryGeneric);
      rows.Set(DispenseLogStatements::DispenseStatement(active, selection));
      rows.Open();
      printed = PrintWhenRows(
          *rows, {}, [&] { PrintEntryLayout(context, row, selection, *rows, row.Layout); },
          row.NoData);
    });
  }
  // A printed file's row waits until the file is in place; a run that
  // printed nothing is logged at once.
  if (printed)
    WriteReportLog(context, row.Log);
  else
    context.Session->WriteJailReportsTransLog(row.Log.Key1, row.Log.Key2, etPrint, row.Log.Table,
                                              row.Log.Note, row.Log.Key3);
}
