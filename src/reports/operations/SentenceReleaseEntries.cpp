/*
 * Declares the sentence and release report family as a list of entry rows and registers it with
 * the report catalogue. Each row ties a handler name to its title, date dialogs, usage-log table
 * and note, no-data message, error style, and statement and layout builders; the last row gives a
 * run function instead of a statement. The released-inmate statements take a juvenile flag, so
 * Released binds it and lets the adult and juvenile rows share ReleasedShort and ReleasedLong.
 */
#include "reports/operations/SentenceReleaseEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/operations/SentenceReleaseLayouts.h"
#include "reports/operations/SentenceReleaseRuns.h"
#include "reports/operations/SentenceReleaseStatements.h"

namespace {

using namespace SentenceReleaseStatements;

TEntryStatement Released(TStatement (*statement)(const TEntrySelection&, bool), bool juvenile) {
  // Adapts a two-argument statement function to TEntryStatement by capturing the function pointer
  // and flag by value; for example, Released(ReleasedShort, true) calls ReleasedShort(s, true) for
  // each selection s.
  return [statement, juvenile](const TEntrySelection& s) { return statement(s, juvenile); };
}

}  // namespace

std::vector<TEntryRow> SentenceReleaseRows() {
  // The two date dialog descriptions differ only in caption; each row copies the one it lists.
  const TEntryDialog window{TEntryDialogKind::dkDateTimeRange,
                            QStringLiteral("Select a Date/Time Range")};
  const TEntryDialog released{TEntryDialogKind::dkDateTimeRange,
                              QStringLiteral("Select Released Date and Time")};
  const QString history = QStringLiteral("JBHISTO");
  // Both released log notes name the JBHISTO table, and the adult and juvenile rows reuse them.
  const TReportLogRow shortLog{history, QStringLiteral("Misc Reports, Released, Short Report")};
  const TReportLogRow longLog{history,
                              QStringLiteral("Misc Reports, Released, Long (with cases) Report")};
  // The sentenced list and the reclassification row list no dialog. The case adjustments row asks
  // for a single date/time entry rather than a range and sets no Log. It and the reclassification
  // row use rsLoggedWarning.
  return {
      {.Handler = QStringLiteral("SentencedInmatesReport1Click"),
       .Title = QStringLiteral("Sentenced Inmates Report"),
       .Log = {QStringLiteral("JBCASE"), QStringLiteral("Misc Reports, Sentenced Report")},
       .NoData = QStringLiteral("No active inmates were found."),
       .Statement = Sentenced,
       .Layout = BuildSentenced},
      {.Handler = QStringLiteral("SentencedInmateswithDOCCases1Click"),
       .Dialogs = {window},
       .Title = QStringLiteral("DOC Inmates"),
       .Log = {QStringLiteral("JBCASE"),
               QStringLiteral("Jail Reports, Sentenced Inmates with DOC Cases")},
       .NoData = QStringLiteral("No cases were found for any active inmates."),
       .Statement = SentencedDoc,
       .Layout = BuildSentDoc},
      {.Handler = QStringLiteral("btnRelShortClick"),
       .Dialogs = {released},
       .Title = QStringLiteral("Released Adult Inmates"),
       .Log = shortLog,
       .NoData = QStringLiteral("There are no inmates that have been released."),
       .Statement = Released(ReleasedShort, false),
       .Layout = BuildRelInmatesShort},
      {.Handler = QStringLiteral("btnRelLongClick"),
       .Dialogs = {released},
       .Title = QStringLiteral("Released Adult Inmates with Cases/Charges"),
       .Log = longLog,
       .NoData =
           QStringLiteral("No released adults inmates found within the specified date/time range."),
       .Statement = Released(ReleasedLong, false),
       .Layout = BuildRelInmatesLong},
      // The juvenile lists log the adult lists' notes.
      {.Handler = QStringLiteral("JuvRelShortClick"),
       .Dialogs = {released},
       .Title = QStringLiteral("Released Juvenile Inmates"),
       .Log = shortLog,
       .NoData = QStringLiteral("There are no juveniles that have been released."),
       .Statement = Released(ReleasedShort, true),
       .Layout = BuildRelInmatesShort},
      {.Handler = QStringLiteral("Long2Click"),
       .Dialogs = {released},
       .Title = QStringLiteral("Released Juvenile Inmates with Cases/Charges"),
       .Log = longLog,
       .NoData = QStringLiteral("No cases were found for any released inmates."),
       .Statement = Released(ReleasedLong, true),
       .Layout = BuildRelInmatesLong},
      // Logged with its note and no table.
      {.Handler = QStringLiteral("MediaReport1Click"),
       .Dialogs = {window},
       .Title = QStringLiteral("Media Report"),
       .Log = {{}, QStringLiteral("Misc Reports, Media Report ")},
       .LogsWithoutTable = true,
       .NoData = QStringLiteral("No active inmates were found."),
       .Statement = Media,
       .Layout = BuildMedia},
      {.Handler = QStringLiteral("InmateswithCaseAdjustments1Click"),
       .Dialogs = {{TEntryDialogKind::dkDateTimeEntry,
                    QStringLiteral("Enter BOOKING date/time range.")}},
       .Title = QStringLiteral("Inmates with Case Adjustments"),
       .NoData = QStringLiteral("No adjustments were found for any active inmates."),
       .ErrorStyle = TRunErrorStyle::rsLoggedWarning,
       .Statement = CaseAdjustments,
       .Layout = BuildInmCaseAdj},
      {.Handler = QStringLiteral("actXDaysReclass"),
       .Title = QStringLiteral("[X] Days Reclassification Report"),
       .Log = {QStringLiteral("JAILBOOK")},
       .ErrorStyle = TRunErrorStyle::rsLoggedWarning,
       .Layout = BuildXDaysReclass,
       .Run = RunXDaysReclass},
  };
}

void RegisterSentenceRelease(TReportCatalogue& catalogue) {
  // The family id is a Latin-1 constant converted here, and the rows are rebuilt on each call of
  // SentenceReleaseRows.
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::OperationsSentenceRelease),
                 SentenceReleaseRows());
}
