#include "reports/framework/dialogs/CellHistoryModel.h"

#include "core/UserPrompts.h"

TCellHistoryModel::TCellHistoryModel() {
  FromDate.SetDate(QDate::currentDate());
  ToDate.SetDate(QDate::currentDate());
}

void TCellHistoryModel::SetChecked(size_t line, bool checked) {
  if (line >= Lines.size()) return;
  Lines[line].Checked = checked;
  if (!Lines[line].IsGroup) return;
  for (size_t i = line + 1; i < Lines.size() && !Lines[i].IsGroup; ++i) Lines[i].Checked = checked;
}

void TCellHistoryModel::SetAll(bool checked) {
  for (TCheckLine& line : Lines) line.Checked = checked;
}

void TCellHistoryModel::DatesLeft() {
  const QDate from = FromDate.Date(), to = ToDate.Date();
  if (from.isValid() && to.isValid() && to < from) ToDate.SetDate(from);
}

QString TCellHistoryModel::Validate() const {
  if (FromDate.IsEmpty() || ToDate.IsEmpty())
    return QStringLiteral("A range of dates must be entered.");
  if (!FromDate.IsValid()) return FromDate.Problem();
  if (!ToDate.IsValid()) return ToDate.Problem();
  for (const TCheckLine& line : Lines)
    if (line.Checked && !line.IsGroup) return {};
  return QStringLiteral("A cell must be selected.");
}

bool TCellHistoryModel::PressPrint() {
  const QString problem = Validate();
  if (!problem.isEmpty()) {
    UserPrompts().ShowWarning(problem);
    return false;
  }
  if (Print && Print()) xbPrinted = true;
  return xbPrinted;
}

QStringList TCellHistoryModel::CheckedCellKeys() const {
  QStringList keys;
  for (const TCheckLine& line : Lines)
    if (line.Checked && !line.IsGroup) keys << line.Key.toString();
  return keys;
}
