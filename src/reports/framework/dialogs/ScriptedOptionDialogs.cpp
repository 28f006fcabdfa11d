/*
 * Answers the report option dialogs from values stored under normalised labels. Each Show method
 * clears the last refusal and returns early when the caption's answer is "Cancel". It then copies
 * the answers that are present into the model and finally accepts or presses print. Check lists
 * are filled through TickNamed, which rejects unknown names before changing any line. The message
 * of a refused value is kept in FRefusal until the next dialog.
 */
#include "reports/framework/dialogs/ScriptedOptionDialogs.h"

#include "core/UserPrompts.h"
#include "reports/framework/dialogs/CellHistoryModel.h"
#include "reports/framework/dialogs/CheckedOutModel.h"
#include "reports/framework/dialogs/LocationContainerModel.h"

#include <functional>

namespace {

// Collapses inner runs of blanks and trims, so "  From   Date: " and "from date:" share one key.
QString Key(const QString& label) {
  return label.simplified().toLower();
}

// Ticks exactly the lines the answer names; false (after the message) when
// a name matches no line.
bool TickNamed(std::vector<TCheckLine>& lines, const QString& answer, QString& problem,
               const std::function<void(size_t)>& tick) {
  // Each name that matches no line is collected, and they are all reported together, as in "'X, Y'
  // is not in the list."
  QStringList unknown;
  const std::vector<size_t> named = NamedLines(lines, answer, unknown);
  if (!unknown.isEmpty()) {
    problem = QStringLiteral("'%1' is not in the list.").arg(unknown.join(QStringLiteral(", ")));
    return false;
  }
  // The lines are only cleared after every name has resolved, so a refused answer leaves the ticks
  // as they were. Clearing first means only the named lines end up ticked.
  for (TCheckLine& line : lines) line.Checked = false;
  // The callback lets each model tick in its own way: cell history through SetChecked, checked-out
  // reasons by setting the flag directly.
  for (size_t i : named) tick(i);
  return true;
}

}  // namespace

void TScriptedOptionDialogs::SetAnswer(const QString& label, const QString& value) {
  FAnswers.insert(Key(label), value);
}

bool TScriptedOptionDialogs::HasAnswer(const QString& label) const {
  return FAnswers.contains(Key(label));
}

QString TScriptedOptionDialogs::Answer(const QString& label) const {
  return FAnswers.value(Key(label));
}

bool TScriptedOptionDialogs::Cancelled(const QString& caption) const {
  // A missing caption answer reads as empty, so the dialog is not cancelled. Only "Cancel"
  // (trimmed, any case) cancels.
  return Answer(caption).trimmed().compare(QLatin1String("Cancel"), Qt::CaseInsensitive) == 0;
}

void TScriptedOptionDialogs::Refuse(const QString& message) {
  FRefusal = message;
}

bool TScriptedOptionDialogs::ShowLocationContainer(TLocationContainerModel& model) {
  FRefusal.clear();
  if (!model.BeginShow() || Cancelled(model.Caption)) return false;
  if (HasAnswer(model.LocationLabel())) model.SetLocation(Answer(model.LocationLabel()));
  if (HasAnswer(model.StartLabel())) model.StartContainer = Answer(model.StartLabel()).trimmed();
  if (HasAnswer(model.EndLabel())) model.EndContainer = Answer(model.EndLabel()).trimmed();
  if (model.Accept()) return true;
  // The refusal holds Validate's message for an answer that Accept turned down.
  Refuse(model.Validate());
  return false;
}

void TScriptedOptionDialogs::ShowCellHistory(TCellHistoryModel& model) {
  FRefusal.clear();
  if (Cancelled(model.Caption())) return;
  if (HasAnswer(model.FromLabel())) model.FromDate.SetText(Answer(model.FromLabel()));
  if (HasAnswer(model.ToLabel())) model.ToDate.SetText(Answer(model.ToLabel()));
  // Called once both date answers are in and before the cell list is read.
  model.DatesLeft();
  if (HasAnswer(model.CellsLabel())) {
    QString problem;
    if (!TickNamed(model.Lines, Answer(model.CellsLabel()), problem,
                   [&](size_t i) { model.SetChecked(i, true); })) {
      UserPrompts().ShowWarning(problem);
      return Refuse(problem);
    }
  }
  // The problem is read before PressPrint and recorded after it.
  const QString problem = model.Validate();
  model.PressPrint();
  if (!problem.isEmpty()) Refuse(problem);
}

// Works like cell history but ticks the lines directly and has no step between the dates and the
// list.
void TScriptedOptionDialogs::ShowCheckedOut(TCheckedOutModel& model) {
  FRefusal.clear();
  if (Cancelled(model.Caption())) return;
  if (HasAnswer(model.StartLabel())) model.StartDate.SetText(Answer(model.StartLabel()));
  if (HasAnswer(model.EndLabel())) model.EndDate.SetText(Answer(model.EndLabel()));
  if (HasAnswer(model.ReasonsLabel())) {
    QString problem;
    if (!TickNamed(model.Lines, Answer(model.ReasonsLabel()), problem,
                   [&](size_t i) { model.Lines[i].Checked = true; })) {
      UserPrompts().ShowWarning(problem);
      return Refuse(problem);
    }
  }
  const QString problem = model.Validate();
  model.PressPrint();
  if (!problem.isEmpty()) Refuse(problem);
}
