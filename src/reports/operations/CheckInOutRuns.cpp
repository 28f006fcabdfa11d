/*
 * Runs the check-in/out reports. The log asks for its range (except "All"), then queries once and
 * prints once. The cell history and checked-out runs first fill a dialog model from a lookup query
 * on qryGeneric2, then give the dialog a Print callback. Each time the user asks to print, the
 * callback queries qryGeneric and prints, and Guarded turns exceptions into warnings. The
 * callbacks capture the model, selection and context by reference, so they are valid only until
 * the function that built them returns.
 */
#include "reports/operations/CheckInOutRuns.h"

#include "core/RegionalFormats.h"
#include "core/UserPrompts.h"
#include "data/KsDataSet.h"
#include "data/KsField.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPipeline.h"
#include "reports/framework/dialogs/CellHistoryModel.h"
#include "reports/framework/dialogs/CheckedOutModel.h"
#include "reports/framework/dialogs/DateEntryModels.h"
#include "reports/framework/dialogs/ReportOptionDialogs.h"
#include "reports/framework/run/DataSetSource.h"
#include "reports/framework/run/ReportRun.h"
#include "reports/operations/CheckInOutLayouts.h"
#include "session/dmJailAdminReports.h"

#include <exception>

using namespace CheckInOutStatements;

namespace {

// The pipeline pointer is stored in the inputs, so the caller's pipeline must outlive printing;
// each caller keeps it on its own stack for the whole print.
TCheckInOutLayoutInputs Inputs(const TRunContext& context, const TEntryRow& row,
                               const TEntrySelection& selection, TReportPipeline* rows) {
  TCheckInOutLayoutInputs inputs;
  inputs.Common = VisitInputs(context, row, selection);
  inputs.Common.Rows = rows;
  return inputs;
}

// The option forms have no error handling of their own: the message is
// shown and the form stays open.
template <typename Body>
bool Guarded(const TRunContext& context, Body body) {
  // Returns what the body returns, and false after a std::exception; other exceptions propagate.
  try {
    return body();
  } catch (const std::exception& e) {
    context.Prompts->ShowWarning(QString::fromUtf8(e.what()));
    return false;
  }
}

}  // namespace

void RunCheckInOutLog(const TRunContext& context, const TEntryRow& row, TLogWindow window) {
  // For "All" these stay at the current time; the statement binds no range for lwAll, and Windowed
  // false keeps them off the header.
  QDateTime start = QDateTime::currentDateTime(), end = start;
  if (window != TLogWindow::lwAll) {
    // A windowed row always has a dialog; LogRow adds one whenever a caption is given.
    const TEntryDialog& dialog = row.Dialogs.front();
    // A cancelled range dialog ends the run before any selection or query.
    if (!ExecuteDateTimeRangeEntry(dialog.Caption, dialog.Instructions, start, end)) return;
  }
  // The selection is taken once, before the run body, and feeds the layout's common inputs.
  const TEntrySelection selection = NewSelection(context);
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    TRunQuery rows(context.Session->qryGeneric);
    // The facility code as the session holds it, as the suite passes it.
    if (!rows.Set(CheckInOutLog(window, context.Session->xsFacilityID, start, end)).Open())
      return context.Prompts->ShowInformation(row.NoData);
    TDataSetSource source(*rows);
    TReportPipeline pipeline(QStringLiteral("plCheckInOutReport"), &source);
    TCheckInOutLayoutInputs inputs = Inputs(context, row, selection, &pipeline);
    // A windowed log prints the dialog caption as its title, for example "... - By Check In Time";
    // "All" prints the row title.
    inputs.Common.Title = window == TLogWindow::lwAll ? row.Title : row.Dialogs.front().Caption;
    inputs.Windowed = window != TLogWindow::lwAll;
    // The header shows the bounds the statement binds. For example, 08:15:42 becomes 08:15:00.000
    // and 17:30:10 becomes 17:30:59.997, so the printed range matches the rows.
    inputs.Start = RangeStart(start);
    inputs.End = RangeEnd(end);
    PrintEntryReport(context, row, [&](TReport& report) { BuildCheckInOutReport(report, inputs); });
  });
}

void RunCellHistory(const TRunContext& context, const TEntryRow& row) {
  TCellHistoryModel model;
  {
    TRunQuery cells(context.Session->qryGeneric2);
    // If the lookup does not open, the dialog still shows, with an empty list.
    if (cells.Set(DormsAndCells(context.Facility.Code)).Open())
      for (cells->First(); !cells->Eof(); cells->Next())
        model.Lines.push_back(
            {cells->FieldByName(QStringLiteral("CellDescription")).AsString(),
             cells->FieldByName(QStringLiteral("UNIQUEKEY")).AsString(),
             cells->FieldByName(QStringLiteral("RowType")).AsString() == QLatin1String("0")});
  }
  const TEntrySelection selection = NewSelection(context);
  // Returns true only when a report was printed; no rows and a caught exception both return false.
  model.Print = [&] {
    return Guarded(context, [&] {
      // The dates are read from the model at each press, so changing them between prints takes
      // effect.
      const QDate from = model.FromDate.Date(), to = model.ToDate.Date();
      TRunQuery rows(context.Session->qryGeneric);
      if (!rows.Set(CellHistory(model.CheckedCellKeys(), from, to)).Open()) {
        context.Prompts->ShowInformation(
            QStringLiteral("There are no records that match your search."));
        return false;
      }
      TDataSetSource source(*rows);
      TReportPipeline pipeline(QStringLiteral("plCellHistoryByCell"), &source);
      TCheckInOutLayoutInputs inputs = Inputs(context, row, selection, &pipeline);
      // The header texts are the dates as DateToStr writes them, not the dialog's own text.
      inputs.FromDate = DateToStr(from);
      inputs.ToDate = DateToStr(to);
      PrintEntryReport(context, row, [&](TReport& report) { BuildCellHistory(report, inputs); });
      return true;
    });
  };
  ReportOptionDialogs().ShowCellHistory(model);
}

void RunCheckedOut(const TRunContext& context, const TEntryRow& row) {
  TCheckedOutModel model;
  {
    TRunQuery reasons(context.Session->qryGeneric2);
    if (reasons.Set(CheckOutReasons()).Open())
      for (reasons->First(); !reasons->Eof(); reasons->Next())
        model.Lines.push_back(
            {reasons->FieldByName(QStringLiteral("CheckInOutReasonStringTranslation")).AsString(),
             reasons->FieldByName(QStringLiteral("CheckInOutReasonCode")).AsInteger()});
  }
  const TEntrySelection selection = NewSelection(context);
  model.Print = [&] {
    Guarded(context, [&] {
      QDate start = model.StartDate.Date(), end = model.EndDate.Date();
      // Reversed dates are swapped, so a start of 10 March with an end of 3 March queries 3 to 10
      // March.
      if (end < start) std::swap(start, end);
      TRunQuery rows(context.Session->qryGeneric);
      rows.Set(CheckedOutInmates(context.Facility.Code, start, end, model.CheckedCodes(),
                                 model.AllChecked()));
      if (!rows.Open()) {
        context.Prompts->ShowInformation(
            QStringLiteral("There are no check out records that match the report criteria."));
        return false;
      }
      TDataSetSource source(*rows);
      TReportPipeline pipeline(QStringLiteral("plCheckedOutReasons"), &source);
      TCheckInOutLayoutInputs inputs = Inputs(context, row, selection, &pipeline);
      // The layout prints only the dates, so midnight is used as the time.
      inputs.Start = QDateTime(start, QTime(0, 0));
      inputs.End = QDateTime(end, QTime(0, 0));
      PrintEntryReport(context, row,
                       [&](TReport& report) { BuildCheckedOutReasons(report, inputs); });
      return true;
    });
  };
  ReportOptionDialogs().ShowCheckedOut(model);
}
