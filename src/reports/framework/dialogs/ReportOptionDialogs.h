#pragma once

class TLocationContainerModel;
class TCellHistoryModel;
class TCheckedOutModel;

// The option dialogs of the property-storage, cell-history and checked-out
// reports. The window shows their Qt views; headless runs and tests fill
// the models from answers given under the dialogs' visible labels.
class IReportOptionDialogs {
 public:
  virtual ~IReportOptionDialogs() = default;

  // True for OK, false for Cancel.
  virtual bool ShowLocationContainer(TLocationContainerModel& model) = 0;
  // These two print from inside the dialog (the model's print action) and
  // return when the dialog closes.
  virtual void ShowCellHistory(TCellHistoryModel& model) = 0;
  virtual void ShowCheckedOut(TCheckedOutModel& model) = 0;
};

// The dialogs in force; before anything is installed a scripted
// implementation without answers.
IReportOptionDialogs& ReportOptionDialogs();
// Installs dialogs (not owned; nullptr restores the default).
void SetReportOptionDialogs(IReportOptionDialogs* dialogs);

class TReportOptionDialogsScope {
 public:
  explicit TReportOptionDialogsScope(IReportOptionDialogs& dialogs);
  ~TReportOptionDialogsScope();
  TReportOptionDialogsScope(const TReportOptionDialogsScope&) = delete;
  TReportOptionDialogsScope& operator=(const TReportOptionDialogsScope&) = delete;

 private:
  IReportOptionDialogs* FPrevious;
};
