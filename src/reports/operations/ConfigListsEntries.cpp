#include "reports/operations/ConfigListsEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/operations/ConfigListsLayouts.h"
#include "reports/operations/ConfigListsStatements.h"
#include "session/RunContext.h"
#include "session/dmJailAdminReports.h"

namespace {

// A list prints whatever the table holds: no dialog, and no check for an
// empty table, so an empty one still previews (without rows) and is logged.
// The rows are read before the log row is written, so a failed read logs
// nothing.
void RunConfigList(const TRunContext& context, const TEntryRow& row) {
  const TEntrySelection selection = NewSelection(context);
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    TRunQuery rows(context.Session->qryGeneric);
    rows.Set(row.Statement(selection));
    rows.Open();
    WriteReportLog(context, row.Log);
    PrintEntryLayout(context, row, selection, *rows, row.Layout);
  });
}

}  // namespace

std::vector<TEntryRow> ConfigListsRows() {
  TEntryRow medication;
  medication.Handler = QStringLiteral("btnCFGMedListClick");
  medication.Title = QStringLiteral("MEDICATION LIST");
  medication.Log = {QStringLiteral("CFGMedication"), QStringLiteral("CFG Lists, Medication")};
  // Failures are the application's to report, after the run has cleaned up.
  medication.ErrorStyle = TRunErrorStyle::rsPropagate;
  medication.Statement = [](const TEntrySelection&) {
    return ConfigListsStatements::CFGMedication();
  };
  medication.Layout = BuildMedList;
  medication.Run = RunConfigList;
  return {medication};
}

void RegisterConfigLists(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::OperationsConfigLists),
                 ConfigListsRows());
}
