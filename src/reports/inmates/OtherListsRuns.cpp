#include "reports/inmates/OtherListsRuns.h"

#include "core/Exception.h"
#include "core/UserPrompts.h"
#include "reports/inmates/OtherListsStatements.h"
#include "session/RunContext.h"
#include "session/dmJailAdminReports.h"

namespace {

// The standard flow on `statement` without asking anything.
void PrintRows(const TRunContext& context, const TEntryRow& row, const TStatement& statement) {
  TRunQuery rows(context.Session->qryGeneric);
  rows.Set(statement);
  rows.Open();
  PrintWhenRows(
      *rows, [&] { WriteReportLog(context, row.Log); },
      [&] { PrintEntryLayout(context, row, NewSelection(context), *rows, row.Layout); },
      row.NoData);
}

}  // namespace

void RunInmateWorkers(const TRunContext& context, const TEntryRow& row) {
  RunReportEntry(row.Handler, TRunErrorStyle::rsWarning, [&] {
    try {
      PrintRows(context, row, OtherListsStatements::InmateWorkers(NewSelection(context)));
    } catch (const EReportRunAbandoned&) {
      throw;
    } catch (const std::exception& e) {
      context.Prompts->ShowWarning(ExceptionMessage(e) +
                                   QStringLiteral(" / procedure WorkRelease(sUserName,sFacilityID: "
                                                  "String)"));
    }
  });
}

void RunOnHold(const TRunContext& context, const TEntryRow& row) {
  const QString held = context.Session ? context.Session->xsFacilityID : context.Facility.Code;
  RunReportEntry(row.Handler, TRunErrorStyle::rsWarning, [&] {
    TRunQuery rows(context.Session->qryGeneric);
    rows.Set(OtherListsStatements::OnHold(held));
    rows.Open();
    PrintWhenRows(
        *rows, [] {},
        [&] { PrintEntryLayout(context, row, NewSelection(context), *rows, row.Layout); },
        row.NoData);
  });
}
