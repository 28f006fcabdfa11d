/*
 * Supplies the incarceration report's single entry row, tying its handler to
 * RunIncarcerationReport.
 */
#include "reports/billing/IncarcerationEntries.h"

#include "reports/billing/IncarcerationForm.h"

std::vector<TEntryRow> IncarcerationRows() {
  TEntryRow row;
  row.Handler = QStringLiteral("mniIncarcerationReportClick");
  row.Run = RunIncarcerationReport;
  return {row};
}
