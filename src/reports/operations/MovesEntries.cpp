#include "reports/operations/MovesEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/operations/FirstAppearanceRuns.h"
#include "reports/operations/MovesRuns.h"

namespace {

const QString kTable = QStringLiteral("JBMOVE");
const QString kNoActiveMoves = QStringLiteral("No moves were found for active inmates.");
const QString kNoInactiveMoves = QStringLiteral("No moves were found for inactive inmates.");
const QString kNoneToday = QStringLiteral("There are no first appearances scheduled today.");
const QString kNoActiveFirst =
    QStringLiteral("There are no active inmates with first appearances.");
const QString kNoInactiveFirst =
    QStringLiteral("There are no inactive inmates with first appearances.");

const TEntryDialog kWindow{TEntryDialogKind::dkDateTimeRange,
                           QStringLiteral("Select a Date/Time Range")};
const TEntryDialog kDestinationWindow{TEntryDialogKind::dkDateTimeDestination,
                                      QStringLiteral("Select a Date/Time Range and Destination")};

TEntryRow Row(const char* handler, const TMoveEntry& entry, const QString& title,
              const QString& note, const QString& noData) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  if (entry.Flow == TMoveFlow::mfWindow || entry.Flow == TMoveFlow::mfFirstWindow)
    row.Dialogs = {entry.Flow == TMoveFlow::mfWindow && entry.ByDestination ? kDestinationWindow
                                                                            : kWindow};
  row.Title = title;
  row.Log = {kTable, note};
  row.NoData = noData;
  row.Run = [entry](const TRunContext& context, const TEntryRow& self) {
    RunMoveEntry(context, self, entry);
  };
  return row;
}

}  // namespace

std::vector<TEntryRow> MovesRows() {
  using F = TMoveFlow;
  const QString activeMoves = QStringLiteral("Active Inmate Movement Report");
  const QString inactiveMoves = QStringLiteral("Inactive Inmate Movement Report");
  const QString today = QStringLiteral("Today's First Appearance Movements");
  const QString activeFirst = QStringLiteral("Active Inmate First Appearance Movements");
  const QString inactiveFirst = QStringLiteral("Inactive Inmate First Appearance Movements");
  const QString inactiveNote = QStringLiteral("All Moves, InActive, Specify Date/Time");
  return {
      Row("ActiveMoveByDateClick", {F::mfWindow, true, false}, activeMoves,
          QStringLiteral("All Moves, Active, Specify Date/Time"), kNoActiveMoves),
      Row("ActiveMoveByDateDest", {F::mfWindow, true, true},
          QStringLiteral("Active Inmate Movement Report For"),
          QStringLiteral("All Moves, Active, Specify Date/Time and Destination"), kNoActiveMoves),
      Row("UnscheduledMoves1Click", {F::mfUnscheduled, true, false},
          QStringLiteral("Unscheduled Inmate Movements"),
          QStringLiteral("All Moves, Active, Unscheduled Moves"),
          QStringLiteral("There are no unscheduled moves.")),
      Row("InactiveMovebyDateClick", {F::mfWindow, false, false}, inactiveMoves, inactiveNote,
          kNoInactiveMoves),
      Row("InactiveMovebyDestDateClick", {F::mfWindow, false, true}, inactiveMoves,
          inactiveNote + QStringLiteral(" and Destination"), kNoInactiveMoves),
      Row("btnFATodayCourtClick", {F::mfToday, true, false}, today,
          QStringLiteral("First Appearances, Todays First Appearances, Order By Court"),
          kNoneToday),
      Row("TodaysFAByDestClick", {F::mfToday, true, true}, today,
          QStringLiteral("First Appearances, Todays First Appearances, Order By Destination"),
          kNoneToday),
      Row("ActiveFADateByCourt", {F::mfFirstWindow, true, false}, activeFirst,
          QStringLiteral("First Appearances, Active, Specify Date/Time, Order By Court"),
          kNoActiveFirst),
      Row("ActiveFADateByDestClick", {F::mfFirstWindow, true, true}, activeFirst,
          QStringLiteral("First Appearances, Active, Specify Date/Time, Order By Destination"),
          kNoActiveFirst),
      Row("InactiveFADateByCourtClick", {F::mfFirstWindow, false, false}, inactiveFirst,
          QStringLiteral(
              "First Appearances, Inactive First Appearances, Specify Date/Time, Order By Court"),
          kNoInactiveFirst),
      Row("InactiveFADateByDestClick", {F::mfFirstWindow, false, true}, inactiveFirst,
          QStringLiteral("First Appearances, Inactive First Appearances, Specify Date/Time, "
                         "Order By Destination"),
          kNoInactiveFirst),
      FirstAppearanceRow(),
  };
}

void RegisterMoves(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::OperationsMoves), MovesRows());
}
