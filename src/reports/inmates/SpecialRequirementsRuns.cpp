#include "reports/inmates/SpecialRequirementsRuns.h"

#include "core/Exception.h"
#include "core/UserPrompts.h"
#include "data/KsDataSet.h"
#include "reports/framework/dialogs/ParameterDialogs.h"
#include "reports/inmates/SpecialRequirementsLayouts.h"
#include "session/RunContext.h"
#include "session/dmJailAdminReports.h"

using namespace SpecialRequirementsStatements;

namespace {

const QString kMainForm = QStringLiteral(" / procedure: TfrmJBReportsMain.");

// The options dialog over the requirements not served as meals; false when
// it was not confirmed with "Print".
bool SetupSpecialRequirements(const TRunContext& context, const QString& caption,
                              TRequirementOptionsModel& options) {
  {
    TRunQuery list(context.Session->qryGeneric2);
    list.Set(RequirementList());
    list.Open();
    for (list->First(); !list->Eof(); list->Next())
      options.Items.push_back({list->FieldByName(QStringLiteral("Description")).AsString(),
                               list->FieldByName(QStringLiteral("UniqueKey")).AsString()});
  }
  options.Caption = caption;
  return context.Dialogs->ShowRequirementOptions(options);
}

void PrintRequirements(const TRunContext& context, const TEntryRow& row, TRequirementOrder order,
                       const TRequirementOptionsModel& options) {
  TRunQuery rows(context.Session->qryGeneric);
  rows.Set(
      Requirements(context.Facility.Code, order, options.SelectedKeys, options.SelectedStatus));
  if (!rows.Open()) {
    context.Prompts->ShowInformation(
        QStringLiteral("There are no inmates that meet the specified criteria."));
    return;
  }
  TRequirementHeadings headings;
  {
    TRunQuery inmates(context.Session->qryGeneric2);
    inmates.Set(FacilityInmates(context.Facility.Code));
    inmates.Open();
    headings.FacilityInmates = inmates->RecordCount();
  }
  TEntrySelection selection = NewSelection(context);
  PrintEntryLayout(context, row, selection, *rows,
                   [order, headings](TReport& layout, const TEntryInputs& inputs) {
                     if (order == TRequirementOrder::ByRequirement)
                       BuildRequirementsByRequirement(layout, inputs, headings);
                     else
                       BuildRequirementsByInmate(layout, inputs, headings);
                   });
}

}  // namespace

TEntryRun RequirementsRun(TRequirementOrder order) {
  return [order](const TRunContext& context, const TEntryRow& row) {
    TRequirementOptionsModel options;
    if (!SetupSpecialRequirements(context, QStringLiteral("Special Requirements Report"), options))
      return;
    RunReportEntry(row.Handler, TRunErrorStyle::rsPropagate, [&] {
      try {
        PrintRequirements(context, row, order, options);
      } catch (const EReportRunAbandoned&) {
        throw;
      } catch (const std::exception& e) {
        const QString message = ExceptionMessage(e);
        context.Prompts->ShowWarning(message);
        if (order == TRequirementOrder::ByRequirement)
          context.Prompts->ShowWarning(message + kMainForm + row.Handler);
      }
    });
  };
}

void RunRequirementsByDorm(const TRunContext& context, const TEntryRow& row) {
  TRequirementOptionsModel options;
  if (!SetupSpecialRequirements(context, QStringLiteral("Special Requirements By Dorm"), options))
    return;
  if (options.SelectedKeys.isEmpty()) {
    context.Prompts->ShowError(
        QStringLiteral("You must select at least one Special Requirement for the report."));
    return;
  }
  RunReportEntry(row.Handler, TRunErrorStyle::rsWarning, [&] {
    TRunQuery rows(context.Session->qryGeneric);
    rows.Set(
        RequirementsByDorm(context.Facility.Code, options.SelectedKeys, options.SelectedStatus));
    if (!rows.Open()) {
      context.Prompts->ShowInformation(
          QStringLiteral("There are no inmates that match the report criteria."));
      return;
    }
    PrintEntryLayout(context, row, NewSelection(context), *rows, BuildRequirementsByDorm);
  });
}
