#include "reports/inmates/RostersByNameEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/inmates/RostersByNameLayouts.h"
#include "reports/inmates/RostersByNameRuns.h"
#include "reports/inmates/RostersByNameStatements.h"

namespace {

using namespace RostersByName;

QString NoRecordsFor(const QString& what) {
  return QStringLiteral("No record were found for ") + what;
}

std::vector<TEntryRow> Rows() {
  // The short and long rosters list only the facilities picked; the picture
  // rosters cover every facility when the picker is cancelled.
  const TEntryDialog pickedFacilities{TEntryDialogKind::dkFacilities, {}, {}, true};
  const TEntryDialog facilitiesOrAll{TEntryDialogKind::dkFacilities};
  const TEntryDialog bookingRange{TEntryDialogKind::dkDateTimeRange,
                                  QStringLiteral("Select a Date/Time Range")};
  const TEntryQuestion checkedOut{kCheckedOutQuestion};
  const TEntryQuestion cases{
      kCaseQuestion,
      QStringLiteral("Filter Report"),
      {QStringLiteral(" All "), QStringLiteral(" Open "), QStringLiteral(" Closed ")}};
  const QString activeShort = QStringLiteral("Active Inmate Roster");
  const QString inactiveShort = QStringLiteral("Inactive Inmate Roster");
  const TReportLogRow shortLog{QStringLiteral("JAILBOOK"),
                               QStringLiteral("Inmate Reports, By Name, Short")};

  return {
      {.Handler = QStringLiteral("ShortReport1Click"),
       .Dialogs = {pickedFacilities},
       .Questions = {checkedOut},
       .Title = activeShort,
       .Log = shortLog,
       .NoData = NoRecordsFor(activeShort),
       .ErrorStyle = TRunErrorStyle::rsLoggedWarning,
       .Statement = ActiveShortRoster,
       .Layout = BuildShortRoster},
      // Asked as on the active roster, though released bookings have no
      // checked-out inmates.
      {.Handler = QStringLiteral("ShortReportInactiveClick"),
       .Dialogs = {pickedFacilities},
       .Questions = {checkedOut},
       .Title = inactiveShort,
       .Log = shortLog,
       .NoData = NoRecordsFor(inactiveShort),
       .ErrorStyle = TRunErrorStyle::rsLoggedWarning,
       .Statement = InactiveShortRoster,
       .Layout = BuildShortRoster},
      {.Handler = QStringLiteral("LongReport1Click"),
       .Dialogs = {pickedFacilities},
       .Questions = {cases, checkedOut},
       .Title = QStringLiteral("Inmate Roster with Cases/Charges"),
       .Log = {QStringLiteral("JBCASE"),
               QStringLiteral("Inmate Reports, By Name, Long (Cases/Charges) Report ")},
       .NoData = NoRecordsFor(QStringLiteral("Active Inmates By Name Long")),
       .ErrorStyle = TRunErrorStyle::rsWarning,
       .Statement = ActiveLongRoster,
       .Run = LongRosterRun(ActiveLongRosterCounts, BuildLongRoster)},
      {.Handler = QStringLiteral("LongReportInactiveClick"),
       .Dialogs = {pickedFacilities},
       .Questions = {cases},
       .Title = QStringLiteral("Inactive Inmate Roster with Cases/Charges"),
       .Log = {QStringLiteral("JBCASE"),
               QStringLiteral("Inactive Inmate Reports, By Name, Long (Cases/Charges) Report ")},
       .NoData = NoRecordsFor(QStringLiteral("Inactive Inmates By Name Long")),
       .ErrorStyle = TRunErrorStyle::rsWarning,
       .Statement = InactiveLongRoster,
       .Run = LongRosterRun(InactiveLongRosterCounts, BuildInactiveLongRoster)},
      // A failed run reaches the program's error handler.
      {.Handler = QStringLiteral("SpecifyDateTimeRange1Click"),
       .Dialogs = {bookingRange, facilitiesOrAll},
       .Questions = {checkedOut},
       .Title = QStringLiteral("Inmate Roster with Date/Time Range"),
       .Log = {QStringLiteral("JAILBOOK"),
               QStringLiteral("Inmate Reports, By Name, Specify Date/Time Range with Picture")},
       .ErrorStyle = TRunErrorStyle::rsPropagate,
       .Run = PictureRosterRun(ActivePictureRoster, ActivePictureRosterCounts, BuildPictureRoster)},
      {.Handler = QStringLiteral("SpecifyInactiveDateTimeRange1Click"),
       .Dialogs = {bookingRange, facilitiesOrAll},
       .Title = QStringLiteral("Inactive Inmate Roster with Date/Time Range"),
       .Log = {QStringLiteral("JAILBOOK"),
               QStringLiteral(
                   "Inactive Inmate Reports, By Name, Specify Date/Time Range with Picture")},
       .ErrorStyle = TRunErrorStyle::rsPropagate,
       .Layout = BuildInactivePictureRoster,
       .Run = PictureRosterRun(InactivePictureRoster)},
      {.Handler = QStringLiteral("mniRosterForSpecificDateClick"),
       .Dialogs = {{TEntryDialogKind::dkDateEntry, QStringLiteral("Roster Report for Specific Day"),
                    QStringLiteral("Choose a date for the report:")}},
       .ErrorStyle = TRunErrorStyle::rsLoggedWarning,
       .Statement = RosterForDay,
       .Layout = BuildRosterForDay,
       .Run = RunRosterForDay},
  };
}

}  // namespace

void RegisterRostersByName(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::InmatesRostersByName), Rows());
}
