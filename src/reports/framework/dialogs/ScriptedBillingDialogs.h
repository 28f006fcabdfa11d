#pragma once

#include "reports/framework/dialogs/BillingDialogs.h"

class TScriptedPrompts;

// The billing dialogs answered from the script of `prompts`: each labelled
// field takes the answer given for its label (BillingDialogLabels) and keeps
// its preset otherwise; the dates also take the parameter dialogs' "from"
// and "to" answers. A refused answer shows the dialog's own message and the
// dialog ends as cancelled.
class TScriptedBillingDialogs : public IBillingDialogs {
 public:
  explicit TScriptedBillingDialogs(TScriptedPrompts& prompts) : FPrompts(prompts) {}

  bool ShowSSNDateRange(TSSNDateRangeModel& model) override;
  bool ShowDocReportEntry(TDocReportEntryModel& model) override;
  void ShowAgencyBilling(TAgencyBillingEditor& editor) override;
  bool ShowAgencyBillingSettings(TAgencyBillingSettingsModel& model) override;
  QString ChooseSaveFile(const TSaveFileRequest& request) override;

 private:
  // The answer for the label, asked as an input box of `caption`; false
  // when there is none.
  bool Answer(const QString& caption, const QString& label, QString& value);
  bool Cancelled() const;

  TScriptedPrompts& FPrompts;
};
