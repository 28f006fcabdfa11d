/*
 * Builds the catalogue rows of the check-in/out family and registers them. LogRow makes the three
 * log rows, which differ only in their window and dialog texts. The cell history and checked-out
 * rows get their questions from the dialog models' labels, and their Run functions open their own
 * option dialogs. Each row's Run is called later with the row itself, so the row carries its
 * captions and no-data text into the run.
 */
#include "reports/operations/CheckInOutEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/dialogs/CellHistoryModel.h"
#include "reports/framework/dialogs/CheckedOutModel.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/operations/CheckInOutRuns.h"

using CheckInOutStatements::TLogWindow;

namespace {

// A null caption means the row has no dialog. RunCheckInOutLog reads Dialogs.front() for every
// window except lwAll, so only the lwAll row may be built without a caption.
TEntryRow LogRow(const char* handler, TLogWindow window, const char* caption,
                 const char* instructions, const char* noData) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  row.Title = QStringLiteral("Check In/Out Report - All Inmates");
  row.NoData = QString::fromLatin1(noData);
  row.ErrorStyle = TRunErrorStyle::rsLoggedWarning;
  // The date-and-time range entry reads the answers of the date range
  // entry ("from" and "to", each a date and a time, and "cancel").
  if (caption)
    row.Dialogs = {{TEntryDialogKind::dkDateRangeEntry, QString::fromLatin1(caption),
                    QString::fromLatin1(instructions)}};
  // The window is captured by value, so each row's closure keeps its own window after LogRow
  // returns.
  row.Run = [window](const TRunContext& context, const TEntryRow& self) {
    RunCheckInOutLog(context, self, window);
  };
  return row;
}

}  // namespace

std::vector<TEntryRow> CheckInOutRows() {
  TEntryRow cellHistory;
  cellHistory.Handler = QStringLiteral("miCellHistoryClick");
  cellHistory.Title = QStringLiteral("Cell History Report");
  // Only the cell history row sets Log; the checked-out row leaves it empty.
  cellHistory.Log = {QStringLiteral("JBMove"),
                     QStringLiteral("VedaVavi, Misc Reports, Cell History")};
  // The questions follow the model's caption and then its labels, in the order the dialog asks
  // them.
  cellHistory.Questions = {{TCellHistoryModel::Caption()},
                           {TCellHistoryModel::FromLabel()},
                           {TCellHistoryModel::ToLabel()},
                           {TCellHistoryModel::CellsLabel()}};
  cellHistory.Run = RunCellHistory;

  TEntryRow checkedOut;
  checkedOut.Handler = QStringLiteral("CheckedOut1Click");
  checkedOut.Title = QStringLiteral("Checked Out Reason Report");
  checkedOut.Questions = {{TCheckedOutModel::Caption()},
                          {TCheckedOutModel::StartLabel()},
                          {TCheckedOutModel::EndLabel()},
                          {TCheckedOutModel::ReasonsLabel()}};
  checkedOut.Run = RunCheckedOut;

  return {
      LogRow("SpecificDateTimeRangeofCheckIn1Click", TLogWindow::lwByCheckIn,
             "Check In/Out Report - All Inmates - By Check In Time",
             "Specify range of Check In times for Report",
             "No Check Ins found for the specified time period."),
      LogRow("SpecificDateTimeRangeofCheckOut1Click", TLogWindow::lwByCheckOut,
             "Check In/Out Report - All Inmates - By Check Out Time",
             "Specify range of Check Out times for Report",
             "No Check Outs found for the specified time period."),
      LogRow("All1Click", TLogWindow::lwAll, nullptr, nullptr,
             "No Check Ins\\Outs found for the specified time period."),
      cellHistory,
      checkedOut,
  };
}

// The family key comes from the catalogue's ReportFamily names; the rows are the same five
// CheckInOutRows returns.
void RegisterCheckInOut(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::OperationsCheckInOut),
                 CheckInOutRows());
}
