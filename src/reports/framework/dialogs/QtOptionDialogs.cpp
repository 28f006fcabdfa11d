#include "reports/framework/dialogs/QtOptionDialogs.h"

#include "reports/framework/dialogs/LocationContainerModel.h"
#include "reports/framework/dialogs/fmReportOptionDialogs.h"

bool QtOptionDialogs::ShowLocationContainer(TLocationContainerModel& model) {
  if (!model.BeginShow()) return false;
  TfrmPropLocationContainerEntry view(model, FParent);
  return view.exec() == QDialog::Accepted;
}

void QtOptionDialogs::ShowCellHistory(TCellHistoryModel& model) {
  TfrmCellHistoryRpt view(model, FParent);
  view.exec();
}

void QtOptionDialogs::ShowCheckedOut(TCheckedOutModel& model) {
  TfrmCheckedOutReport view(model, FParent);
  view.exec();
}
