/*
 * Builds the four catalogue rows of the SSN/SCAAP billing family and registers them. SSN rows
 * carry five labelled questions, plus the file name for the file row, and run RunSsnFile or
 * RunSsnReport. SCAAP rows add a date-range dialog and the four-day question, and pass their file
 * flag to RunScaap.
 */
#include "reports/billing/SsnScaapEntries.h"

#include "reports/billing/BillingFamilyRegistration.h"
#include "reports/billing/SsnScaapRuns.h"
#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/dialogs/BillingDialogs.h"

namespace {

using namespace BillingDialogLabels;

TEntryRow SsnRow(const char* handler, const char* note, bool file) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  row.Title = QStringLiteral("SSN Report");
  // The log table and note; the note text is the menu path, such as "Billing Reports, SSN,
  // Report".
  row.Log = {QStringLiteral("JAILBOOK"), QString::fromLatin1(note)};
  row.NoData = QStringLiteral("There are no records that match the selected dates.");
  // The dialog's fields, answered by their labels on the command line.
  for (const QString& label : {FromDate, ToDate, FacilityId, ReporterId, ReportType})
    row.Questions.push_back({label});
  if (file) row.Questions.push_back({FileName});
  // Both SSN run functions take (context, row), so they are wrapped in TEntryRun directly; SCAAP
  // needs a lambda to carry its flag.
  row.Run = file ? TEntryRun(RunSsnFile) : TEntryRun(RunSsnReport);
  return row;
}

TEntryRow ScaapRow(const char* handler, const char* note, bool file) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  row.Dialogs.push_back({TEntryDialogKind::dkDateRange, QStringLiteral("Select a Date Range")});
  // Uses the same text RunScaap asks with, so the question's label matches the prompt.
  row.Questions.push_back({ScaapFourDayQuestion()});
  row.Title = QStringLiteral("SCAAP Report");
  row.Log = {QStringLiteral("JAILBOOK"), QString::fromLatin1(note)};
  row.NoData = QStringLiteral("No alien inmates were found.");
  // file is captured by value, so each of the two SCAAP rows keeps its own flag.
  row.Run = [file](const TRunContext& context, const TEntryRow& self) {
    RunScaap(context, self, file);
  };
  return row;
}

}  // namespace

std::vector<TEntryRow> SsnScaapRows() {
  return {
      SsnRow("SSNActiveAndInactiveTextFile1Click", "Billing Reports, SSN, Text File", true),
      SsnRow("SSNActReport1Click", "Billing Reports, SSN, Report", false),
      ScaapRow("TextFile5Click", "Billing Reports, SCAAP, Text File", true),
      ScaapRow("Report5Click", "Billing Reports, SCAAP, Report", false),
  };
}

void RegisterSsnScaap(TReportCatalogue& catalogue) {
  // Registered under the BillingSsnScaap family name, together with the texts "from" and "to".
  RegisterBillingFamily(catalogue, QString::fromLatin1(ReportFamily::BillingSsnScaap),
                        SsnScaapRows(), {QStringLiteral("from"), QStringLiteral("to")});
}
