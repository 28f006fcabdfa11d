#include "reports/operations/JailLogEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/operations/JailLogLayouts.h"
#include "reports/operations/JailLogRuns.h"

using JailLogStatements::TLogOrder;

namespace {

const QString kNoEntriesInRange =
    QStringLiteral("No log entries were found within the specified date/time range.");
const QString kNoLinkedInmates = QStringLiteral("No inmates with jail log numbers were found.");
const QString kNoLogNumbers = QStringLiteral("No jail log numbers were found.");

const TEntryDialog kWindow{TEntryDialogKind::dkDateTimeRange,
                           QStringLiteral("Select a Date/Time Range")};
const TEntryDialog kDormWindow{TEntryDialogKind::dkDateTimeLogDormRange,
                               QStringLiteral("Select a Date/Time and Dorm Range")};

const QString kByDate = QStringLiteral("Jail Log Report By Date/Time");
const QString kByCode = QStringLiteral("Jail Log Report By Log Code");
const QString kByOfficer = QStringLiteral("Jail Log Report By Officer");
const QString kByLogNo = QStringLiteral("Jail Log Report By Inmate VereRir No");
const QString kByBookNo = QStringLiteral("Jail Log Report By Inmate Booking No");

TEntryRow Row(const char* handler, const TJailLogEntry& entry, const QString& title,
              const QString& note) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  row.Dialogs = {entry.Dorm ? kDormWindow : kWindow};
  row.Title = title;
  row.Log = {QStringLiteral("JBLOG"), note};
  row.Run = [entry](const TRunContext& context, const TEntryRow& self) {
    RunJailLog(context, self, entry);
  };
  return row;
}

// The entries over the log rows; those by date/time, log code and officer
// ask whether to show the inmates, those by log number always show them.
TEntryRow EntriesRow(const char* handler, TLogOrder order, bool dorm, TJailLogLayout layout,
                     const QString& title, const QString& note, bool supervisor = false) {
  TEntryRow row =
      Row(handler, {TJailLogFlow::jfEntries, order, dorm, supervisor, layout}, title, note);
  if (order != TLogOrder::loLogNo) row.Questions = {{kJailLogShowInmates}};
  row.NoData = kNoEntriesInRange;
  return row;
}

}  // namespace

std::vector<TEntryRow> JailLogRows() {
  const QString date = QStringLiteral("Log Reports, Specify Date/Time, Order By ");
  const QString dorm = QStringLiteral("Log Reports, Specify Dorm and Date/Time, Order By ");
  const auto note = [](const QString& kind, const char* order) {
    return kind + QString::fromLatin1(order);
  };
  TEntryRow bookings =
      Row("SpecifyDateByBookNoClick",
          {TJailLogFlow::jfBookings, TLogOrder::loLogNo, false, false, BuildByBookNo}, kByBookNo,
          note(date, "Inmate, BookNo"));
  bookings.NoData = kNoLinkedInmates;
  TEntryRow dormBookings =
      Row("SpecifyDormDateByBookNoClick",
          {TJailLogFlow::jfDormBookings, TLogOrder::loLogNo, true, false, BuildJLDormDateByBookNo},
          kByBookNo, note(dorm, "Inmate, BookNo"));
  dormBookings.NoData = kNoLogNumbers;
  return {
      EntriesRow("btnSpecAllClick", TLogOrder::loDateTime, false, BuildJailLogDate, kByDate,
                 note(date, "Date/Time")),
      EntriesRow("SpecifyDateByLogCodeClick", TLogOrder::loLogCode, false, BuildJailLogCode,
                 kByCode, note(date, "Log Code")),
      EntriesRow("SpecifyDateByOfficerClick", TLogOrder::loOfficer, false, BuildByOfficer,
                 kByOfficer, note(date, "Officer")),
      EntriesRow("JailLogNo1Click", TLogOrder::loLogNo, false, BuildByLogNo, kByLogNo,
                 note(date, "Inmate, JailLogNo")),
      bookings,
      EntriesRow("DormDateByDateClick", TLogOrder::loDateTime, true, BuildJLDormDateByDate, kByDate,
                 note(dorm, "Date/Time")),
      EntriesRow("DormDateByLogCodeClick", TLogOrder::loLogCode, true, BuildJLDormDateByLogCode,
                 kByCode, note(dorm, "Log Code")),
      EntriesRow("SpecifyDormDateByOfficerClick", TLogOrder::loOfficer, true,
                 BuildJLDormDateByOfficer, kByOfficer, note(dorm, "Officer")),
      EntriesRow("SpecifyDormDateByJailLogNoClick", TLogOrder::loLogNo, true,
                 BuildJLDormDateByLogNo, kByLogNo, note(dorm, "Inmate, JailLogNo")),
      dormBookings,
      // The supervisor log is the dorm date/time report over supervisor
      // entries, logged as that report.
      EntriesRow("Sup1Click", TLogOrder::loDateTime, true, BuildJLDormDateByDate,
                 QStringLiteral("Supervisor ") + kByDate, note(dorm, "Date/Time"), true),
  };
}

void RegisterJailLog(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::OperationsJailLog), JailLogRows());
}
