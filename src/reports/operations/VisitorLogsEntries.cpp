#include "reports/operations/VisitorLogsEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/operations/VisitorLogsRuns.h"

using VisitorLogsStatements::TVisitLogOrder;

namespace {

const TEntryDialog kWindow{TEntryDialogKind::dkDateTimeRange,
                           QStringLiteral("Select a Date/Time Range")};
const TEntryDialog kDormWindow{TEntryDialogKind::dkDateTimeDormRange,
                               QStringLiteral("Select a Date/Time and Dorm Range")};
const QString kByVisitDate = QStringLiteral("By Specific Date/Time of Visit");
const QString kByDormAndDate = QStringLiteral("By Specific Dorm and Date/Time of Visit");
const QString kActiveLog = QStringLiteral("Active Inmate Visitation Log");
const QString kInactiveLog = QStringLiteral("Inactive Inmate Visitation Log");

// The three messages of a run, when its inmates, lists or visits are empty.
struct TMessages {
  const char* NoInmates;
  const char* NoLists;
  const char* NoVisits;
};
const TMessages kActive{"No active inmates were found.",
                        "No visitor lists were found for any active inmates.",
                        "No visitor logs were found for any active inmates."};
const TMessages kInactive{"No inactive inmates were found.",
                          "No visitor lists were found for any inactive inmates.",
                          "No visitor logs were found for any inactive inmates."};
const TMessages kInactiveByDate{"No inactive inmates with visitors list were found.",
                                "No visitors list were found for any inactive inmates.",
                                "No visit logs were found for any inactive inmates."};

TEntryRow Row(const char* handler, TVisitLogEntry entry, const QString& title, const char* note,
              const TMessages& messages) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  const bool dorms = entry.Flow == TVisitLogFlow::lfDormInmates ||
                     (entry.Flow == TVisitLogFlow::lfJoined &&
                      entry.Joined == TJoinedVisitLog::jlInactiveDormRange);
  row.Dialogs = {dorms ? kDormWindow : kWindow};
  row.Title = title;
  row.Log = {QStringLiteral("JBVSTLog"), QString::fromLatin1(note)};
  row.NoData = QString::fromLatin1(messages.NoVisits);
  entry.NoInmates = QString::fromLatin1(messages.NoInmates);
  entry.NoLists = QString::fromLatin1(messages.NoLists);
  row.Run = [entry](const TRunContext& context, const TEntryRow& self) {
    RunVisitLog(context, self, entry);
  };
  return row;
}

TEntryRow ThreeQueryRow(const char* handler, TVisitLogOrder order, bool active, const char* layout,
                        const QString& title, const char* note, const TMessages& messages,
                        const QString& pageTitle = {}) {
  TVisitLogEntry entry;
  entry.Order = order;
  entry.Active = active;
  entry.Layout = QString::fromLatin1(layout);
  entry.SubTitle = kByVisitDate;
  if (!pageTitle.isEmpty()) {
    entry.PageTitle = pageTitle;
    entry.PageSubTitle = kByVisitDate;
  }
  return Row(handler, entry, title, note, messages);
}

TEntryRow JoinedRow(const char* handler, TJoinedVisitLog joined, const QString& title,
                    const QString& subTitle, const char* note, const char* noVisits) {
  TVisitLogEntry entry;
  entry.Flow = TVisitLogFlow::lfJoined;
  entry.Joined = joined;
  entry.Active = joined == TJoinedVisitLog::jlActiveByDorm;
  entry.Layout = entry.Active ? QStringLiteral("rptVistLogByDorm")
                              : QStringLiteral("rptInactiveVistLogByDorm");
  entry.SubTitle = subTitle;
  entry.PageTitle = entry.Active ? kActiveLog : kInactiveLog;
  entry.PageSubTitle = kByDormAndDate;
  return Row(handler, entry, title, note, {"", "", noVisits});
}

}  // namespace

std::vector<TEntryRow> VisitorLogsRows() {
  using O = TVisitLogOrder;
  TVisitLogEntry dormRange;
  dormRange.Flow = TVisitLogFlow::lfDormInmates;
  dormRange.Layout = QStringLiteral("rptVistLogByDormXX");
  dormRange.SubTitle = kByDormAndDate;
  return {
      ThreeQueryRow("btnActiveLogSpecificDateClick", O::voDateTime, true, "rptDateVisitLog",
                    QStringLiteral("Active Inmate Visitation Log Ordered by Date/Time"),
                    "Visitor Logs, Active, Specify Date/Time, Order By Date/Time", kActive,
                    QStringLiteral("Active Inmate Visitation Log Ordered by Date")),
      ThreeQueryRow("ActiveVisitLogbyVisitorClick", O::voVisitor, true, "rptVisitorVisitLog",
                    QStringLiteral("Active Inmate Visitation Log Ordered by Visitor"),
                    "Visitor Logs, Active, Specify Date/Time, Order By Visitor", kActive),
      ThreeQueryRow("ActiveVisitLogbyInmateClick", O::voInmate, true, "rptInmVisitLog",
                    QStringLiteral("Active Inmate Visitation Log Ordered by Inmate"),
                    "Visitor Logs, Active, Specify Date/Time, Order By Inmate", kActive),
      JoinedRow("ActiveVisitLogDorm1Click", TJoinedVisitLog::jlActiveByDorm,
                QStringLiteral("Active Inmate Visitation Log by Dorm"), kByVisitDate,
                "Visitor Logs, Active, Specify Date/Time, Order By Dorm",
                "No active inmates with visitors logs were found."),
      Row("btnActiveLogSpecificDormClick", dormRange, kActiveLog,
          "Visitor Logs, Active, Specify Dorm and Date/Time",
          {"No active inmates inmates were found.",
           "No visitor lists were found for any active inmates.",
           "No visit logs were found for any active inmates."}),
      ThreeQueryRow(
          "InactiveLogBySpecificDateClick", O::voDateTime, false, "rptInactiveDateVisitLog",
          QStringLiteral("Inactive Inmate Visitation Log Ordered by Date/Time"),
          "Visitor Logs, InActive, Specify Date/Time, Order By Date/Time", kInactiveByDate),
      ThreeQueryRow("InactiveVisitLogByVisitorClick", O::voVisitor, false,
                    "rptInactiveVisitorVisitLog",
                    QStringLiteral("Inactive Inmate Visitation Log By Visitor"),
                    "Visitor Logs, InActive, Specify Date/Time, Order By Visitor", kInactive),
      ThreeQueryRow("InactiveVisitLogbyInmateClick", O::voInmate, false, "rptInactiveInmVisitLog",
                    QStringLiteral("Inactive Inmate Visitation Log by Inmate"),
                    "Visitor Logs, InActive, Specify Date/Time, Order By Inmate", kInactive),
      JoinedRow("RelVisitLogDorm1Click", TJoinedVisitLog::jlInactiveByDorm,
                QStringLiteral("Inactive Inmate Visitation Log By Dorm"), kByVisitDate,
                "Visitor Logs, InActive, Specify Date/Time, Order By Dorm",
                "No visit logs were found for any inactive inmates."),
      JoinedRow("InactiveLogBySpecificDormDateClick", TJoinedVisitLog::jlInactiveDormRange,
                kInactiveLog, kByDormAndDate, "Visitor Logs, InActive, Specify Dorm and Date/Time",
                "No inactive inmates with visitors list were found."),
  };
}

void RegisterVisitorLogs(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::OperationsVisitorLogs),
                 VisitorLogsRows());
}
