#include "reports/operations/VisitorListsEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/operations/VisitorListsRuns.h"

using VisitorListsStatements::TBannedReport;

namespace {

const QString kTable = QStringLiteral("JBVISIT");

TEntryRow Row(const char* handler, const TVisitorListEntry& entry, const QString& title,
              const QString& note) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  row.Title = title;
  row.Log = {kTable, note};
  row.Run = [entry](const TRunContext& context, const TEntryRow& self) {
    RunVisitorList(context, self, entry);
  };
  return row;
}

TEntryRow DormRangeRow(const char* handler, bool active, const QString& title,
                       const QString& note) {
  TEntryRow row = Row(handler, {TVisitorListFlow::vfDormRange, active}, title, note);
  row.Dialogs = {{TEntryDialogKind::dkDormRange, QStringLiteral("Select a Dorm Range")}};
  return row;
}

// The three banned lists share their title and their log note.
TEntryRow BannedRow(const char* handler, TBannedReport report, const char* caption = nullptr) {
  TEntryRow row = Row(handler, {TVisitorListFlow::vfBanned, true, report},
                      QStringLiteral("Banned Visitors List"),
                      QStringLiteral("Reports, Visitors, Banned, Order By Inmate"));
  if (caption)
    row.Dialogs = {{TEntryDialogKind::dkDateRangeEntry, QString::fromLatin1(caption),
                    QStringLiteral("Enter the beginning and ending date")}};
  row.NoData = QStringLiteral("No banned visitors were found .");
  return row;
}

}  // namespace

std::vector<TEntryRow> VisitorListsRows() {
  using F = TVisitorListFlow;
  return {
      Row("btnListActiveByInmateClick", {F::vfByInmate, true},
          QStringLiteral("Active Visitor List By Inmate"),
          QStringLiteral("Reports, Visitors, Active, Order By Inmate")),
      Row("btnListActiveByDormClick", {F::vfByDorm, true},
          QStringLiteral("Active Inmate Visitor List By Dorm"),
          QStringLiteral("Reports, Visitors, Active, Order By Dorm")),
      DormRangeRow("VisitorListSpecifyDormClick", true,
                   QStringLiteral("Active Inmate Visitor List By Specified Dorm"),
                   QStringLiteral("Visitor Lists, Active, Specify Dorm")),
      Row("InactiveByInmateClick", {F::vfByInmate, false},
          QStringLiteral("Inactive Visitor List By Inmate"),
          QStringLiteral("Reports, Visitors, InActive, Order By Inmate")),
      Row("InactiveByDormClick", {F::vfByDorm, false},
          QStringLiteral("Inactive Inmate Visitor List By Dorm"),
          QStringLiteral("Reports, Visitors, InActive, ") + QStringLiteral("Order By Dorm")),
      DormRangeRow("InactiveSpecifyDormRange1Click", false,
                   QStringLiteral("Inactive Inmate Visitor List By Specified Dorm"),
                   QStringLiteral("Visitor Lists, InActive, Specify Dorm")),
      BannedRow("AllBanVistorsClick", TBannedReport::brAll),
      BannedRow("BannedByEntryDateClick", TBannedReport::brByEntryDate,
                "Banned Visitors By Entry Date"),
      BannedRow("ByExpirationDateClick", TBannedReport::brByExpirationDate,
                "Banned Visitors By Expiration Date"),
  };
}

void RegisterVisitorLists(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::OperationsVisitorLists),
                 VisitorListsRows());
}
