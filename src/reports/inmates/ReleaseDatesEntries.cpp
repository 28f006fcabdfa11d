#include "reports/inmates/ReleaseDatesEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/inmates/ReleaseDatesLayouts.h"
#include "reports/inmates/ReleaseDatesStatements.h"

namespace {

std::vector<TEntryRow> Rows() {
  const TEntryDialog releaseRange{TEntryDialogKind::dkDateTimeEntry,
                                  QStringLiteral("Select a Date/Time Range")};
  const TEntryDialog dueRange{TEntryDialogKind::dkDateRangeEntry,
                              QStringLiteral("InmatesToBeReleased"),
                              QStringLiteral("Enter date range for report.")};
  // The release lists write no log row.
  const QString noRecords = QStringLiteral("There are no records that match your search.");
  const QString noneDue =
      QStringLiteral("No inmates are to be released within specified date range.");
  const QString shortTitle = QStringLiteral("Inmates By Release Date/Time");
  const QString longTitle = QStringLiteral("Inmates By Release Date with Cases/Charges");
  const QString logTable = QStringLiteral("JAILBOOK");
  // The short list by estimated end logs the long list's note.
  const TReportLogRow dueLongLog{
      logTable, QStringLiteral("Misc Reports, To Be Released, Long (with Cases) Report")};

  return {
      {.Handler = QStringLiteral("ShortRptClick"),
       .Dialogs = {releaseRange},
       .Title = shortTitle,
       .NoData = noRecords,
       .Statement = ReleasedShort,
       .Layout = BuildReleasedShort},
      {.Handler = QStringLiteral("LongRptClick"),
       .Dialogs = {releaseRange},
       .Title = longTitle,
       .NoData = noRecords,
       .Statement = ReleasedLong,
       .Layout = BuildReleasedLong},
      {.Handler = QStringLiteral("ByReleaseDateGroupedbyJurisdictionShortClick"),
       .Dialogs = {releaseRange},
       .Title = shortTitle + QStringLiteral(" Grouped by Jurisdiction"),
       .NoData = noRecords,
       .Statement = ReleasedByJurisdictionShort,
       .Layout = BuildReleasedByJurisdictionShort},
      {.Handler = QStringLiteral("ByReleaseDateGroupedbyJurisdictionLongClick"),
       .Dialogs = {releaseRange},
       .Title = longTitle + QStringLiteral(" Grouped By Jurisdiction"),
       .NoData = noRecords,
       .Statement = ReleasedByJurisdictionLong,
       .Layout = BuildReleasedByJurisdictionLong},
      {.Handler = QStringLiteral("FutureInmatesToBeRelease1Click"),
       .Dialogs = {dueRange},
       .Title = QStringLiteral("Inmates to be Released"),
       .Log = {logTable, QStringLiteral("Misc Reports, To Be Released, Short Report")},
       .NoData = QStringLiteral("There are no inmates to be released."),
       .Statement = DueShort,
       .Layout = BuildDueShort},
      {.Handler = QStringLiteral("ToBeReleasedLongClick"),
       .Dialogs = {dueRange},
       .Title = QStringLiteral("Inmates to be Released with Cases"),
       .Log = dueLongLog,
       .NoData = noneDue,
       .Statement = DueLong,
       .Layout = BuildDueLong},
      {.Handler = QStringLiteral("Short2Click"),
       .Dialogs = {dueRange},
       .Title = QStringLiteral("Inmates to be Released"),
       .Log = dueLongLog,
       .NoData = noneDue,
       .Statement = DueByEstimateShort,
       .Layout = BuildDueByEstimateShort},
      {.Handler = QStringLiteral("LongCasePictures1Click"),
       .Dialogs = {dueRange},
       .Title = QStringLiteral("Inmates to be Released with Cases"),
       .Log = dueLongLog,
       .NoData = noneDue,
       .Statement = DueByEstimateLong,
       .Layout = BuildDueByEstimateLong},
  };
}

}  // namespace

void RegisterReleaseDates(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::InmatesReleaseDates), Rows());
}
