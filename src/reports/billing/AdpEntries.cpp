#include "reports/billing/AdpEntries.h"

#include "reports/billing/AdpRuns.h"
#include "reports/billing/IncarcerationEntries.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"

namespace {

TEntryRow AdpRow(const char* handler, const char* title, bool asChart) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  row.Dialogs = {{TEntryDialogKind::dkDateRangeEntry,
                  QStringLiteral("Average Daily Population Report"),
                  QStringLiteral("Select date range for the Average Daily Population Report.")}};
  row.Title = QString::fromLatin1(title);
  row.Run = AdpRun(asChart);
  return row;
}

}  // namespace

TEntryRow AverageDailyPopulationRow() {
  return AdpRow("AverageDailyPopulation1Click", "Average Daily Population Report", false);
}

TEntryRow AverageDailyPopulationChartRow() {
  return AdpRow("AverageDailyPopulationChart1Click", "Average Daily Population Chart", true);
}

void RegisterAdpIncarceration(TReportCatalogue& catalogue) {
  std::vector<TEntryRow> rows = {AverageDailyPopulationRow()};
  for (TEntryRow& row : IncarcerationRows()) rows.push_back(std::move(row));
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::BillingAdpIncarceration), rows);
  // The incarceration form is no dialog kind of the entry table; its day
  // count ("days") is named here so the command line may give it.
  const TEntryRow incarceration = rows.back();
  catalogue.RegisterHandler(
      incarceration.Handler,
      [incarceration](const TRunContext& context, const TReportCatalogueEntry&) {
        incarceration.Run(context, incarceration);
      },
      TEntryInputNames{{QStringLiteral("days")}, {}});
}
