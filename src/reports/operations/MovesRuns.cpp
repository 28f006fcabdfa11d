#include "reports/operations/MovesRuns.h"

#include "core/UserPrompts.h"
#include "data/KsDataSet.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPipeline.h"
#include "reports/framework/run/DataSetSource.h"
#include "reports/framework/run/ReportRun.h"
#include "reports/operations/MovesLayouts.h"
#include "reports/operations/MovesStatements.h"
#include "reports/operations/MovesTexts.h"
#include "session/dmJailAdminReports.h"

#include <QSet>

namespace {

TStatement StatementOf(const TMoveEntry& entry, const TEntrySelection& selection) {
  using namespace MovesStatements;
  switch (entry.Flow) {
    case TMoveFlow::mfWindow:
      return MovesInWindow(entry.Active, entry.ByDestination, selection);
    case TMoveFlow::mfUnscheduled:
      return UnscheduledMoves(selection.Facility.Code);
    case TMoveFlow::mfToday:
      return TodaysFirstAppearances(!entry.ByDestination, selection.Facility.Code,
                                    QDate::currentDate());
    case TMoveFlow::mfFirstWindow:
      break;
  }
  return FirstAppearancesInWindow(entry.Active, !entry.ByDestination, selection);
}

// The location line of each booking of the rows, one read per booking: only
// a booking with exactly one active tracking row has one.
TMoveLocations ReadLocations(const TRunContext& context, TKsCustomDataSet& rows) {
  TMoveLocations locations;
  QSet<QString> read;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    const QString bookNo = rows.FieldByName(QStringLiteral("BOOKNO")).AsString();
    if (read.contains(bookNo)) continue;
    read.insert(bookNo);
    TRunQuery tracking(context.Session->qryGeneric);
    tracking.Set(MovesStatements::CurrentLocation(bookNo));
    if (!tracking.Open()) continue;
    TKsCustomDataSet& row = *tracking;
    if (row.RecordCount() != 1) continue;
    const auto field = [&](const char* name) -> const TField& {
      return row.FieldByName(QString::fromLatin1(name));
    };
    MovesTexts::TTracking t;
    t.Status = field("STATUS").AsInteger();
    t.Location = field("LOCATION").AsString();
    t.NextLocation = field("NEXTLOCATION").AsString();
    t.CheckInDate = field("CHECKINDATE").AsDateTime().date();
    t.CheckInTime = field("CHECKINTIME").AsDateTime().time();
    t.CheckOutDate = field("CHECKOUTDATE").AsDateTime().date();
    t.CheckOutTime = field("CHECKOUTTIME").AsDateTime().time();
    const QString text = MovesTexts::LocationText(t);
    if (!text.isEmpty()) locations.insert(bookNo, text);
  }
  rows.First();
  return locations;
}

}  // namespace

void RunMoveEntry(const TRunContext& context, const TEntryRow& row, const TMoveEntry& entry) {
  TEntrySelection selection;
  if (!AskEntry(context, row, selection)) return;
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    TRunQuery rows(context.Session->qryGeneric2);
    rows.Set(StatementOf(entry, selection));
    if (!rows.Open()) return context.Prompts->ShowInformation(row.NoData);
    // Read before the log row is written, so a failed read logs nothing.
    const TMoveLocations locations =
        entry.Flow == TMoveFlow::mfWindow ? ReadLocations(context, *rows) : TMoveLocations();
    TDataSetSource source(*rows);
    TReportPipeline pipeline(QStringLiteral("dbpJailMove"), &source);
    TVisitInputs inputs = VisitInputs(context, row, selection);
    inputs.Rows = &pipeline;
    if (entry.Flow == TMoveFlow::mfWindow && entry.ByDestination)
      inputs.SubTitle = selection.Destination;
    if (entry.Flow == TMoveFlow::mfToday || entry.Flow == TMoveFlow::mfFirstWindow)
      inputs.SubTitle = entry.ByDestination ? QStringLiteral("Ordered By Destination")
                                            : QStringLiteral("Ordered By Court");
    PrintEntryReport(context, row, [&](TReport& report) {
      switch (entry.Flow) {
        case TMoveFlow::mfWindow:
          return BuildMoveDate(report, inputs, locations, entry.ByDestination);
        case TMoveFlow::mfUnscheduled:
          return BuildUnschMove(report, inputs);
        case TMoveFlow::mfToday:
        case TMoveFlow::mfFirstWindow:
          return BuildFirstAppear(report, inputs, !entry.ByDestination,
                                  entry.Flow == TMoveFlow::mfFirstWindow);
      }
    });
  });
}
