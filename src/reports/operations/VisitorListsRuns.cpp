#include "reports/operations/VisitorListsRuns.h"

#include "core/RegionalFormats.h"
#include "core/UserPrompts.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPipeline.h"
#include "reports/framework/run/DataSetSource.h"
#include "reports/framework/run/ReportRun.h"
#include "reports/operations/VisitorListsLayouts.h"
#include "session/dmJailAdminReports.h"

using namespace VisitorListsStatements;

namespace {

const QString kNoInmateOnList = QStringLiteral("There is not an inmate on the list to print.");
const QString kNoActiveVisitors = QStringLiteral("No visitors were found for active inmates.");
const QString kNoInactiveVisitors = QStringLiteral("No visitors were found for inactive inmates.");

void PrintModuleList(const TRunContext& context, const TEntryRow& row,
                     const TVisitorListEntry& entry, const TEntrySelection& selection) {
  TdtmJailAdminReports& session = *context.Session;
  TRunQuery keys(session.qryGeneric);
  if (!keys.Set(BookingKeys(entry.Active)).Open())
    return context.Prompts->ShowInformation(kNoInmateOnList);
  TRunQuery rows(session.qryGeneric2);
  const bool byInmate = entry.Flow == TVisitorListFlow::vfByInmate;
  rows.Set(byInmate ? VisitorsByInmate(entry.Active, context.Facility.Code)
                    : VisitorsByDorm(entry.Active, context.Facility.Code));
  if (!rows.Open())
    return context.Prompts->ShowInformation(entry.Active ? kNoActiveVisitors : kNoInactiveVisitors);
  TDataSetSource source(*rows);
  TReportPipeline pipeline(byInmate ? QStringLiteral("dbpByInmate") : QStringLiteral("dbpByDorm"),
                           &source);
  TVisitInputs inputs = VisitInputs(context, row, selection);
  inputs.Rows = &pipeline;
  PrintEntryReport(context, row, [&](TReport& report) {
    byInmate ? BuildAllInmVisitors(report, inputs) : BuildModuleVisByDorm(report, inputs);
  });
}

void PrintDormRange(const TRunContext& context, const TEntryRow& row,
                    const TVisitorListEntry& entry, const TEntrySelection& selection) {
  TdtmJailAdminReports& session = *context.Session;
  TRunQuery inmates(session.qryGeneric);
  inmates.Set(
      DormRangeInmates(entry.Active, context.Facility.Code, selection.DormFrom, selection.DormTo));
  if (!inmates.Open())
    return context.Prompts->ShowInformation(
        entry.Active ? QStringLiteral("No active inmates with visitors were found.")
                     : QStringLiteral("No inactive inmates with visitors list were found."));
  TRunQuery visitors(session.qryGeneric2);
  if (!visitors.Set(DormRangeVisitors(entry.Active)).Open())
    return context.Prompts->ShowInformation(entry.Active ? kNoActiveVisitors : kNoInactiveVisitors);
  TDataSetSource inmatesSource(*inmates), visitorsSource(*visitors);
  TReportPipeline inmatesPipeline(
      entry.Active ? QStringLiteral("dbpJailBook") : QStringLiteral("dbpJailHistory"),
      &inmatesSource);
  TReportPipeline visitorsPipeline(QStringLiteral("dbpVisit"), &visitorsSource);
  visitorsPipeline.SetMaster(&inmatesPipeline,
                             {{QStringLiteral("INM_BOOKNO"), QStringLiteral("BOOKNO")}});
  TVisitInputs inputs = VisitInputs(context, row, selection);
  inputs.Rows = &inmatesPipeline;
  inputs.Visitors = &visitorsPipeline;
  inputs.DormRange = true;
  PrintEntryReport(context, row, [&](TReport& report) {
    BuildFormVisByDorm(report, inputs);
    if (!entry.Active) report.Name = QStringLiteral("rptInactiveAllInmVisByDorm");
  });
}

void PrintBanned(const TRunContext& context, const TEntryRow& row, const TVisitorListEntry& entry,
                 const TEntrySelection& selection) {
  TRunQuery rows(context.Session->qryGeneric);
  rows.Set(
      BannedVisitors(entry.Banned, context.Facility.Code, selection.DateFrom, selection.DateTo));
  if (!rows.Open()) return context.Prompts->ShowInformation(row.NoData);
  TDataSetSource source(*rows);
  TReportPipeline pipeline(QStringLiteral("dbpBannedVisitors"), &source);
  TVisitInputs inputs = VisitInputs(context, row, selection);
  inputs.Rows = &pipeline;
  const QString range =
      DateToStr(selection.DateFrom) + QStringLiteral(" - ") + DateToStr(selection.DateTo);
  TBannedLayout kind = TBannedLayout::blAll;
  inputs.SubTitle = QStringLiteral("All Banned Visitors");
  if (entry.Banned == TBannedReport::brByEntryDate) {
    kind = TBannedLayout::blByEntry;
    inputs.SubTitle = QStringLiteral("Entry Dates: ") + range;
  } else if (entry.Banned == TBannedReport::brByExpirationDate) {
    kind = TBannedLayout::blByExpiration;
    inputs.SubTitle = QStringLiteral("Expiration Dates: ") + range;
  }
  PrintEntryReport(context, row,
                   [&](TReport& report) { BuildBannedVisitors(report, inputs, kind); });
}

}  // namespace

void RunVisitorList(const TRunContext& context, const TEntryRow& row,
                    const TVisitorListEntry& entry) {
  TEntrySelection selection;
  if (!AskEntry(context, row, selection)) return;
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    switch (entry.Flow) {
      case TVisitorListFlow::vfByInmate:
      case TVisitorListFlow::vfByDorm:
        return PrintModuleList(context, row, entry, selection);
      case TVisitorListFlow::vfDormRange:
        return PrintDormRange(context, row, entry, selection);
      case TVisitorListFlow::vfBanned:
        return PrintBanned(context, row, entry, selection);
    }
  });
}
