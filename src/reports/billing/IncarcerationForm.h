#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <QString>

#include <utility>
#include <vector>

// TfrmIncarcerationReport as values: the day count, the sentence boxes, the
// grouping box and the checked judges, and what Print does with them. The
// window's controls and a headless run both work through it.
class TIncarcerationForm {
 public:
  static constexpr int MaxDays = 10000;

  TIncarcerationForm(const TRunContext& context, const TEntryRow& row);

  // The judge list ("** No Judge Assigned **" first), all checked, and the
  // day count from the shared settings (90 when unset).
  void Load();

  int Days = 90;
  bool Sentenced = false;
  bool Unsentenced = true;
  bool GroupByJudge = true;
  std::vector<std::pair<QString, bool>> Judges;

  void CheckAll(bool checked);
  // "%d of %d Selected."
  QString CountsText() const;

  // Print: refuses (with its message) no sentence box or no judge; else
  // prints the cases and writes the day count back. Whether it printed.
  bool Print();

 private:
  const TRunContext& FContext;
  const TEntryRow& FRow;
};

// The run: the form shown modally; without a screen, Print once with the
// loaded values and the day count the command line gives ("days").
void RunIncarcerationReport(const TRunContext& context, const TEntryRow& row);
