/*
 * Runs the jurisdiction billing report. A print-count-range dialog collects the agency and the
 * window. The agency's AgencyBilling row supplies the counting rules, and the periods query fills
 * the layout through BuildOtherCounties. A log row is written afterwards in every case. The agency
 * editor link is offered only when the user's JAIL/JAILCFG level for RUN is exactly "FA". The
 * rules are read through qryGeneric2, a separate query object from qryGeneric, which carries the
 * printed rows.
 */
#include "reports/billing/JurisdictionBillingRuns.h"

#include "data/KsSQLDatabase.h"
#include "reports/billing/JurisdictionBillingLayouts.h"
#include "reports/billing/JurisdictionBillingStatements.h"
#include "reports/framework/dialogs/AgencyBillingEditor.h"
#include "reports/framework/dialogs/DialogListProvider.h"
#include "reports/framework/dialogs/ParameterDialogs.h"
#include "reports/framework/dialogs/PrintCountRangeModel.h"
#include "security/dmAccess.h"
#include "session/RunContext.h"
#include "session/dmJailAdminReports.h"

namespace {

// The link to the agency editor is for users with full access to the jail
// configuration.
bool CanConfigureAgency(const TRunContext& context) {
  // False when dtmAccess is null; otherwise only the exact level "FA" opens the link, and any
  // other level hides it.
  return dtmAccess && dtmAccess->GetAccessLevel(context.UserName, QStringLiteral("JAIL"),
                                                QStringLiteral("JAILCFG"),
                                                QStringLiteral("RUN")) == QLatin1String("FA");
}

// qryAgencySettings. An agency whose row is gone since the dialog listed it
// is billed with no rules and no rate rather than with another's.
TAgencyBillingRules ReadAgencyRules(const TRunContext& context, const QString& agencyKey) {
  TRunQuery settings(context.Session->qryGeneric2);
  settings.Set(JurisdictionBillingStatements::AgencySettings(agencyKey));
  TAgencyBillingRules rules;
  // When the statement opens on no row, the default rules come back: every Charge flag is false
  // and Amount is default-constructed.
  if (!settings.Open()) return rules;
  TKsCustomDataSet& row = *settings;
  // Each field is read by name from the row the query is positioned on after opening.
  rules.ChargeFirstDay = row.FieldByName(QStringLiteral("ChargeFirstDay")).AsBoolean();
  rules.ChargeLastDay = row.FieldByName(QStringLiteral("ChargeLastDay")).AsBoolean();
  rules.ChargeCheckOut = row.FieldByName(QStringLiteral("ChargeCheckOut")).AsBoolean();
  rules.ChargeCheckIn = row.FieldByName(QStringLiteral("ChargeCheckIn")).AsBoolean();
  rules.Amount = TKsCurrency::FromVariant(row.FieldByName(QStringLiteral("Amount")).Value());
  return rules;
}

}  // namespace

void RunJurisdictionBilling(const TRunContext& context, const TEntryRow& row, bool active,
                            bool inactive) {
  // Set only once the layout has been printed. A cancelled dialog, missing settings or any other
  // early exit from the lambda leaves it false, and the shorter log call below runs instead.
  bool printed = false;
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    TDialogListQueries lists(context.Jail, context.Facility.Code);
    TPrintCountRangeModel input(&lists, false, false, CanConfigureAgency(context));
    input.ConfigureAgency = [&context] { ConfigureAgencyBilling(context.Jail); };
    // Cancelling the dialog, or a dialog that gives no settings, returns before any query runs.
    if (!ParameterDialogs().ShowPrintCountRange(input)) return;
    const std::optional<TBillingReportSettings> settings = input.Settings();
    if (!settings) return;
    TBillingSelection selection;
    selection.FacilityCode = context.Facility.Code;
    selection.Jurisdiction = settings->JurisdictionName;
    selection.BillingStart = settings->StartDate;
    selection.BillingEnd = settings->EndDate;
    selection.Active = active;
    selection.Inactive = inactive;
    // The rules are looked up by the agency's key, while the periods query matches the agency by
    // its name (JurisdictionName).
    selection.Rules = ReadAgencyRules(context, settings->JurisdictionKey);

    TRunQuery rows(context.Session->qryGeneric);
    rows.Set(JurisdictionBillingStatements::JurisdictionBilling(selection));
    // The open result is not checked, so an empty result still goes to the layout.
    rows.Open();
    PrintEntryLayout(context, row, NewSelection(context), *rows,
                     [&selection](TReport& report, const TEntryInputs& inputs) {
                       BuildOtherCounties(report, inputs, selection);
                     });
    printed = true;
  });
  // Logged when the run returns, whatever it did; a printed file's row
  // waits until the file is in place.
  if (printed)
    WriteReportLog(context, row.Log);
  else
    context.Session->WriteJailReportsTransLog(row.Log.Key1, row.Log.Key2, etPrint, row.Log.Table,
                                              row.Log.Note, row.Log.Key3);
}
