#include "reports/operations/JuvenileRuns.h"

#include "core/UserPrompts.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportDeviceError.h"
#include "reports/engine/ReportGenerator.h"
#include "reports/engine/ReportPipeline.h"
#include "reports/engine/ReportTextFileDevice.h"
#include "reports/framework/run/DataSetSource.h"
#include "reports/framework/run/ReportOutput.h"
#include "reports/operations/JuvenileTexts.h"
#include "session/dmJailAdminReports.h"

void RunJuvenileTextFile(const TRunContext& context, const TEntryRow& row) {
  TEntrySelection selection;
  if (!AskEntry(context, row, selection)) return;
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    TRunQuery rows(context.Session->qryGeneric);
    rows.Set(row.Statement(selection));
    if (!rows.Open()) return context.Prompts->ShowInformation(row.NoData);
    TDataSetSource source(*rows);
    TReportPipeline pipeline(QStringLiteral("ppGeneric"), &source);
    TReport report{row.Handler};
    row.Layout(report, TEntryInputs{*rows, row.Title, context.UserName, context.Facility, selection,
                                    *context.Agency, &pipeline, context.Permissions.ViewSealed});
    const std::shared_ptr<TReportDocument> document = TReportGenerator(report).Generate();
    if (!document) return;
    const QString target = JuvenileTexts::FilePath(QDate::currentDate());
    QString written;
    try {
      written = context.Output->DeliverFile(*document, TReportTextFileDevice::Name(), target);
    } catch (const EReportDeviceError& error) {
      // The file goes to the state: a run that did not write it is not
      // logged as printed.
      context.Prompts->ShowWarning(JuvenileTexts::NotWrittenMessage(target, error.Message()));
      return;
    }
    WriteReportLog(context, row.Log);
    context.Prompts->ShowInformation(JuvenileTexts::WrittenMessage(written));
  });
}

void RunComplianceForm(const TRunContext& context, const TEntryRow& row) {
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    const TEntrySelection selection = NewSelection(context);
    PrintEntryReport(context, row, [&](TReport& report) {
      // The form prints no data; its inputs name no rows.
      row.Layout(report,
                 TEntryInputs{context.Session->qryGeneric2, row.Title, context.UserName,
                              context.Facility, selection, *context.Agency, nullptr, false});
    });
  });
}
