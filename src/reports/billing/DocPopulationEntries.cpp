/*
 * Builds the four catalogue rows of the DOC population family, one per output kind, and registers
 * them without extra command-line answers.
 */
#include "reports/billing/DocPopulationEntries.h"

#include "reports/billing/BillingFamilyRegistration.h"
#include "reports/billing/DocPopulationRuns.h"
#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/dialogs/BillingDialogs.h"

namespace {

using namespace BillingDialogLabels;

TEntryRow Row(const char* handler, TKsReportType kind) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  row.Title = QStringLiteral("Inmate Population");
  row.NoData = QStringLiteral("No active inmates were found.");
  for (const QString& label : {FacilityId, CountyId, Month, Year, Facilities})
    row.Questions.push_back({label});
  // Only the file outputs ask for a file name; the preview row keeps just the five shared
  // questions.
  if (kind != TKsReportType::rtPreview) row.Questions.push_back({FileName});
  // The kind is captured by value, so each row calls the same RunDocPopulation with its own
  // output.
  row.Run = [kind](const TRunContext& context, const TEntryRow& self) {
    RunDocPopulation(context, self, kind);
  };
  return row;
}

}  // namespace

std::vector<TEntryRow> DocPopulationRows() {
  return {
      Row("Report1Click", TKsReportType::rtPreview),
      Row("Text1Click", TKsReportType::rtText),
      Row("miCSVClick", TKsReportType::rtCSV),
      Row("miPDFClick", TKsReportType::rtPDF),
  };
}

void RegisterDocPopulation(TReportCatalogue& catalogue) {
  RegisterBillingFamily(catalogue, QString::fromLatin1(ReportFamily::BillingDocPopulation),
                        DocPopulationRows(), {});
}
