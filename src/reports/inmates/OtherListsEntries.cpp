#include "reports/inmates/OtherListsEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/inmates/IdLabelsInput.h"
#include "reports/inmates/IdLabelsRun.h"
#include "reports/inmates/OtherListsLayouts.h"
#include "reports/inmates/OtherListsRuns.h"
#include "reports/inmates/OtherListsStatements.h"

namespace {

using namespace OtherListsStatements;

std::vector<TEntryRow> Rows() {
  const QString jailBook = QStringLiteral("JAILBOOK");
  return {
      TEntryRow{.Handler = QStringLiteral("WorkRelease1Click"),
                .Title = QStringLiteral("Work Release Report"),
                .Log = {jailBook, QStringLiteral("Misc Reports, Work Release Report")},
                .NoData = QStringLiteral("There are no inmates with Work Release status assigned."),
                .ErrorStyle = TRunErrorStyle::rsWarning,
                .Statement = WorkRelease,
                .Layout = BuildWorkRelease},
      TEntryRow{
          .Handler = QStringLiteral("InmateWorkers1Click"),
          .Title = QStringLiteral("Inmate Workers Report"),
          .Log = {jailBook, QStringLiteral("Jail Reports Inmate Workers")},
          .NoData = QStringLiteral("There are no inmates with Inmate Worker status assigned."),
          .Layout = BuildInmateWorkers,
          .Run = RunInmateWorkers},
      TEntryRow{.Handler = QStringLiteral("InmatesOnHoldReport1Click"),
                .Title = QStringLiteral("Inmates On Hold Report"),
                .NoData = QStringLiteral("No active inmates were found."),
                .Layout = BuildOnHold,
                .Run = RunOnHold},
      TEntryRow{
          .Handler = QStringLiteral("InmatesKeepFromList1Click"),
          .Questions = {{kKeepFromQuestion}},
          .Title = QStringLiteral("Inmate Keep From Report"),
          .NoData = QStringLiteral("No Active inmates have been identified on the keep from list."),
          .ErrorStyle = TRunErrorStyle::rsWarning,
          .Statement = KeepFrom,
          .Layout = BuildKeepFrom},
      // Its input boxes and the lookup are answered by their prompts; the
      // confirmation names the inmate picked.
      TEntryRow{.Handler = QStringLiteral("IDLabels1Click"),
                .Questions = {{IdLabelsInput::kSkipPrompt},
                              {IdLabelsInput::kCountPrompt},
                              {IdLabelsInput::kDecisionText},
                              {IdLabelsInput::kPickCaption}},
                .Title = QStringLiteral("ID Labels"),
                .Log = {QStringLiteral("VedaVavi"),
                        QStringLiteral("Jail Reports, Identification, Arm Bands or Labels")},
                .ErrorStyle = TRunErrorStyle::rsLoggedWarning,
                .Run = RunIdLabels},
  };
}

}  // namespace

void RegisterOtherLists(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::InmatesOtherLists), Rows());
}
