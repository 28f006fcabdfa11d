#include "reports/operations/JailLogRuns.h"

#include "core/UserPrompts.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPipeline.h"
#include "reports/framework/run/DataSetSource.h"
#include "reports/framework/run/ReportRun.h"
#include "reports/operations/JailLogLayouts.h"
#include "session/dmJailAdminReports.h"

using namespace JailLogStatements;

const QString kJailLogShowInmates =
    QStringLiteral("Do you want to show the inmates on this report?");

namespace {

const QString kNoLinkedInmates = QStringLiteral("No inmates with jail log numbers were found.");
const QString kNoLogNumbers = QStringLiteral("No jail log numbers were found.");
const QString kNoEntries = QStringLiteral("No log entries were found.");
const QString kLinkedTitle = QStringLiteral(" With Linked Inmates");

// The pipelines the layouts read, named as the suite's; each flow puts
// those it fills over its queries and links them.
struct TJailLogPipelines {
  TReportPipeline Log{QStringLiteral("dbpJailLog")};
  TReportPipeline Refs{QStringLiteral("ppJailLogRef")};
  TReportPipeline Bookings{QStringLiteral("dbpJailBook")};
  TReportPipeline Generic{QStringLiteral("dbpGeneric")};
};

TJailLogInputs Inputs(const TRunContext& context, const TEntrySelection& selection,
                      TJailLogPipelines& pipelines, const QString& title, bool linked) {
  TJailLogInputs inputs;
  inputs.Log = &pipelines.Log;
  inputs.Refs = &pipelines.Refs;
  inputs.Bookings = &pipelines.Bookings;
  inputs.Generic = &pipelines.Generic;
  inputs.Title = title;
  inputs.LinkedInmates = linked;
  inputs.UserName = context.UserName;
  inputs.Facility = context.Facility;
  inputs.Range = &selection;
  inputs.Agency = context.Agency;
  return inputs;
}

// Lays the rows out, writes the row's log line (before the preview opens, so
// a preview closed without printing is logged) and prints.
void Print(const TRunContext& context, const TEntryRow& row, const TJailLogEntry& entry,
           const TJailLogInputs& inputs) {
  TReport report{row.Handler};
  entry.Layout(report, inputs);
  WriteReportLog(context, row.Log);
  PrintReport(context, report);
}

void PrintEntries(const TRunContext& context, const TEntryRow& row, const TJailLogEntry& entry,
                  const TEntrySelection& selection, bool linked) {
  const TLogSelection logSelection{entry.Order, entry.Dorm, linked, entry.Supervisor};
  QString start, end;
  if (!UsesParameterWindow(logSelection) && !selection.SqlRange(start, end)) return;

  TdtmJailAdminReports& session = *context.Session;
  TRunQuery entries(session.qryGeneric);
  TRunQuery links(session.qryGeneric2);
  TRunQuery inmates(session.qryGeneric3);
  entries.Set(LogEntries(logSelection, selection, start, end));
  // Without inmates an empty window previews as an empty report.
  const bool found = entries.Open();
  if (linked) {
    if (!found) return context.Prompts->ShowInformation(row.NoData);
    // The links are read whole; each printed entry picks its own.
    if (!links.Set(LinkedBookings(!(entry.Dorm && entry.Order == TLogOrder::loLogNo))).Open())
      return context.Prompts->ShowInformation(kNoLinkedInmates);
    inmates.Set(LinkedInmates(entry.Dorm, context.Facility.Code));
    inmates.Open();
  }

  TDataSetSource entriesSource(*entries), linksSource(*links), inmatesSource(*inmates);
  TJailLogPipelines pipelines;
  pipelines.Log.SetDataSource(&entriesSource);
  pipelines.Refs.SetDataSource(&linksSource);
  pipelines.Bookings.SetDataSource(&inmatesSource);
  pipelines.Refs.SetMaster(&pipelines.Log,
                           {{QStringLiteral("JAILOGNO"), QStringLiteral("JAILLOGNO")}});
  pipelines.Bookings.SetMaster(&pipelines.Refs,
                               {{QStringLiteral("BOOKNO"), QStringLiteral("BOOKNO")}});
  const QString title =
      linked && entry.Order != TLogOrder::loLogNo ? row.Title + kLinkedTitle : row.Title;
  Print(context, row, entry, Inputs(context, selection, pipelines, title, linked));
}

void PrintBookings(const TRunContext& context, const TEntryRow& row, const TJailLogEntry& entry,
                   const TEntrySelection& selection) {
  QString start, end;
  if (!selection.SqlRange(start, end)) return;

  TdtmJailAdminReports& session = *context.Session;
  const QString& facility = context.Facility.Code;
  TRunQuery links(session.qryGeneric);
  TRunQuery bookings(session.qryGeneric2);
  TRunQuery entries(session.qryGeneric3);
  if (!links.Set(WindowLinks(start, end)).Open())
    return context.Prompts->ShowInformation(row.NoData);
  if (!bookings.Set(WindowBookings(facility, start, end)).Open())
    return context.Prompts->ShowInformation(kNoLogNumbers);
  if (!entries.Set(WindowEntries(facility, start, end)).Open())
    return context.Prompts->ShowInformation(kNoEntries);

  TDataSetSource linksSource(*links), bookingsSource(*bookings), entriesSource(*entries);
  TJailLogPipelines pipelines;
  pipelines.Refs.SetDataSource(&linksSource);
  pipelines.Bookings.SetDataSource(&bookingsSource);
  pipelines.Log.SetDataSource(&entriesSource);
  pipelines.Bookings.SetMaster(&pipelines.Refs,
                               {{QStringLiteral("BOOKNO"), QStringLiteral("BOOKNO")}});
  pipelines.Log.SetMaster(&pipelines.Refs,
                          {{QStringLiteral("JAILLOGNO"), QStringLiteral("JAILOGNO")}});
  Print(context, row, entry, Inputs(context, selection, pipelines, row.Title, true));
}

void PrintDormBookings(const TRunContext& context, const TEntryRow& row, const TJailLogEntry& entry,
                       const TEntrySelection& selection) {
  TRunQuery rows(context.Session->qryGeneric);
  rows.Set(DormBookings(selection));
  // The statement carries its values, so it runs as it stands.
  rows->Open();
  if (rows->IsEmpty()) return context.Prompts->ShowInformation(row.NoData);

  TDataSetSource source(*rows);
  TJailLogPipelines pipelines;
  pipelines.Generic.SetDataSource(&source);
  Print(context, row, entry, Inputs(context, selection, pipelines, row.Title, true));
}

}  // namespace

void RunJailLog(const TRunContext& context, const TEntryRow& row, const TJailLogEntry& entry) {
  TEntrySelection selection = NewSelection(context);
  if (!AskEntryDialogs(context, row.Dialogs, selection)) return;
  AskEntryQuestions(context, row.Questions, selection);
  // The log-number entries always show the linked inmates; the others ask.
  const bool linked = row.Questions.empty() || selection.Confirmed(kJailLogShowInmates);
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    switch (entry.Flow) {
      case TJailLogFlow::jfEntries:
        return PrintEntries(context, row, entry, selection, linked);
      case TJailLogFlow::jfBookings:
        return PrintBookings(context, row, entry, selection);
      case TJailLogFlow::jfDormBookings:
        return PrintDormBookings(context, row, entry, selection);
    }
  });
}
