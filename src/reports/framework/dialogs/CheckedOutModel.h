#pragma once

#include "reports/framework/dialogs/CheckListLines.h"
#include "reports/framework/dialogs/PickerValue.h"

#include <functional>
#include <vector>

// TfrmCheckedOutReport: the check-out reasons to list and two dates. The
// dialog prints any number of times until it is closed.
class TCheckedOutModel {
 public:
  TCheckedOutModel();

  static QString Caption() { return QStringLiteral("Checked Out Report Options"); }
  static QString StartLabel() { return QStringLiteral("Starting Date"); }
  static QString EndLabel() { return QStringLiteral("Ending Date"); }
  static QString ReasonsLabel() { return QStringLiteral("Checked Out Reasons"); }

  void SelectAll() { SetAll(true); }
  void ClearAll() { SetAll(false); }

  QString Validate() const;
  // "&Print": a failing check shows its message (error icon); otherwise
  // the print action runs. The dialog stays open either way.
  void PressPrint();

  // The codes of the ticked reasons.
  std::vector<int> CheckedCodes() const;
  bool AllChecked() const;

  TPickerValue StartDate{TPickerValue::pvDate}, EndDate{TPickerValue::pvDate};
  std::vector<TCheckLine> Lines;
  std::function<void()> Print;

 private:
  void SetAll(bool checked);
};
