/*
 * Fills billing dialog models from scripted answers instead of showing windows. Each field reads
 * its answer from the prompts script under its label. Dates and cancellation can also come from
 * the parameter dialogs' named answers when those dialogs are the scripted kind. Each Show method
 * first checks for cancellation and then applies the answers. It then leaves acceptance to the
 * model. A rejected answer is shown as a warning and the method returns false. ChooseSaveFile
 * takes a scripted file name or falls back to a default path.
 */
#include "reports/framework/dialogs/ScriptedBillingDialogs.h"

#include "core/RegionalFormats.h"
#include "core/ScriptedPrompts.h"
#include "reports/framework/dialogs/AgencyBillingEditor.h"
#include "reports/framework/dialogs/DocReportEntryModel.h"
#include "reports/framework/dialogs/ParameterDialogs.h"
#include "reports/framework/dialogs/SSNDateRangeModel.h"
#include "reports/framework/dialogs/ScriptedParameterDialogs.h"

#include <QStandardPaths>

namespace {

using namespace BillingDialogLabels;

// Null when the installed parameter dialogs are not the scripted kind, so every caller tests the
// pointer before use.
const TScriptedParameterDialogs* ScriptedParameters() {
  return dynamic_cast<const TScriptedParameterDialogs*>(&ParameterDialogs());
}

// Only "yes", "true" (any case) and "1" count; "y" or "no" are false.
bool YesAnswer(const QString& text) {
  const QString t = text.trimmed();
  return t.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0 ||
         t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1");
}

}  // namespace

bool TScriptedBillingDialogs::Answer(const QString& caption, const QString& label, QString& value) {
  // Checking first means a missing label returns false without asking and leaves `value` as it
  // was.
  if (!FPrompts.HasAnswer(label)) return false;
  return FPrompts.InputQuery(caption, label, value);
}

bool TScriptedBillingDialogs::Cancelled() const {
  const TScriptedParameterDialogs* parameters = ScriptedParameters();
  // Only cancelled when the scripted parameter dialogs exist and their "cancel" answer is
  // yes-like.
  return parameters && parameters->HasAnswer(QStringLiteral("cancel")) &&
         YesAnswer(parameters->Answer(QStringLiteral("cancel")));
}

bool TScriptedBillingDialogs::ShowSSNDateRange(TSSNDateRangeModel& model) {
  if (!model.BeginShow() || Cancelled()) return false;
  const TScriptedParameterDialogs* parameters = ScriptedParameters();
  // The labelled answer wins over the named parameter answer ("from" or "to"). With neither, the
  // picker keeps its preset.
  const auto date = [&](const QString& label, const QString& name, TPickerValue& picker) {
    QString value;
    if (Answer(model.Caption, label, value))
      picker.SetText(value);
    else if (parameters && parameters->HasAnswer(name))
      picker.SetText(parameters->Answer(name));
  };
  date(FromDate, QStringLiteral("from"), model.FromDate);
  date(ToDate, QStringLiteral("to"), model.ToDate);
  QString value;
  if (Answer(model.Caption, FacilityId, value)) model.SetFacilityId(value);
  if (Answer(model.Caption, ReporterId, value)) model.SetReporterId(value);
  // The report type is optional. An answer that matches no entry, such as "X", ends the dialog
  // after a warning rather than leaving the type unchosen.
  if (Answer(model.Caption, ReportType, value) && !model.ChooseReportType(value)) {
    FPrompts.ShowWarning(QStringLiteral("'%1' is not a report type of the list.").arg(value));
    return false;
  }
  // The model's own acceptance decides the result once all answers are applied.
  return model.Accept();
}

bool TScriptedBillingDialogs::ShowDocReportEntry(TDocReportEntryModel& model) {
  if (Cancelled()) return false;
  QString value;
  if (Answer(model.Caption, FacilityId, value)) model.SetFacilityId(value);
  if (Answer(model.Caption, CountyId, value)) model.SetCountyId(value);
  // The month answer is first compared with each long month name and then read as a number. A
  // matching name gives its number. "3" matches no name and gives 3. "Foo" gives 0.
  if (Answer(model.Caption, Month, value)) {
    int month = 0;
    for (int m = 1; m <= 12 && month == 0; ++m)
      if (LongMonthName(m).compare(value.trimmed(), Qt::CaseInsensitive) == 0) month = m;
    if (month == 0) month = value.trimmed().toInt();
    model.SetMonth(month);
    // The check reads the model's month after SetMonth rather than the parsed number, so the
    // model's own acceptance decides.
    if (model.Month == 0) {
      FPrompts.ShowWarning(QStringLiteral("'%1' is not a month of the list.").arg(value));
      return false;
    }
  }
  if (Answer(model.Caption, Year, value)) {
    model.SetYear(value.trimmed().toInt());
    // As with the month, a zero year in the model after SetYear means the answer was refused. The
    // message quotes the model's allowed span.
    if (model.Year == 0) {
      FPrompts.ShowWarning(QStringLiteral("'%1' is not a year of the list (%2 to %3).")
                               .arg(value)
                               .arg(TDocReportEntryModel::kFirstYear)
                               .arg(TDocReportEntryModel::kLastYear));
      return false;
    }
  }
  if (Answer(model.Caption, Facilities, value)) {
    // Facility codes or descriptions separated by commas; "All" or "None".
    const QString all = value.trimmed();
    // CheckAll is passed true only for "All"; "None" and any list of names pass false.
    model.CheckAll(all.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0);
    if (all.compare(QLatin1String("All"), Qt::CaseInsensitive) != 0 &&
        all.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0)
      for (const QString& part : all.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool found = false;
        // Every facility whose code or description matches the trimmed part is ticked, not just
        // the first. "A, B" is tried as "A" and then "B".
        for (TDocFacility& facility : model.Facilities)
          if (facility.Code.compare(part.trimmed(), Qt::CaseInsensitive) == 0 ||
              facility.Description.compare(part.trimmed(), Qt::CaseInsensitive) == 0)
            facility.Checked = found = true;
        // The first unknown name stops the dialog. Facilities ticked by earlier parts stay ticked
        // in the model.
        if (!found) {
          FPrompts.ShowWarning(QStringLiteral("'%1' is not a facility of the list.").arg(part));
          return false;
        }
      }
  }
  // OkProblem is checked before OkEnabled, and its message is shown as information rather than as
  // a warning.
  const QString problem = model.OkProblem();
  if (!problem.isEmpty()) {
    FPrompts.ShowInformation(problem);
    return false;
  }
  if (!model.OkEnabled()) {
    FPrompts.ShowWarning(QStringLiteral(
        "OK stays disabled: Facility ID, County ID, Month and Year must be filled."));
    return false;
  }
  return true;
}

void TScriptedBillingDialogs::ShowAgencyBilling(TAgencyBillingEditor&) {}

bool TScriptedBillingDialogs::ShowAgencyBillingSettings(TAgencyBillingSettingsModel& model) {
  // The caption answers which button closes it: "Save" or "Cancel".
  QString value;
  // An answer under the caption is treated as the button pressed. "Cancel", or a refused input,
  // ends the dialog before any field is touched. Any other value goes on to Save.
  if (FPrompts.HasAnswer(model.Caption) &&
      (!FPrompts.InputQuery(model.Caption, model.Caption, value) ||
       value.trimmed().compare(QLatin1String("Cancel"), Qt::CaseInsensitive) == 0))
    return false;
  // Each label is paired with the model flag it sets, using the same texts as the settings view's
  // check boxes.
  const std::pair<QString, bool*> flags[] = {
      {QStringLiteral("Charge For First Day In Jurisdiction"), &model.ChargeFirstDay},
      {QStringLiteral("Charge For Last Day In Jurisdiction"), &model.ChargeLastDay},
      {QStringLiteral("Charge For Check Out Day"), &model.ChargeCheckOut},
      {QStringLiteral("Charge For Check In Day"), &model.ChargeCheckIn}};
  for (const auto& [label, flag] : flags)
    if (Answer(model.Caption, label, value)) *flag = YesAnswer(value);
  if (Answer(model.Caption, QStringLiteral("Jurisdiction Payment Per Day"), value))
    model.AmountText = value;
  // Save returns a problem text, and an empty text means the settings were stored.
  const QString problem = model.Save();
  if (problem.isEmpty()) return true;
  FPrompts.ShowWarning(problem);
  return false;
}

QString TScriptedBillingDialogs::ChooseSaveFile(const TSaveFileRequest& request) {
  QString value;
  // A scripted name is used as given. A refused input returns an empty name.
  if (FPrompts.HasAnswer(FileName))
    return FPrompts.InputQuery(request.Caption, FileName, value) ? value : QString();
  // A headless run writes its own output file whatever the name.
  if (!request.DefaultName.isEmpty()) return request.DefaultName;
  // With no default name, the fallback is a file called Report in the user's documents folder.
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
         QStringLiteral("/Report");
}
