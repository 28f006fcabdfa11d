#include "reports/framework/dialogs/CheckedOutModel.h"

#include "core/UserPrompts.h"

TCheckedOutModel::TCheckedOutModel() {
  StartDate.SetDate(QDate::currentDate());
  EndDate.SetDate(QDate::currentDate());
}

void TCheckedOutModel::SetAll(bool checked) {
  for (TCheckLine& line : Lines) line.Checked = checked;
}

QString TCheckedOutModel::Validate() const {
  if (CheckedCodes().empty())
    return QStringLiteral("You must select at least one Checked Out Reason for the report.");
  // The pickers always hold a day; a typed text that is none is refused.
  for (const TPickerValue* date : {&StartDate, &EndDate}) {
    if (date->IsEmpty()) return QStringLiteral("A range of dates must be entered.");
    if (!date->IsValid()) return date->Problem();
  }
  return {};
}

void TCheckedOutModel::PressPrint() {
  const QString problem = Validate();
  if (!problem.isEmpty()) return UserPrompts().ShowError(problem);
  if (Print) Print();
}

std::vector<int> TCheckedOutModel::CheckedCodes() const {
  std::vector<int> codes;
  for (const TCheckLine& line : Lines)
    if (line.Checked) codes.push_back(line.Key.toInt());
  return codes;
}

bool TCheckedOutModel::AllChecked() const {
  for (const TCheckLine& line : Lines)
    if (!line.Checked) return false;
  return true;
}
