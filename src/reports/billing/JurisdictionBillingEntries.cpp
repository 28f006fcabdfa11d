/*
 * Defines the three By Jurisdiction billing entries, active, inactive and both, and registers them
 * as one billing family taking from, to and agency parameters.
 */
#include "reports/billing/JurisdictionBillingEntries.h"

#include "reports/billing/BillingFamilyRegistration.h"
#include "reports/billing/JurisdictionBillingRuns.h"
#include "reports/billing/JurisdictionBillingTexts.h"
#include "reports/framework/catalogue/ReportFamilies.h"

namespace {

// Each row's title comes from its flags, its log pairs a table with a note, and its Run captures
// the flags by value so copies of the row keep them.
TEntryRow Row(const char* handler, bool active, bool inactive, const char* table,
              const char* note) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  row.Title = JurisdictionBillingTexts::Title(active, inactive);
  row.Log = {QString::fromLatin1(table), QString::fromLatin1(note)};
  row.Run = [active, inactive](const TRunContext& context, const TEntryRow& self) {
    RunJurisdictionBilling(context, self, active, inactive);
  };
  return row;
}

}  // namespace

std::vector<TEntryRow> JurisdictionBillingRows() {
  // The rows are handed to the family registration in this order.
  return {
      Row("OtherActive1Click", true, false, "JAILBOOK",
          "Billing Reports, By Jurisdiction, Active Report"),
      Row("OtherReleased1Click", false, true, "JBHISTO",
          "Billing Reports, By Jurisdiction, InActive Report"),
      Row("JurisdicitionBillingBoth1Click", true, true, "TallyhouseReports",
          "Billing Reports, By Jurisdiction, Active/Inactive Report"),
  };
}

void RegisterJurisdictionBilling(TReportCatalogue& catalogue) {
  RegisterBillingFamily(catalogue, QString::fromLatin1(ReportFamily::BillingJurisdiction),
                        JurisdictionBillingRows(),
                        {QStringLiteral("from"), QStringLiteral("to"), QStringLiteral("agency")});
}
