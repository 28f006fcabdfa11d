#include "reports/inmates/RostersByNameRuns.h"

#include "config/dmSharedINI.h"
#include "data/KsMSAccess.h"
#include "data/KsSQLDatabase.h"
#include "reports/engine/ReportPipeline.h"
#include "reports/framework/run/DataSetSource.h"
#include "session/dmJailAdminReports.h"

#include <optional>

namespace {

// "UserStrings"/"BondByLabel" of the shared settings.
QString BondByLabel() {
  return dtmSharedINI
             ? dtmSharedINI->GetStringValue(QStringLiteral("UserStrings"),
                                            QStringLiteral("BondByLabel"), QStringLiteral("LEO"))
             : QStringLiteral("LEO");
}

// The connection opens on its first statement; one without a connection
// string or a configuration to look one up in never could.
bool CanConnect(const TKsSQLDatabase* connection) {
  return connection && (connection->Connected() || connection->KsConfigInfo() ||
                        !connection->ConnectString().trimmed().isEmpty());
}

using TPrintPictures =
    std::function<void(const TRunContext&, const TEntryRow&, const TEntrySelection&,
                       TKsCustomDataSet& rows, const QString& start, const QString& end)>;

void RunPictureRoster(const TRunContext& context, const TEntryRow& row,
                      const TRangeStatement& statement, const TPrintPictures& print) {
  TEntrySelection selection;
  if (!AskEntry(context, row, selection)) return;
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    QString start, end;
    // A statement without a bound could only fail; the user has been told.
    if (!selection.SqlRange(start, end)) return;
    TRunQuery rows(context.Session->qryGeneric);
    rows.Set(statement(selection, start, end));
    if (!rows.Open()) return;
    print(context, row, selection, *rows, start, end);
  });
}

}  // namespace

TEntryRun LongRosterRun(TEntryStatement counts, TLongRosterLayout layout) {
  return [counts, layout](const TRunContext& context, const TEntryRow& row) {
    TEntrySelection selection;
    if (!AskEntry(context, row, selection)) return;
    RunReportEntry(row.Handler, row.ErrorStyle, [&] {
      TRunQuery rows(context.Session->qryGeneric);
      TRunQuery facilityCounts(context.Session->qryGeneric2);
      rows.Set(row.Statement(selection));
      facilityCounts.Set(counts(selection));
      rows.Open();
      facilityCounts.Open();
      PrintWhenRows(
          *rows, [&] { WriteReportLog(context, row.Log); },
          [&] {
            TDataSetSource source(*facilityCounts);
            TReportPipeline countsPipeline(QStringLiteral("ppInmateCount"), &source);
            PrintEntryLayout(
                context, row, selection, *rows, [&](TReport& report, const TEntryInputs& inputs) {
                  layout(report, TLongRosterInputs{*inputs.Pipeline, countsPipeline, inputs.Title,
                                                   inputs.UserName, BondByLabel(),
                                                   context.Permissions.ViewSealed, inputs.Agency});
                });
          },
          row.NoData);
    });
  };
}

TEntryRun PictureRosterRun(TRangeStatement rows) {
  return [rows](const TRunContext& context, const TEntryRow& row) {
    RunPictureRoster(
        context, row, rows,
        [](const TRunContext& context, const TEntryRow& row, const TEntrySelection& selection,
           TKsCustomDataSet& rows, const QString&, const QString&) {
          WriteReportLog(context, row.Log);
          PrintEntryLayout(context, row, selection, rows, row.Layout);
        });
  };
}

TEntryRun PictureRosterRun(TRangeStatement rows, TRangeStatement counts, TCountedLayout layout) {
  return [rows, counts, layout](const TRunContext& context, const TEntryRow& row) {
    RunPictureRoster(context, row, rows,
                     [&counts, &layout](const TRunContext& context, const TEntryRow& row,
                                        const TEntrySelection& selection, TKsCustomDataSet& rows,
                                        const QString& start, const QString& end) {
                       TRunQuery facilityCounts(context.Session->qryGeneric2);
                       facilityCounts.Set(counts(selection, start, end));
                       facilityCounts.Open();
                       WriteReportLog(context, row.Log);
                       TDataSetSource source(*facilityCounts);
                       TReportPipeline countsPipeline(QStringLiteral("ppInmDateRangeCount"),
                                                      &source);
                       PrintEntryLayout(context, row, selection, rows,
                                        [&](TReport& report, const TEntryInputs& inputs) {
                                          layout(report, inputs, countsPipeline);
                                        });
                     });
  };
}

void RunRosterForDay(const TRunContext& context, const TEntryRow& row) {
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    if (!context.Agency)
      throw ERosterReportError(QStringLiteral("Invalid arguments. RunChooseDateRosterReport"));
    if (!CanConnect(context.Jail))
      throw ERosterReportError(
          QStringLiteral("Invalid arguments.  TdmRosterReportChooseDate.SetDbConnection"));
    TEntrySelection selection;
    if (!AskEntry(context, row, selection)) return;
    TKsMSQuery query(QStringLiteral("qryInmateRosterForDate"));
    query.SetConnection(context.Jail);
    TRunQuery rows(query);
    rows.Set(row.Statement(selection));
    rows.Open();
    PrintEntryLayout(context, row, selection, *rows, row.Layout);
  });
}
