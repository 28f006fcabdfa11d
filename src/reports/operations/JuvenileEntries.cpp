#include "reports/operations/JuvenileEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/operations/JuvenileLayouts.h"
#include "reports/operations/JuvenileRuns.h"
#include "reports/operations/JuvenileStatements.h"

std::vector<TEntryRow> JuvenileRows() {
  using namespace JuvenileStatements;
  const TEntryDialog days{TEntryDialogKind::dkDateRange, QStringLiteral("Select a Date Range")};
  const QString active = QStringLiteral("JAILBOOK");
  const QString released = QStringLiteral("JBHISTO");
  const QString noActive = QStringLiteral("No cases were found for any active juveniles.");
  const QString noInactive = QStringLiteral("No cases were found for any inactive juveniles.");
  const QString notes = QStringLiteral("Juvenile Reports, Department of Juvenile Justice, ");
  return {
      {.Handler = QStringLiteral("JuvenileReport2Click"),
       .Dialogs = {days},
       .Title = QStringLiteral("Active Juvenile Report"),
       .Log = {active, QStringLiteral("Juvenile Reports, Local Report")},
       .NoData = QStringLiteral("No active juveniles were found."),
       .Statement = Local,
       .Layout = BuildJuvenile},
      {.Handler = QStringLiteral("DJJActivesClick"),
       .Dialogs = {days},
       .Title = QStringLiteral("Active Juvenile Report"),
       .Log = {active, notes + QStringLiteral("Active, Text File")},
       .NoData = noActive,
       .Statement = ActiveFile,
       .Layout = BuildJuvJustice,
       .Run = RunJuvenileTextFile},
      {.Handler = QStringLiteral("DJJActReport3Click"),
       .Dialogs = {days},
       .Title = QStringLiteral("Active Juvenile Report"),
       .Log = {active, notes + QStringLiteral("Active, Report")},
       .NoData = noActive,
       .Statement = ActiveReport,
       .Layout = BuildJuvJusRpt},
      {.Handler = QStringLiteral("DJJReleasedClick"),
       .Dialogs = {days},
       .Title = QStringLiteral("Inactive Juvenile Report"),
       .Log = {released, notes + QStringLiteral("InActive, Text File")},
       .NoData = noInactive,
       .Statement = InactiveFile,
       .Layout = BuildJuvRelease,
       .Run = RunJuvenileTextFile},
      {.Handler = QStringLiteral("DJJRelReport3Click"),
       .Dialogs = {days},
       .Title = QStringLiteral("Inactive Juvenile Report"),
       .Log = {released, notes + QStringLiteral("InActive, Report")},
       .NoData = noInactive,
       .Statement = InactiveReport,
       .Layout = BuildJuvReleaseRpt},
      // Logged with its note and no table.
      {.Handler = QStringLiteral("FloridaJJDPAComplianceMonitoringReportingForm1Click"),
       .Title = QStringLiteral("FLORIDA JJDPA COMPLIANCE MONITORING REPORTING FORM"),
       .Log = {{}, QStringLiteral("Juvenile Reports, Compliance Monitoring Reporting Form")},
       .LogsWithoutTable = true,
       .Layout = BuildJJDForm,
       .Run = RunComplianceForm},
  };
}

void RegisterJuvenile(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::OperationsJuvenile), JuvenileRows());
}
