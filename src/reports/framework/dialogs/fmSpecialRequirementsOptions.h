#pragma once

#include "reports/framework/dialogs/fmParameterDialog.h"

class QButtonGroup;
class QListWidget;
class TSpecialRequirementsOptionsModel;

// TfrmSpecialRequirementsReportOptions: the check list with Select All and
// Clear All, the status radio group, "Print" and Cancel.
class TfrmSpecialRequirementsOptions : public TfrmParameterDialog {
  Q_OBJECT
 public:
  explicit TfrmSpecialRequirementsOptions(TSpecialRequirementsOptionsModel& model,
                                          QWidget* parent = nullptr);

 protected:
  void Push() override;
  void Pull() override;

 private:
  void SetAll(bool checked);

  TSpecialRequirementsOptionsModel& FModel;
  QListWidget* FList;
  QButtonGroup* FStatus;
};
