#include "reports/inmates/AbsencesEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/inmates/AbsencesLayouts.h"
#include "reports/inmates/AbsencesRuns.h"
#include "reports/inmates/AbsencesStatements.h"

namespace {

using namespace AbsencesStatements;

// Neither group writes a log row.
std::vector<TEntryRow> Rows() {
  const auto absence = [](const QString& handler, TAbsentees absentees) {
    return TEntryRow{.Handler = handler,
                     .Title = AbsenceTitle(absentees),
                     .NoData = QStringLiteral("There are no absent inmates"),
                     .ErrorStyle = TRunErrorStyle::rsPropagate,
                     .Statement =
                         [absentees](const TEntrySelection& selection) {
                           return Absences(selection, absentees);
                         },
                     .Layout = BuildAbsenceReport,
                     .Run = ModuleRun(TMessageKind::mkWarning, false)};
  };
  const auto weekenders = [](const QString& handler, TWeekenderBookings bookings) {
    return TEntryRow{.Handler = handler,
                     .Dialogs = {{TEntryDialogKind::dkDateTimeEntry}},
                     .Title = WeekenderTitle(bookings),
                     .NoData = QStringLiteral("No weekenders found in this date range"),
                     .ErrorStyle = TRunErrorStyle::rsPropagate,
                     .Statement =
                         [bookings](const TEntrySelection& selection) {
                           return Weekenders(selection, bookings);
                         },
                     .Layout = BuildWeekenderRoster,
                     .Run = ModuleRun(TMessageKind::mkInformation, true)};
  };
  return {
      absence(QStringLiteral("Weekenders1Click"), TAbsentees::Weekenders),
      absence(QStringLiteral("StraightTimers1Click"), TAbsentees::StraightTimers),
      absence(QStringLiteral("All2Click"), TAbsentees::All),
      weekenders(QStringLiteral("ActiveWeekendersClick"), TWeekenderBookings::Active),
      weekenders(QStringLiteral("InactiveWeekendersClick"), TWeekenderBookings::Inactive),
      weekenders(QStringLiteral("Both1Click"), TWeekenderBookings::Both),
  };
}

}  // namespace

void RegisterAbsences(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::InmatesAbsences), Rows());
}
