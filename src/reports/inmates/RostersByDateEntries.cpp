#include "reports/inmates/RostersByDateEntries.h"

#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/inmates/RostersByDateLayouts.h"
#include "reports/inmates/RostersByDateRuns.h"
#include "reports/inmates/RostersByDateStatements.h"
#include "reports/inmates/RostersByNameStatements.h"

namespace {

using namespace RostersByDate;

const QString kRangeCaption = QStringLiteral("Select a Date/Time Range");
const QString kNoMatchingRecords =
    QStringLiteral("There are no records that match the selected dates and times.");
const QString kNoMatch = QStringLiteral("There are no records that match your search.");

TEntryLayout ArrestShort(bool active) {
  return [active](TReport& report, const TEntryInputs& inputs) {
    BuildArrestDateShort(report, inputs, active);
  };
}

TEntryLayout ArrestLong(bool active) {
  return [active](TReport& report, const TEntryInputs& inputs) {
    BuildArrestDateLong(report, inputs, active);
  };
}

// The data-module rosters: the date/time entry dialog, no log row.
TEntryRow ModuleRow(const char* handler, const QString& title, TEntryStatement statement,
                    TEntryLayout layout, bool asksCheckedOut = false) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  row.Dialogs = {{TEntryDialogKind::dkDateTimeEntry, kRangeCaption}};
  if (asksCheckedOut) row.Questions = {{RostersByName::kCheckedOutQuestion}};
  row.Title = title;
  row.NoData = kNoMatch;
  row.Statement = std::move(statement);
  row.Layout = std::move(layout);
  return row;
}

std::vector<TEntryRow> Rows() {
  const TEntryDialog range{TEntryDialogKind::dkDateTimeRange, kRangeCaption};
  return {
      {.Handler = QStringLiteral("BookDateActClick"),
       .Dialogs = {range},
       .Questions = {{RostersByName::kCheckedOutQuestion}},
       .Title = QStringLiteral("Active Inmates By Booking Date/Time"),
       .Log = {QStringLiteral("JAILBOOK"),
               QStringLiteral("Inmate Reports, By BookDate, Active, Short Report ")},
       .NoData = kNoMatchingRecords,
       .Statement = ActiveShort,
       .Layout = BuildBookDateShort},
      {.Handler = QStringLiteral("BookDateRelClick"),
       .Dialogs = {range},
       .Title = QStringLiteral("Inactive Inmates By Booking Date/Time"),
       .Log = {QStringLiteral("JBHISTO"),
               QStringLiteral("Inmate Reports, By BookDate, InActive, Short Report ")},
       .NoData = kNoMatchingRecords,
       .Statement = InactiveShort,
       .Layout = BuildBookDateRelShort},
      // The dialog keeps the caption it was designed with.
      {.Handler = QStringLiteral("mniRosterByBookDateShort_BothClick"),
       .Dialogs = {{TEntryDialogKind::dkDateTimeRange,
                    QStringLiteral("Select  Date and Time Range")}},
       .Questions = {{RostersByName::kCheckedOutQuestion}},
       .Title = QStringLiteral("All Inmates By Booking Date/Time"),
       .Log = {QStringLiteral("JAILBOOK"),
               QStringLiteral("Jail Reports, Inmate Rosters, By BookDate, Both, Short")},
       .NoData = QStringLiteral("No records match the selected dates and times."),
       .Statement = BothShort,
       .Layout = BuildBookDateRelShort},
      ModuleRow(
          "ActiveArrestDateShortClick", QStringLiteral("Active Inmates By Arrest Date"),
          [](const TEntrySelection& s) { return ArrestDateShort(true, s); }, ArrestShort(true)),
      ModuleRow(
          "InactArrestDateShor1Click", QStringLiteral("Inactive Inmates By Arrest Date"),
          [](const TEntrySelection& s) { return ArrestDateShort(false, s); }, ArrestShort(false)),
      ModuleRow(
          "ActiveArrestDateLongClick",
          QStringLiteral("Active Inmates By Arrest Date with Cases/Charges"),
          [](const TEntrySelection& s) { return ArrestDateLong(true, s); }, ArrestLong(true)),
      ModuleRow(
          "InactArrestDateLongClick",
          QStringLiteral("Inactive Inmates By Arrest Date with Cases/Charges"),
          [](const TEntrySelection& s) { return ArrestDateLong(false, s); }, ArrestLong(false)),
  };
}

// The three long book-date items share one handler and differ by item.
TEntryRow BookDateLongRow(TPopulation population, const char* title) {
  return ModuleRow(
      "LongWithChargesClick", QString::fromLatin1(title),
      [population](const TEntrySelection& s) { return BookDateLong(population, s); },
      BuildBookDateLong, population != TPopulation::Inactive);
}

}  // namespace

void RegisterRostersByDate(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::InmatesRostersByDate), Rows());
  RegisterItemRows(
      catalogue, QString::fromLatin1(ReportFamily::InmatesRostersByDate),
      {{QStringLiteral("ActiveLong2"),
        BookDateLongRow(TPopulation::Active, "Active Inmates By Booking Date with Cases/Charges")},
       {QStringLiteral("InactiveLongwithCharges2"),
        BookDateLongRow(TPopulation::Inactive,
                        "Inactive Inmates By Booking Date with Cases/Charges")},
       {QStringLiteral("BothLongwithCharges"),
        BookDateLongRow(TPopulation::Both, "All Inmates By Booking Date with Cases/Charges")}});
}
