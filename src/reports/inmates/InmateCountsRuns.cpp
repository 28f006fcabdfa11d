#include "reports/inmates/InmateCountsRuns.h"

#include "data/KsDataSet.h"
#include "reports/inmates/InmateCountsLayouts.h"
#include "reports/inmates/InmateCountsStatements.h"
#include "reports/inmates/InmateCountsTexts.h"
#include "session/dmJailAdminReports.h"

namespace {

// The location line of every booking with exactly one active tracking row;
// a booking with more than one has no single place and is left out.
THeadCountLocations LocationsOf(TKsCustomDataSet& tracking) {
  QHash<QString, int> rowsPerBooking;
  THeadCountLocations locations;
  for (tracking.First(); !tracking.Eof(); tracking.Next()) {
    const QString key =
        InmateCountsTexts::BookingKey(tracking.FieldByName(QStringLiteral("BookNo")).AsString());
    if (++rowsPerBooking[key] > 1) {
      locations.remove(key);
      continue;
    }
    const auto field = [&](const char* name) -> const TField& {
      return tracking.FieldByName(QString::fromLatin1(name));
    };
    InmateCountsTexts::TTrackingRow row;
    row.Status = field("Status").AsInteger();
    row.Location = field("Location").AsString();
    row.NextLocation = field("NextLocation").AsString();
    row.CheckInDate = field("CheckInDate").AsDateTime();
    row.CheckInTime = field("CheckInTime").AsDateTime();
    row.CheckOutDate = field("CheckOutDate").AsDateTime();
    row.CheckOutTime = field("CheckOutTime").AsDateTime();
    locations.insert(key, InmateCountsTexts::LocationLine(row));
  }
  return locations;
}

THeadCountLocations ReadLocations(const TRunContext& context) {
  TRunQuery tracking(context.Session->qryGeneric2);
  tracking.Set(InmateCountsStatements::HeadCountTracking());
  tracking.Open();
  return LocationsOf(*tracking);
}

}  // namespace

TEntryRun HeadCountRun(const QString& errorName) {
  return [errorName](const TRunContext& context, const TEntryRow& row) {
    TEntrySelection selection;
    if (!AskEntry(context, row, selection)) return;
    RunReportEntry(errorName, row.ErrorStyle, [&] {
      TRunQuery rows(context.Session->qryHeadCount);
      rows.Set(row.Statement(selection));
      THeadCountLocations locations;
      // Read before the log row is written, so a failed read logs nothing.
      if (rows.Open()) locations = ReadLocations(context);
      PrintWhenRows(
          *rows, [&] { WriteReportLog(context, row.Log); },
          [&] {
            PrintEntryLayout(context, row, selection, *rows,
                             [&](TReport& report, const TEntryInputs& inputs) {
                               BuildHeadCount(report, THeadCountInputs{inputs, locations});
                             });
          },
          row.NoData);
    });
  };
}
