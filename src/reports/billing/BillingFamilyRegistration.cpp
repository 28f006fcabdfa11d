/*
 * Registers the family's rows through RegisterFamily. It then re-registers each row's handler with
 * its first catalogue entry's inputs, widened by the named answers. Names already present are not
 * repeated, rows without an entry are skipped, and empty answers leave the plain registration.
 */
#include "reports/billing/BillingFamilyRegistration.h"

#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/framework/run/ReportFamily.h"

void RegisterBillingFamily(TReportCatalogue& catalogue, const QString& key,
                           const std::vector<TEntryRow>& rows, const QStringList& answers) {
  RegisterFamily(catalogue, key, rows);
  if (answers.isEmpty()) return;
  for (const TEntryRow& row : rows) {
    const std::vector<const TReportCatalogueEntry*> entries = catalogue.FindByHandler(row.Handler);
    if (entries.empty()) continue;
    TEntryInputNames inputs = entries.front()->Inputs;
    for (const QString& name : answers)
      if (!inputs.Answers.contains(name)) inputs.Answers << name;
    catalogue.RegisterHandler(row.Handler, entries.front()->Handler, inputs);
  }
}
