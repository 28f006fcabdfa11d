#include "reports/inmates/InmateCountsEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/inmates/InmateCountsLayouts.h"
#include "reports/inmates/InmateCountsRuns.h"
#include "reports/inmates/InmateCountsStatements.h"

namespace {

using namespace InmateCountsStatements;

const QString kNoHeadCount = QStringLiteral(
    "There are no historical statistics to report, please try later. If this \r\nproblem "
    "continues, please contact your supervisor.");
const QString kNoInmateCount = QStringLiteral("No records match the selected date and time.");

TEntryRow HeadCountRow(const char* handler, const char* errorName,
                       std::vector<TEntryDialog> dialogs, const char* title, const char* note,
                       TEntryStatement statement) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  row.Dialogs = std::move(dialogs);
  row.Title = QString::fromLatin1(title);
  row.Log = {QStringLiteral("JBCASE"), QString::fromLatin1(note)};
  row.NoData = kNoHeadCount;
  row.ErrorStyle = TRunErrorStyle::rsErrorOnMainForm;
  row.Statement = std::move(statement);
  row.Run = HeadCountRun(QString::fromLatin1(errorName));
  return row;
}

// The active, inactive and both entries of a count differ only in the
// bookings read and the title.
TEntryRow RangeCountRow(const char* handler, TBookingSet set, const char* title) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  row.Dialogs = {{TEntryDialogKind::dkDateTimeRange, QStringLiteral("Select a Date/Time Range")}};
  row.Title = QString::fromLatin1(title);
  row.Log = {QStringLiteral("JAILBOOK"),
             QStringLiteral("Inmate Reports, Inmate Count, Specify Range of Date/Time Report")};
  row.NoData = kNoInmateCount;
  row.Statement = [set](const TEntrySelection& selection) { return RangeCount(set, selection); };
  row.Layout = BuildInmateCount;
  return row;
}

// The title is the caption the layout follows with the chosen moment.
TEntryRow AsOfCountRow(const char* handler, TBookingSet set, const char* caption) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  row.Dialogs = {{TEntryDialogKind::dkAsOfDateTime}};
  row.Title = QString::fromLatin1(caption);
  row.Log = {QStringLiteral("JAILBOOK"),
             QStringLiteral("Inmate Reports, Inmate Count, As of Date/Time Report")};
  row.NoData = kNoInmateCount;
  row.Statement = [set](const TEntrySelection& selection) { return AsOfCount(set, selection); };
  row.Layout = BuildInmateCountAsOf;
  return row;
}

std::vector<TEntryRow> InmateCountsRows() {
  return {
      HeadCountRow("HCAsofNowClick", "HCAsofNow", {}, "Head Count Report As of Now",
                   "Misc Reports, Head Count, AsOfNow Report", HeadCountAsOfNow),
      HeadCountRow("HCSpecifyDateClick", "HCSpecifyDate",
                   {{TEntryDialogKind::dkDateRange, QStringLiteral("Select a Date Range")}},
                   "Head Count Report", "Misc Reports, Head Count, Specify Date Report",
                   HeadCountDateRange),
      RangeCountRow("Active4Click", TBookingSet::bsActive,
                    "Active Inmate Count By Booking Date/Time"),
      RangeCountRow("Inactive1Click", TBookingSet::bsInactive,
                    "Inactive Inmate Count By Booking Date/Time"),
      RangeCountRow("BothActiveInactive1Click", TBookingSet::bsBoth,
                    "Active/Inactive Inmate Count By Booking Date/Time"),
      AsOfCountRow("ActAsOfInmateCountClick", TBookingSet::bsActive, "Active Inmate Count As Of "),
      AsOfCountRow("InactAsOfInmateCountClick", TBookingSet::bsInactive,
                   "Inactive Inmate Count As Of "),
      AsOfCountRow("AsOfBothInmateCountClick", TBookingSet::bsBoth, "Inmate Count As Of "),
  };
}

}  // namespace

void RegisterInmateCounts(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::InmatesCounts), InmateCountsRows());
}
