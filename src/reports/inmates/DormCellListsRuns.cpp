#include "reports/inmates/DormCellListsRuns.h"

#include "core/Exception.h"
#include "data/utJailDateTimeLib.h"
#include "session/RunContext.h"
#include "session/dmJailAdminReports.h"

TEntryRun DormListRun(const QString& method) {
  return [method](const TRunContext& context, const TEntryRow& row) {
    TEntrySelection selection;
    if (!AskEntry(context, row, selection)) return;
    RunReportEntry(row.Handler, TRunErrorStyle::rsWarning, [&] {
      try {
        TRunQuery rows(context.Session->qryGeneric);
        rows.Set(row.Statement(selection));
        rows.Open();
        // An empty listing still prints: the officers see the dorm is empty.
        PrintEntryLayout(context, row, selection, *rows, row.Layout);
      } catch (const std::exception& e) {
        const QString message = ExceptionMessage(e);
        const QString where = QStringLiteral("TdtmDormListReport.") + method + QStringLiteral(";");
        LogHandlerError(QStringLiteral("N/A"), message + QStringLiteral(" / procedure : ") + where,
                        0);
        throw Exception(message + QStringLiteral(" / procedure: ") + where);
      }
    });
  };
}
