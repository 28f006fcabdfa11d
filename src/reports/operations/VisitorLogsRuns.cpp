#include "reports/operations/VisitorLogsRuns.h"

#include "core/UserPrompts.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPipeline.h"
#include "reports/framework/run/DataSetSource.h"
#include "reports/framework/run/ReportRun.h"
#include "reports/operations/VisitorLogsLayouts.h"
#include "session/dmJailAdminReports.h"

using namespace VisitorLogsStatements;

namespace {

const QString kVisitorLink = QStringLiteral("VECSOID");

// The run's inputs with the entry's titles.
TVisitInputs Inputs(const TRunContext& context, const TEntryRow& row, const TVisitLogEntry& entry,
                    const TEntrySelection& selection) {
  TVisitInputs inputs = VisitInputs(context, row, selection);
  inputs.SubTitle = entry.SubTitle;
  inputs.PageTitle = entry.PageTitle;
  inputs.PageSubTitle = entry.PageSubTitle;
  return inputs;
}

void PrintThreeQueries(const TRunContext& context, const TEntryRow& row,
                       const TVisitLogEntry& entry, const TEntrySelection& selection,
                       const QString& start, const QString& end) {
  TdtmJailAdminReports& session = *context.Session;
  const QString& facility = context.Facility.Code;
  TRunQuery inmates(session.qryGeneric);
  TRunQuery lists(session.qryGeneric2);
  TRunQuery visits(session.qryGeneric3);
  if (!inmates.Set(Inmates(entry.Order, entry.Active, facility)).Open())
    return context.Prompts->ShowInformation(entry.NoInmates);
  if (!lists.Set(VisitorLists(entry.Order, entry.Active, facility)).Open())
    return context.Prompts->ShowInformation(entry.NoLists);
  if (!visits.Set(Visits(entry.Order, entry.Active, facility, start, end)).Open())
    return context.Prompts->ShowInformation(row.NoData);

  TDataSetSource listsSource(*lists), visitsSource(*visits);
  TReportPipeline visitPipeline(QStringLiteral("dbpVisitLog"), &visitsSource);
  TReportPipeline listPipeline(QStringLiteral("dbpVisit"), &listsSource);
  listPipeline.SetMaster(&visitPipeline, {{kVisitorLink, kVisitorLink}});
  TVisitInputs inputs = Inputs(context, row, entry, selection);
  inputs.Rows = &visitPipeline;
  inputs.Visitors = &listPipeline;
  PrintEntryReport(context, row, [&](TReport& report) {
    BuildVisitLog(report, inputs, entry.Order, entry.Layout);
  });
}

void PrintDormInmates(const TRunContext& context, const TEntryRow& row, const TVisitLogEntry& entry,
                      const TEntrySelection& selection, const QString& start, const QString& end) {
  TdtmJailAdminReports& session = *context.Session;
  const QString& facility = context.Facility.Code;
  TRunQuery inmates(session.qryGeneric);
  TRunQuery lists(session.qryGeneric2);
  TRunQuery visits(session.qryGeneric3);
  // The inmates' statement carries its values, so it runs as it stands.
  inmates.Set(DormInmates(facility, selection.DormFrom, selection.DormTo));
  inmates->Open();
  if (inmates->IsEmpty()) return context.Prompts->ShowInformation(entry.NoInmates);
  if (!lists.Set(LoggedVisitorLists(facility)).Open())
    return context.Prompts->ShowInformation(entry.NoLists);
  if (!visits.Set(WindowVisits(facility, start, end)).Open())
    return context.Prompts->ShowInformation(row.NoData);

  TDataSetSource inmatesSource(*inmates), listsSource(*lists), visitsSource(*visits);
  TReportPipeline inmatePipeline(QStringLiteral("dbpJailBook"), &inmatesSource);
  TReportPipeline visitPipeline(QStringLiteral("dbpVisitLog"), &visitsSource);
  TReportPipeline listPipeline(QStringLiteral("dbpVisit"), &listsSource);
  listPipeline.SetMaster(&visitPipeline, {{kVisitorLink, kVisitorLink}});
  visitPipeline.SetMaster(&inmatePipeline, {{QStringLiteral("BOOKNO"), QStringLiteral("BOOKNO")}});
  TVisitInputs inputs = Inputs(context, row, entry, selection);
  inputs.Rows = &inmatePipeline;
  inputs.Visits = &visitPipeline;
  inputs.Visitors = &listPipeline;
  inputs.DormRange = true;
  PrintEntryReport(context, row, [&](TReport& report) { BuildVistLogByDormXX(report, inputs); });
}

void PrintJoined(const TRunContext& context, const TEntryRow& row, const TVisitLogEntry& entry,
                 const TEntrySelection& selection, const QString& start, const QString& end) {
  TRunQuery rows(context.Session->qryGeneric);
  const QString& facility = context.Facility.Code;
  switch (entry.Joined) {
    case TJoinedVisitLog::jlActiveByDorm:
      rows.Set(ActiveByDorm(facility, start, end));
      break;
    case TJoinedVisitLog::jlInactiveByDorm:
      rows.Set(InactiveByDorm(facility, start, end));
      break;
    case TJoinedVisitLog::jlInactiveDormRange:
      rows.Set(InactiveDormRange(selection, start, end));
      break;
  }
  // Opened without preparing, as the statements are sent.
  rows->Open();
  if (rows->IsEmpty()) return context.Prompts->ShowInformation(row.NoData);
  TDataSetSource source(*rows);
  TReportPipeline pipeline(QStringLiteral("dbpGeneric"), &source);
  TVisitInputs inputs = Inputs(context, row, entry, selection);
  inputs.Rows = &pipeline;
  inputs.DormRange = entry.Joined == TJoinedVisitLog::jlInactiveDormRange;
  const QString visitor = entry.Active ? QStringLiteral("VIS") : QStringLiteral("V");
  PrintEntryReport(context, row, [&](TReport& report) {
    BuildVistLogByDorm(report, inputs, visitor, entry.Layout);
  });
}

}  // namespace

void RunVisitLog(const TRunContext& context, const TEntryRow& row, const TVisitLogEntry& entry) {
  TEntrySelection selection;
  if (!AskEntry(context, row, selection)) return;
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    QString start, end;
    if (!selection.SqlRange(start, end)) return;
    switch (entry.Flow) {
      case TVisitLogFlow::lfThreeQueries:
        return PrintThreeQueries(context, row, entry, selection, start, end);
      case TVisitLogFlow::lfDormInmates:
        return PrintDormInmates(context, row, entry, selection, start, end);
      case TVisitLogFlow::lfJoined:
        return PrintJoined(context, row, entry, selection, start, end);
    }
  });
}
