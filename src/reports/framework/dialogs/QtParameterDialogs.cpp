#include "reports/framework/dialogs/QtParameterDialogs.h"

#include "core/UserPrompts.h"
#include "reports/framework/dialogs/AveLengthYearPickerModel.h"
#include "reports/framework/dialogs/CellNoRangeModel.h"
#include "reports/framework/dialogs/DateEntryModels.h"
#include "reports/framework/dialogs/DateTimeEntryModel.h"
#include "reports/framework/dialogs/DateTimeRangeModel.h"
#include "reports/framework/dialogs/InmatePicker.h"
#include "reports/framework/dialogs/PrintCountRangeModel.h"
#include "reports/framework/dialogs/RequirementOptionsModel.h"
#include "reports/framework/dialogs/fmAveLengthYearPicker.h"
#include "reports/framework/dialogs/fmCellNoRange.h"
#include "reports/framework/dialogs/fmDateEntry.h"
#include "reports/framework/dialogs/fmDateTimeEntry.h"
#include "reports/framework/dialogs/fmDateTimeRange.h"
#include "reports/framework/dialogs/fmPrintCountRange.h"
#include "reports/framework/dialogs/fmRequirementOptions.h"

bool QtParameterDialogs::ShowDateTimeRange(TDateTimeRangeModel& model) {
  TfrmDateTimeRange view(model, FParent);
  return view.Execute();
}

bool QtParameterDialogs::ShowDateTimeEntry(TDateTimeEntryModel& model) {
  TfrmDateTimeEntry view(model, FParent);
  return view.Execute();
}

bool QtParameterDialogs::ShowAsOfDateTime(TAsOfDateTimeModel& model) {
  TfrmAsOfDateTime view(model, FParent);
  return view.Execute();
}

bool QtParameterDialogs::ShowDateEntry(TDateEntryModel& model) {
  TfrmDateEntryBase view(model, model.Instructions, {{QStringLiteral("Date:"), &model.Date}},
                         FParent);
  return view.Execute();
}

bool QtParameterDialogs::ShowDateRangeEntry(TDateRangeEntryModel& model) {
  TfrmDateEntryBase view(model, model.Instructions,
                         {{QStringLiteral("Starting Date:"), &model.StartDate},
                          {QStringLiteral("Ending Date:"), &model.EndDate}},
                         FParent);
  return view.Execute();
}

bool QtParameterDialogs::ShowDateTimeRangeEntry(TDateTimeRangeEntryModel& model) {
  TfrmDateEntryBase view(model, model.Instructions,
                         {{QStringLiteral("Starting Date + Time:"), &model.StartDateTime},
                          {QStringLiteral("Ending Date + Time:"), &model.EndDateTime}},
                         FParent);
  return view.Execute();
}

bool QtParameterDialogs::ShowCellNoRange(TCellNoRangeModel& model) {
  TfrmCellNoRange view(model, FParent);
  return view.Execute();
}

bool QtParameterDialogs::ShowPrintCountRange(TPrintCountRangeModel& model) {
  TfrmPrintCountRange view(model, FParent);
  return view.Execute();
}

bool QtParameterDialogs::ShowAveLengthYearPicker(TAveLengthYearPickerModel& model) {
  TfrmAveLengthYearPicker view(model, FParent);
  return view.Execute();
}

bool QtParameterDialogs::ShowInmatePicker(TInmatePickerModel& model) {
  // The lookup list is the prompts' own pick list; a pick is checked like
  // any other answer.
  if (!model.BeginShow()) return false;
  const TPickList list = model.PickList();
  for (;;) {
    const int row = UserPrompts().PickFromList(list);
    if (row < 0) {
      model.Cancel();
      return false;
    }
    model.BookNo = list.Rows[row][list.KeyColumn];
    if (model.Accept()) return true;
  }
}

bool QtParameterDialogs::ShowRequirementOptions(TRequirementOptionsModel& model) {
  TfrmRequirementOptions view(model, FParent);
  return view.Execute();
}
