#include "reports/framework/run/ReportEntry.h"

#include "config/dmJAILCFG.h"
#include "core/UserPrompts.h"
#include "data/utJailDateTimeLib.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPipeline.h"
#include "reports/framework/dialogs/CellNoRangeModel.h"
#include "reports/framework/dialogs/DateEntryModels.h"
#include "reports/framework/dialogs/DateTimeEntryModel.h"
#include "reports/framework/dialogs/DateTimeRangeModel.h"
#include "reports/framework/dialogs/DialogListProvider.h"
#include "reports/framework/dialogs/InmatePicker.h"
#include "reports/framework/dialogs/ParameterDialogs.h"
#include "reports/framework/run/DataSetSource.h"
#include "session/dmJailAdminReports.h"

namespace {

bool AskRange(const TRunContext& context, const TEntryDialog& dialog, TEntrySelection& selection) {
  TDialogListQueries lists(context.Jail, context.Facility.Code);
  TDateTimeRangeModel model(&lists, context.Facility.Description);
  switch (dialog.Kind) {
    case TEntryDialogKind::dkDateRange:
      model.ShowDateOnly();
      break;
    case TEntryDialogKind::dkDateTimeLogDormRange:
      model.ShowDateTimeAndDormOnly();
      model.PopulateLogDormComboBox();
      break;
    case TEntryDialogKind::dkDateTimeDormRange:
      model.ShowDateTimeAndDormOnly();
      break;
    case TEntryDialogKind::dkDormRange:
      model.ShowDormOnly();
      break;
    case TEntryDialogKind::dkDateTimeDestination:
      model.ShowDateTimeAndDestinationOnly();
      break;
    default:
      model.ShowDateAndTimeOnly();
      break;
  }
  model.Caption = dialog.Caption;
  if (!context.Dialogs->ShowDateTimeRange(model)) return false;
  selection.DateFrom = model.DateStart;
  selection.DateTo = model.DateEnd;
  selection.TimeFrom = model.TimeStart;
  selection.TimeTo = model.TimeEnd;
  selection.DormFrom = model.xsDormStart.trimmed();
  selection.DormTo = model.xsDormEnd.trimmed();
  selection.Destination = model.xsDestToPrint;
  return true;
}

bool AskAsOf(const TRunContext& context, const TEntryDialog& dialog, TEntrySelection& selection) {
  TAsOfDateTimeModel model;
  if (!dialog.Caption.isEmpty()) model.Caption = dialog.Caption;
  if (!context.Dialogs->ShowAsOfDateTime(model)) return false;
  selection.Date = model.AsOfDate;
  selection.Time = model.AsOfTime;
  return true;
}

bool AskDateTimeEntry(const TRunContext& context, const TEntryDialog& dialog,
                      TEntrySelection& selection) {
  TDateTimeEntryModel model;
  if (!dialog.Caption.isEmpty()) model.Caption = dialog.Caption;
  if (!context.Dialogs->ShowDateTimeEntry(model)) return false;
  selection.DateFrom = model.DateStart;
  selection.DateTo = model.DateEnd;
  selection.TimeFrom = model.TimeStart;
  selection.TimeTo = model.TimeEnd;
  return true;
}

// The picker lists the facility's bookings; the chosen one's number is kept.
bool AskInmate(const TRunContext& context, bool active, TEntrySelection& selection) {
  TDialogListQueries lists(context.Jail, context.Facility.Code);
  TInmatePickerModel picker(&lists);
  selection.BookNo.clear();
  picker.LoadInmatesPopulation(active ? QStringLiteral("Active") : QStringLiteral("Inactive"));
  if (!context.Dialogs->ShowInmatePicker(picker)) return false;
  selection.BookNo = picker.Result;
  return true;
}

bool AskCellRange(const TRunContext& context, TEntrySelection& selection) {
  TDialogListQueries lists(context.Jail, context.Facility.Code);
  TCellNoRangeModel model(&lists);
  model.xsFacilityID = context.Facility.Code;
  if (!context.Dialogs->ShowCellNoRange(model) || !model.xbPressok) return false;
  selection.AllCells = model.xbAllCells;
  selection.CellFrom = model.xsCellNORangeStart.trimmed();
  selection.CellTo = model.xsCellNORangeEnd.trimmed();
  return true;
}

bool WritesLog(const TEntryRow& row) {
  return !row.Log.Table.isEmpty() || row.LogsWithoutTable;
}

}  // namespace

TEntrySelection NewSelection(const TRunContext& context) {
  TEntrySelection selection;
  selection.Facility = context.Facility;
  return selection;
}

bool AskEntryDialogs(const TRunContext& context, const std::vector<TEntryDialog>& dialogs,
                     TEntrySelection& selection) {
  for (const TEntryDialog& dialog : dialogs) {
    switch (dialog.Kind) {
      case TEntryDialogKind::dkDateRange:
      case TEntryDialogKind::dkDateTimeRange:
      case TEntryDialogKind::dkDateTimeLogDormRange:
      case TEntryDialogKind::dkDateTimeDormRange:
      case TEntryDialogKind::dkDormRange:
      case TEntryDialogKind::dkDateTimeDestination:
        if (!AskRange(context, dialog, selection)) return false;
        break;
      case TEntryDialogKind::dkDateRangeEntry:
        selection.DateFrom = selection.DateTo = QDate::currentDate();
        if (!ExecuteDateRangeEntry(dialog.Caption, dialog.Instructions, selection.DateFrom,
                                   selection.DateTo))
          return false;
        break;
      case TEntryDialogKind::dkAsOfDateTime:
        if (!AskAsOf(context, dialog, selection)) return false;
        break;
      case TEntryDialogKind::dkDateTimeEntry:
        if (!AskDateTimeEntry(context, dialog, selection)) return false;
        break;
      case TEntryDialogKind::dkActiveInmate:
      case TEntryDialogKind::dkInactiveInmate:
        if (!AskInmate(context, dialog.Kind == TEntryDialogKind::dkActiveInmate, selection))
          return false;
        break;
      case TEntryDialogKind::dkCellNoRange:
        if (!AskCellRange(context, selection)) return false;
        break;
      case TEntryDialogKind::dkDateEntry:
        selection.Date =
            ExecuteDateEntry(dialog.Caption, dialog.Instructions, QDate::currentDate());
        if (!selection.Date.isValid()) return false;
        break;
      case TEntryDialogKind::dkFacilities:
        // A cancelled picker leaves the list empty; the entry decides.
        if (dtmJAILCFG) dtmJAILCFG->ChooseFacilities(selection.Facilities);
        if (dialog.Required && selection.Facilities.isEmpty()) return false;
        break;
    }
  }
  return true;
}

void AskEntryQuestions(const TRunContext& context, const std::vector<TEntryQuestion>& questions,
                       TEntrySelection& selection) {
  for (const TEntryQuestion& question : questions) {
    if (question.Choices.isEmpty())
      selection.Answers.insert(question.Text, context.Prompts->ConfirmYes(question.Text));
    else
      selection.Choices.insert(question.Text,
                               ShowChoiceDialog(question.Caption, question.Text, question.Choices));
  }
}

bool AskEntry(const TRunContext& context, const TEntryRow& row, TEntrySelection& selection) {
  selection = NewSelection(context);
  if (!AskEntryDialogs(context, row.Dialogs, selection)) return false;
  AskEntryQuestions(context, row.Questions, selection);
  return true;
}

void PrintEntryLayout(const TRunContext& context, const TEntryRow& row,
                      const TEntrySelection& selection, TKsCustomDataSet& rows,
                      const TEntryLayout& layout) {
  TDataSetSource source(rows);
  TReportPipeline pipeline(QStringLiteral("ppGeneric"), &source);
  TReport report{row.Handler};
  layout(report, TEntryInputs{rows, row.Title, context.UserName, context.Facility, selection,
                              *context.Agency, &pipeline, context.Permissions.ViewSealed});
  PrintReport(context, report);
}

void PrintEntryReport(const TRunContext& context, const TEntryRow& row,
                      const std::function<void(TReport&)>& build) {
  TReport report{row.Handler};
  build(report);
  if (WritesLog(row)) WriteReportLog(context, row.Log);
  PrintReport(context, report);
}

void RunStandardEntry(const TRunContext& context, const TEntryRow& row) {
  TEntrySelection selection;
  if (!AskEntry(context, row, selection)) return;
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    TRunQuery rows(context.Session->qryGeneric);
    rows.Set(row.Statement(selection));
    rows.Open();
    PrintWhenRows(
        *rows,
        [&] {
          if (WritesLog(row)) WriteReportLog(context, row.Log);
        },
        [&] { PrintEntryLayout(context, row, selection, *rows, row.Layout); }, row.NoData);
  });
}

QStringList EntryAnswerNames(const std::vector<TEntryDialog>& dialogs) {
  QStringList names;
  for (const TEntryDialog& dialog : dialogs) {
    switch (dialog.Kind) {
      case TEntryDialogKind::dkDateRange:
        names << QStringLiteral("from") << QStringLiteral("to");
        break;
      case TEntryDialogKind::dkDateTimeRange:
        names << QStringLiteral("from") << QStringLiteral("to") << QStringLiteral("from-time")
              << QStringLiteral("to-time");
        break;
      case TEntryDialogKind::dkDateTimeLogDormRange:
      case TEntryDialogKind::dkDateTimeDormRange:
        names << QStringLiteral("from") << QStringLiteral("to") << QStringLiteral("from-time")
              << QStringLiteral("to-time") << QStringLiteral("dorm-from")
              << QStringLiteral("dorm-to");
        break;
      case TEntryDialogKind::dkDormRange:
        names << QStringLiteral("dorm-from") << QStringLiteral("dorm-to");
        break;
      case TEntryDialogKind::dkDateTimeDestination:
        names << QStringLiteral("from") << QStringLiteral("to") << QStringLiteral("from-time")
              << QStringLiteral("to-time") << QStringLiteral("destination");
        break;
      case TEntryDialogKind::dkDateRangeEntry:
        names << QStringLiteral("from") << QStringLiteral("to");
        break;
      case TEntryDialogKind::dkAsOfDateTime:
        names << QStringLiteral("date") << QStringLiteral("time");
        break;
      case TEntryDialogKind::dkDateTimeEntry:
        names << QStringLiteral("from") << QStringLiteral("to") << QStringLiteral("from-time")
              << QStringLiteral("to-time");
        break;
      case TEntryDialogKind::dkActiveInmate:
      case TEntryDialogKind::dkInactiveInmate:
        names << QStringLiteral("inmate");
        break;
      case TEntryDialogKind::dkDateEntry:
        names << QStringLiteral("date");
        break;
      case TEntryDialogKind::dkCellNoRange:
        names << QStringLiteral("cell-from") << QStringLiteral("cell-to") << QStringLiteral("cells")
              << QStringLiteral("all-cells");
        break;
      case TEntryDialogKind::dkFacilities:
        continue;
    }
    names << QStringLiteral("cancel");
  }
  names.removeDuplicates();
  return names;
}

QStringList EntryPickListCaptions(const std::vector<TEntryDialog>& dialogs) {
  QStringList captions;
  for (const TEntryDialog& dialog : dialogs) {
    if (dialog.Kind != TEntryDialogKind::dkFacilities) continue;
    TKsLookupDialog picker;
    SetUpFacilityDialog(picker, nullptr);
    captions << picker.Caption;
  }
  return captions;
}
