#pragma once

#include "reports/framework/dialogs/fmParameterDialog.h"

class QButtonGroup;
class QListWidget;
class TRequirementOptionsModel;

// The requirement options dialog: the check list with Select All and
// Clear All, the status radio group, "Print" and Cancel.
class TfrmRequirementOptions : public TfrmParameterDialog {
  Q_OBJECT
 public:
  explicit TfrmRequirementOptions(TRequirementOptionsModel& model, QWidget* parent = nullptr);

 protected:
  void Push() override;
  void Pull() override;

 private:
  void SetAll(bool checked);

  TRequirementOptionsModel& FModel;
  QListWidget* FList;
  QButtonGroup* FStatus;
};
