#pragma once

#include "reports/framework/dialogs/ReportOptionDialogs.h"

class QWidget;

// The option dialogs as windows over the given parent.
class QtOptionDialogs : public IReportOptionDialogs {
 public:
  explicit QtOptionDialogs(QWidget* parent = nullptr) : FParent(parent) {}

  bool ShowLocationContainer(TLocationContainerModel& model) override;
  void ShowCellHistory(TCellHistoryModel& model) override;
  void ShowCheckedOut(TCheckedOutModel& model) override;

 private:
  QWidget* FParent;
};
