/*
 * Runs the parameter dialogs headlessly from a table of named answers. Every Show method goes
 * through Run, which clears the last refusal, starts the model and honours "cancel". It then calls
 * the method's fill lambda and finally presses OK through Accept. A fill lambda rejects an answer
 * it cannot use by throwing TAnswerProblem. Run turns that into a warning, a refusal and a
 * cancelled model, just as it does when Accept turns down the filled model.
 */
#include "reports/framework/dialogs/ScriptedParameterDialogs.h"

#include "core/UserPrompts.h"
#include "reports/framework/dialogs/AveLengthYearPickerModel.h"
#include "reports/framework/dialogs/CellNoRangeModel.h"
#include "reports/framework/dialogs/DateEntryModels.h"
#include "reports/framework/dialogs/DateTimeEntryModel.h"
#include "reports/framework/dialogs/DateTimeRangeModel.h"
#include "reports/framework/dialogs/InmatePicker.h"
#include "reports/framework/dialogs/PrintCountRangeModel.h"
#include "reports/framework/dialogs/RequirementOptionsModel.h"

namespace {

// A problem found while filling the model, shown like the dialog's own.
struct TAnswerProblem {
  // Thrown from inside a fill lambda and caught only by Run.
  QString Message;
};

}  // namespace

QStringList TScriptedParameterDialogs::AnswerNames() {
  return {QStringLiteral("from"),        QStringLiteral("to"),        QStringLiteral("from-time"),
          QStringLiteral("to-time"),     QStringLiteral("dorm-from"), QStringLiteral("dorm-to"),
          QStringLiteral("destination"), QStringLiteral("date"),      QStringLiteral("time"),
          QStringLiteral("cell-from"),   QStringLiteral("cell-to"),   QStringLiteral("cells"),
          QStringLiteral("all-cells"),   QStringLiteral("agency"),    QStringLiteral("years"),
          QStringLiteral("inmate"),      QStringLiteral("cancel"),    QStringLiteral("days")};
}

// Accepts "yes", "true", "1" and "y" in any case. A missing answer reads as empty and so is false.
bool TScriptedParameterDialogs::Flag(const QString& name) const {
  const QString value = FAnswers.value(name).trimmed().toLower();
  return value == QLatin1String("yes") || value == QLatin1String("true") ||
         value == QLatin1String("1") || value == QLatin1String("y");
}

template <typename Fill>
bool TScriptedParameterDialogs::Run(TParameterDialogModel& model, Fill fill) {
  // Cleared first so Refusal() only ever describes the latest dialog.
  FRefusal.clear();
  if (!model.BeginShow()) return false;
  // A deliberate cancel leaves the refusal empty, which tells it apart from a refused answer.
  if (Flag(QStringLiteral("cancel"))) {
    model.Cancel();
    return false;
  }
  try {
    fill();
  } catch (const TAnswerProblem& problem) {
    // A problem found while filling is shown to the user. A rejection by Accept only records
    // Validate's message.
    UserPrompts().ShowWarning(problem.Message);
    FRefusal = problem.Message;
    model.Cancel();
    return false;
  }
  if (model.Accept()) return true;
  FRefusal = model.Validate();
  model.Cancel();
  return false;
}

namespace {

// "from"/"to" may carry a time after the date; the separate time answers win.
void FillDateAndTime(const QHash<QString, QString>& answers, const QString& name,
                     TPickerValue& date, TPickerValue* time) {
  // "03/05/2015 2:07 PM" splits into "03/05/2015" and "2:07 PM". The time part is only used when a
  // time picker exists and the text has one.
  if (answers.contains(name)) {
    QString dateText, timeText;
    SplitDateTimeText(answers.value(name), dateText, timeText);
    date.SetText(dateText);
    if (time && !timeText.isEmpty()) time->SetText(timeText);
  }
  // The separate "-time" answer is applied last, so it overrides any time given with the date.
  if (time && answers.contains(name + QStringLiteral("-time")))
    time->SetText(answers.value(name + QStringLiteral("-time")));
}

}  // namespace

bool TScriptedParameterDialogs::ShowDateTimeRange(TDateTimeRangeModel& model) {
  return Run(model, [&] {
    // Only the parts the model shows are filled; answers for hidden parts are ignored.
    if (model.DatesShown()) {
      FillDateAndTime(FAnswers, QStringLiteral("from"), model.DateFrom,
                      model.TimesShown() ? &model.TimeFrom : nullptr);
      FillDateAndTime(FAnswers, QStringLiteral("to"), model.DateTo,
                      model.TimesShown() ? &model.TimeTo : nullptr);
    }
    if (model.DormsShown()) {
      if (HasAnswer(QStringLiteral("dorm-from")))
        model.DormFrom = Answer(QStringLiteral("dorm-from"));
      if (HasAnswer(QStringLiteral("dorm-to"))) model.DormTo = Answer(QStringLiteral("dorm-to"));
    }
    if (model.DestinationShown() && HasAnswer(QStringLiteral("destination")))
      model.SetDestination(Answer(QStringLiteral("destination")).trimmed());
  });
}

bool TScriptedParameterDialogs::ShowDateTimeEntry(TDateTimeEntryModel& model) {
  return Run(model, [&] {
    FillDateAndTime(FAnswers, QStringLiteral("from"), model.DateFrom, &model.TimeFrom);
    FillDateAndTime(FAnswers, QStringLiteral("to"), model.DateTo, &model.TimeTo);
  });
}

bool TScriptedParameterDialogs::ShowAsOfDateTime(TAsOfDateTimeModel& model) {
  return Run(model, [&] {
    // Reads "date" and "date-time" as a pair; the plain "time" answer is applied afterwards and
    // wins over both.
    FillDateAndTime(FAnswers, QStringLiteral("date"), model.Date, &model.Time);
    if (HasAnswer(QStringLiteral("time"))) model.Time.SetText(Answer(QStringLiteral("time")));
  });
}

bool TScriptedParameterDialogs::ShowDateEntry(TDateEntryModel& model) {
  return Run(model, [&] {
    if (HasAnswer(QStringLiteral("date"))) model.Date.SetText(Answer(QStringLiteral("date")));
  });
}

bool TScriptedParameterDialogs::ShowDateRangeEntry(TDateRangeEntryModel& model) {
  return Run(model, [&] {
    if (HasAnswer(QStringLiteral("from"))) model.StartDate.SetText(Answer(QStringLiteral("from")));
    if (HasAnswer(QStringLiteral("to"))) model.EndDate.SetText(Answer(QStringLiteral("to")));
  });
}

bool TScriptedParameterDialogs::ShowDateTimeRangeEntry(TDateTimeRangeEntryModel& model) {
  return Run(model, [&] {
    if (HasAnswer(QStringLiteral("from")))
      model.StartDateTime.SetText(Answer(QStringLiteral("from")));
    if (HasAnswer(QStringLiteral("to"))) model.EndDateTime.SetText(Answer(QStringLiteral("to")));
  });
}

bool TScriptedParameterDialogs::ShowCellNoRange(TCellNoRangeModel& model) {
  return Run(model, [&] {
    if (HasAnswer(QStringLiteral("cells"))) {
      const QString cells = Answer(QStringLiteral("cells"));
      // "5..9" gives dots = 1, CellFrom "5" and CellTo "9". The separate "cell-from" and "cell-to"
      // answers below override either end.
      const int dots = cells.indexOf(QStringLiteral(".."));
      if (dots < 0)
        throw TAnswerProblem{
            QStringLiteral("'%1' is not a cell range; give it as FROM..TO.").arg(cells)};
      model.CellFrom = cells.left(dots).trimmed();
      model.CellTo = cells.mid(dots + 2).trimmed();
    }
    if (HasAnswer(QStringLiteral("cell-from")))
      model.CellFrom = Answer(QStringLiteral("cell-from")).trimmed();
    if (HasAnswer(QStringLiteral("cell-to")))
      model.CellTo = Answer(QStringLiteral("cell-to")).trimmed();
    // Set only when answered, so an absent "all-cells" keeps the model's choice while "no" clears
    // it.
    if (HasAnswer(QStringLiteral("all-cells")))
      model.SetAllCells(Flag(QStringLiteral("all-cells")));
  });
}

bool TScriptedParameterDialogs::ShowPrintCountRange(TPrintCountRangeModel& model) {
  return Run(model, [&] {
    if (HasAnswer(QStringLiteral("from"))) model.FromDate.SetText(Answer(QStringLiteral("from")));
    if (HasAnswer(QStringLiteral("to"))) {
      // A bare end date covers that whole day, as the dialog's own preset does.
      QString dateText, timeText;
      SplitDateTimeText(Answer(QStringLiteral("to")), dateText, timeText);
      // "03/05/2015" becomes "03/05/2015 23:59:59". An answer with its own time is passed
      // unchanged.
      model.ToDate.SetText(timeText.isEmpty() ? dateText + QStringLiteral(" 23:59:59")
                                              : Answer(QStringLiteral("to")));
      // If the widened text is invalid, the raw answer is set instead so the model's message
      // speaks of what was given.
      if (!model.ToDate.IsValid()) model.ToDate.SetText(Answer(QStringLiteral("to")));
    }
    if (HasAnswer(QStringLiteral("agency"))) {
      const QString wanted = Answer(QStringLiteral("agency")).trimmed();
      const auto& agencies = model.Agencies();
      int found = -1;
      // Matches the trimmed organisation name or abbreviation in any case, and the first agency
      // that matches is chosen.
      for (int i = 0; i < int(agencies.size()) && found < 0; ++i)
        if (agencies[i].Org.trimmed().compare(wanted, Qt::CaseInsensitive) == 0 ||
            agencies[i].OrgAbbrev.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
          found = i;
      if (found < 0)
        throw TAnswerProblem{
            QStringLiteral("'%1' is not an agency with billing settings.").arg(wanted)};
      model.ChooseAgency(found);
    }
  });
}

bool TScriptedParameterDialogs::ShowAveLengthYearPicker(TAveLengthYearPickerModel& model) {
  return Run(model, [&] {
    if (!HasAnswer(QStringLiteral("years"))) return;
    bool ok = false;
    // With the ok flag, "ten" is refused instead of silently becoming 0. An absent answer keeps
    // the model's years.
    const int years = Answer(QStringLiteral("years")).trimmed().toInt(&ok);
    if (!ok)
      throw TAnswerProblem{
          QStringLiteral("'%1' is not a number of years.").arg(Answer(QStringLiteral("years")))};
    model.Years = years;
  });
}

bool TScriptedParameterDialogs::ShowInmatePicker(TInmatePickerModel& model) {
  return Run(model, [&] {
    if (HasAnswer(QStringLiteral("inmate")))
      model.BookNo = Answer(QStringLiteral("inmate")).trimmed();
  });
}

bool TScriptedParameterDialogs::ShowRequirementOptions(TRequirementOptionsModel& model) {
  return Run(model, [&] {
    const QString list = TRequirementOptionsModel::ListCaption();
    if (HasAnswer(list)) {
      QString unknown;
      // CheckNamed reports the offending name through `unknown`, and the message quotes it
      // together with the list caption.
      if (!model.CheckNamed(Answer(list), unknown))
        throw TAnswerProblem{
            QStringLiteral("'%1' is not a requirement of the list \"%2\".").arg(unknown, list)};
    }
    const QString status = TRequirementOptionsModel::StatusCaption();
    // A status text the model refuses is reported along with every allowed status text.
    if (HasAnswer(status) && !model.SetStatusText(Answer(status)))
      throw TAnswerProblem{QStringLiteral("'%1' is not one of: %2.")
                               .arg(Answer(status), TRequirementOptionsModel::StatusTexts().join(
                                                        QStringLiteral(", ")))};
  });
}
