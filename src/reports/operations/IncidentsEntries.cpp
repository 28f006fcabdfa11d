#include "reports/operations/IncidentsEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/operations/IncidentsRuns.h"

namespace {

const QString kNoneInWindow =
    QStringLiteral("No incidents were found within the date/time range selected");

TEntryRow Row(const char* handler, const TIncidentFilter& filter, const QString& title,
              const QString& note) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  row.Title = title;
  row.Log = {QStringLiteral("JBINCIDE"), note};
  row.NoData = QStringLiteral("No incidents were found.");
  if (filter.Window) {
    row.Dialogs = {{TEntryDialogKind::dkDateTimeRange, QStringLiteral("Select a Date/Time Range")}};
    row.NoData = kNoneInWindow;
  }
  row.Run = [filter](const TRunContext& context, const TEntryRow& self) {
    RunIncidents(context, self, filter);
  };
  return row;
}

}  // namespace

std::vector<TEntryRow> IncidentsRows() {
  const QString unapproved = QStringLiteral("Unapproved Jail Incident Reports");
  const QString approved = QStringLiteral("Approved Jail Incident Reports");
  return {
      Row("UnapprovedAll1Click", {false, false}, unapproved,
          QStringLiteral("Incident Reports, Unapproved, Ordered By Incident No., All")),
      Row("UnapprovedSpecifyDateTime3Click", {false, true}, unapproved,
          QStringLiteral(
              "Incident Reports, Unapproved, Ordered By Incident No., Specify Date/Time ")),
      Row("ApprovedAll1Click", {true, false}, approved,
          QStringLiteral("Incident Reports, Approved, Ordered By Incident No., All")),
      Row("ApprovedSpecifyDateTime3Click", {true, true}, approved,
          QStringLiteral("Incident Reports, Approved, Ordered By Incident No., Specify Date/Time")),
      Row("btnIncideSpecDateClick", {std::nullopt, true}, QStringLiteral("Jail Incident Report"),
          QStringLiteral("Incident Reports, Specify Date/Time")),
  };
}

void RegisterIncidents(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::OperationsIncidents),
                 IncidentsRows());
}
