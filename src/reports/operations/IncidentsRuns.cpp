#include "reports/operations/IncidentsRuns.h"

#include "core/UserPrompts.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPipeline.h"
#include "reports/framework/run/DataSetSource.h"
#include "reports/framework/run/ReportRun.h"
#include "reports/operations/IncidentsLayouts.h"
#include "session/dmJailAdminReports.h"

using namespace IncidentsStatements;

namespace {

const QString kNoPersons = QStringLiteral("No personnel were found for this incident number.");

// Whether the persons' emptiness ends the run: only when no incident of any
// facility has a person, as the whole-table read the form made would find.
bool NoPersonAnywhere(TdtmJailAdminReports& session) {
  TRunQuery any(session.qryGeneric3);
  return !any.Set(AnyPerson()).Open();
}

void PrintIncidents(const TRunContext& context, const TEntryRow& row, const TIncidentFilter& filter,
                    const TEntrySelection& selection) {
  QString start, end;
  if (filter.Window && !selection.SqlRange(start, end)) return;
  const QString facility = context.Facility.Code;
  TdtmJailAdminReports& session = *context.Session;
  TRunQuery incidents(session.qryGeneric);
  if (!incidents.Set(Incidents(filter, facility, start, end)).Open())
    return context.Prompts->ShowInformation(row.NoData);
  TRunQuery persons(session.qryGeneric2);
  if (!persons.Set(Persons(filter, facility, start, end)).Open() && NoPersonAnywhere(session))
    return context.Prompts->ShowInformation(kNoPersons);
  TRunQuery charges(session.qryGeneric3);
  charges.Set(Charges(filter, facility, start, end)).Open();
  TRunQuery narratives(session.qryGeneric4);
  narratives.Set(Narratives(filter, facility, start, end)).Open();

  TDataSetSource incidentSource(*incidents), personSource(*persons), chargeSource(*charges),
      narrativeSource(*narratives);
  TReportPipeline incidentPipe(QStringLiteral("ppIncident"), &incidentSource);
  TReportPipeline personPipe(QStringLiteral("ppIncPer"), &personSource);
  TReportPipeline chargePipe(QStringLiteral("ppIncChrg"), &chargeSource);
  TReportPipeline narrativePipe(QStringLiteral("ppIncNar"), &narrativeSource);
  for (TReportPipeline* detail : {&personPipe, &chargePipe, &narrativePipe})
    detail->SetMaster(&incidentPipe,
                      {{QStringLiteral("INCIDENTNO"), QStringLiteral("INCIDENTNO")}});

  TIncidentInputs inputs;
  inputs.Base = VisitInputs(context, row, selection);
  inputs.Base.Rows = &incidentPipe;
  inputs.Persons = &personPipe;
  inputs.Charges = &chargePipe;
  inputs.Narratives = &narrativePipe;
  inputs.Window = filter.Window;
  PrintEntryReport(context, row, [&](TReport& report) {
    filter.Completed ? BuildIncident(report, inputs) : BuildIncidentByDate(report, inputs);
  });
}

}  // namespace

void RunIncidents(const TRunContext& context, const TEntryRow& row, const TIncidentFilter& filter) {
  TEntrySelection selection;
  if (!AskEntry(context, row, selection)) return;
  RunReportEntry(row.Handler, row.ErrorStyle,
                 [&] { PrintIncidents(context, row, filter, selection); });
}
