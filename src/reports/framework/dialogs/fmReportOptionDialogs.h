#pragma once

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QListWidget;
class TCellHistoryModel;
class TCheckedOutModel;
class TLocationContainerModel;

// TfrmPropLocationContainerEntry: three boxes with their lookup buttons;
// OK keeps the dialog open while a box is empty.
class TfrmPropLocationContainerEntry : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmPropLocationContainerEntry(TLocationContainerModel& model,
                                          QWidget* parent = nullptr);
  void accept() override;

 private:
  void Pull();
  void Push();

  TLocationContainerModel& FModel;
  QLineEdit *FLocation, *FStart, *FEnd;
};

// TfrmCellHistoryRpt: two date pickers over the dorm and cell check list;
// "&Print" runs the report from inside the dialog.
class TfrmCellHistoryRpt : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmCellHistoryRpt(TCellHistoryModel& model, QWidget* parent = nullptr);

 private:
  void Pull();
  void PushChecks();

  TCellHistoryModel& FModel;
  QDateEdit *FFrom, *FTo;
  QListWidget* FList;
  bool FPushing = false;
};

// TfrmCheckedOutReport: the reasons' check list and two dates; prints
// until "Close".
class TfrmCheckedOutReport : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmCheckedOutReport(TCheckedOutModel& model, QWidget* parent = nullptr);

 private:
  void Pull();
  void PushChecks();

  TCheckedOutModel& FModel;
  QDateEdit *FStart, *FEnd;
  QListWidget* FList;
};
