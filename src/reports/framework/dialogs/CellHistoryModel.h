#pragma once

#include "reports/framework/dialogs/CheckListLines.h"
#include "reports/framework/dialogs/PickerValue.h"

#include <functional>
#include <vector>

// TfrmCellHistoryRpt: a range of days and the cells to list, the
// facility's dorms each followed by its cells. "&Print" checks the entries
// and runs the print action; the dialog closes once it has printed and
// stays open when nothing matched.
class TCellHistoryModel {
 public:
  TCellHistoryModel();

  static QString Caption() { return QStringLiteral("Select Date Range and Cell"); }
  static QString FromLabel() { return QStringLiteral("From Date:"); }
  static QString ToLabel() { return QStringLiteral("To Date:"); }
  static QString CellsLabel() { return QStringLiteral("Dorms and Cells:"); }

  // Ticking a dorm line ticks or clears its cells, up to the next dorm.
  void SetChecked(size_t line, bool checked);
  void SelectAll() { SetAll(true); }
  void ClearAll() { SetAll(false); }
  // Leaving a picker: the end date is never before the start date.
  void DatesLeft();

  // The first failing check's message; empty when the entries are fine.
  QString Validate() const;
  // "&Print": a failing check shows its warning and keeps the dialog open;
  // otherwise the print action runs. True when the dialog closes.
  bool PressPrint();

  // The keys of the ticked cell lines.
  QStringList CheckedCellKeys() const;

  TPickerValue FromDate{TPickerValue::pvDate}, ToDate{TPickerValue::pvDate};
  std::vector<TCheckLine> Lines;
  // Runs the report: true when it printed (the dialog then closes).
  std::function<bool()> Print;
  bool xbPrinted = false;

 private:
  void SetAll(bool checked);
};
