/*
 * Runs the incarceration report around a form object holding the day count, the sentence and
 * grouping choices and the judge checks. The run loads the form inside RunReportEntry, then either
 * shows a modal window whose controls write into the form or, with no screen, takes the day count
 * from a scripted answer. Print turns the fields into the case query, picks the flat or the
 * judge-grouped layout, and saves the day count afterwards.
 */
#include "reports/billing/IncarcerationForm.h"

#include "config/dmSharedINI.h"
#include "core/UserPrompts.h"
#include "data/KsMSAccess.h"
#include "reports/billing/IncarcerationLayouts.h"
#include "reports/billing/IncarcerationStatements.h"
#include "reports/framework/dialogs/ScriptedParameterDialogs.h"
#include "reports/framework/run/ReportRun.h"
#include "session/RunContext.h"

#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("JailReports");
// Where the day count lives in the shared settings: read by Load, written after a successful
// print.
const QString kDaysKey = QStringLiteral("InmateInJailForXDaysReport");

// Counts the case rows under each HiddenUpperJudge key and keeps the earliest non-null booking
// day, so SMITH rows booked on the 3rd and the 1st give Count 2 and Oldest the 1st.
QHash<QString, TJudgeGroup> JudgeGroups(TKsCustomDataSet& rows) {
  QHash<QString, TJudgeGroup> groups;
  const TField& key = rows.FieldByName(QStringLiteral("HiddenUpperJudge"));
  const TField& booked = rows.FieldByName(QStringLiteral("BOOKDATE"));
  for (rows.First(); !rows.Eof(); rows.Next()) {
    TJudgeGroup& group = groups[key.AsString()];
    ++group.Count;
    const QDate day = booked.IsNull() ? QDate() : booked.AsDateTime().date();
    // A null booking gives an invalid day and is skipped; an invalid Oldest takes the first valid
    // day.
    if (day.isValid() && (!group.Oldest.isValid() || day < group.Oldest)) group.Oldest = day;
  }
  return groups;
}

// The offscreen and minimal Qt platforms count as having no display, which sends the run down the
// headless path.
bool HasScreen() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// The window's controls over the form's values.
class TfrmIncarcerationReport : public QDialog {
 public:
  // Each control starts from the form's value and writes its changes back, so Print sees what is
  // on screen.
  explicit TfrmIncarcerationReport(TIncarcerationForm& form) : FForm(form) {
    setWindowTitle(QStringLiteral("Incarceration Report"));
    auto* layout = new QVBoxLayout(this);
    auto* days = new QSpinBox(this);
    days->setRange(0, TIncarcerationForm::MaxDays);
    days->setValue(form.Days);
    connect(days, &QSpinBox::valueChanged, this, [this](int value) { FForm.Days = value; });
    layout->addWidget(days);
    auto box = [&](const char* caption, bool& value) {
      auto* check = new QCheckBox(QString::fromLatin1(caption), this);
      check->setChecked(value);
      connect(check, &QCheckBox::toggled, this, [&value](bool on) { value = on; });
      layout->addWidget(check);
    };
    box("Sentenced", form.Sentenced);
    box("Unsentenced", form.Unsentenced);
    box("Group by judge?", form.GroupByJudge);
    FList = new QListWidget(this);
    // Items keep the Judges order, so a list row index is also the Judges index used below.
    for (const auto& [name, checked] : form.Judges) {
      auto* item = new QListWidgetItem(name, FList);
      item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    // Connected after the items are filled, so the initial check states do not reach the form.
    connect(FList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
      FForm.Judges[FList->row(item)].second = item->checkState() == Qt::Checked;
      FCounts->setText(FForm.CountsText());
    });
    layout->addWidget(FList, 1);
    FCounts = new QLabel(form.CountsText(), this);
    layout->addWidget(FCounts);
    auto* buttons = new QHBoxLayout();
    auto button = [&](const char* caption, auto action) {
      auto* b = new QPushButton(QString::fromLatin1(caption), this);
      connect(b, &QPushButton::clicked, this, action);
      buttons->addWidget(b);
      return b;
    };
    button("Select All", [this] { CheckAll(true); });
    button("Clear All", [this] { CheckAll(false); });
    button("Print", [this] { FForm.Print(); })->setDefault(true);
    button("Close", [this] { reject(); });
    layout->addLayout(buttons);
  }

 private:
  void CheckAll(bool checked) {
    FForm.CheckAll(checked);
    for (int i = 0; i < FList->count(); ++i)
      FList->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    FCounts->setText(FForm.CountsText());
  }

  TIncarcerationForm& FForm;
  QListWidget* FList = nullptr;
  QLabel* FCounts = nullptr;
};

}  // namespace

TIncarcerationForm::TIncarcerationForm(const TRunContext& context, const TEntryRow& row)
    : FContext(context), FRow(row) {}

void TIncarcerationForm::Load() {
  // Assigning the list resets it, so a repeated Load does not duplicate judges; the no-judge item
  // stays first.
  Judges = {{IncarcerationStatements::kNoJudge, true}};
  TKsMSQuery query(QStringLiteral("qryJudges"));
  query.SetConnection(FContext.Jail);
  TRunQuery judges(query);
  judges.Set(IncarcerationStatements::Judges());
  judges.Open();
  for (query.First(); !query.Eof(); query.Next())
    Judges.emplace_back(query.FieldByName(QStringLiteral("JudgeName")).AsString(), true);
  // Falls back to 90 when there is no shared settings object at all.
  Days = dtmSharedINI ? dtmSharedINI->GetIntegerValue(kSection, kDaysKey, 90) : 90;
}

void TIncarcerationForm::CheckAll(bool checked) {
  for (auto& judge : Judges) judge.second = checked;
}

QString TIncarcerationForm::CountsText() const {
  const auto checked =
      std::count_if(Judges.begin(), Judges.end(), [](const auto& judge) { return judge.second; });
  return QStringLiteral("%1 of %2 Selected.").arg(checked).arg(Judges.size());
}

bool TIncarcerationForm::Print() {
  using namespace IncarcerationStatements;
  // Both refusals come before any query runs, so nothing is printed or saved.
  if (!Sentenced && !Unsentenced) {
    UserPrompts().ShowInformation(
        QStringLiteral("You must select to show either Unsentenced or Sentenced inmates."));
    return false;
  }
  if (std::none_of(Judges.begin(), Judges.end(), [](const auto& judge) { return judge.second; })) {
    UserPrompts().ShowInformation(QStringLiteral("You must select at least 1 one judge."));
    return false;
  }
  bool printed = false;
  // printed stays false unless the body inside RunReportEntry runs to its end.
  RunReportEntry(FRow.Handler, FRow.ErrorStyle, [&] {
    TKsMSQuery query(QStringLiteral("qryUnsentencedIncarcerations"));
    query.SetConnection(FContext.Jail);
    TRunQuery cases(query);
    cases.Set(IncarcerationStatements::Cases(Days, FContext.Facility.Code,
                                             SentencedClause(Sentenced, Unsentenced),
                                             JudgeClause(Judges)));
    cases.Open();
    // Copies the row so the day-count title, e.g. "90 Day Incarceration Report", does not alter
    // FRow.
    TEntryRow row = FRow;
    row.Title = QStringLiteral("%1 Day Incarceration Report").arg(Days);
    TEntrySelection selection = NewSelection(FContext);
    if (GroupByJudge) {
      // Tallied from the opened query before printing; the layout callback captures the map by
      // reference within this scope.
      const QHash<QString, TJudgeGroup> groups = JudgeGroups(query);
      PrintEntryLayout(FContext, row, selection, query,
                       [&groups](TReport& report, const TEntryInputs& inputs) {
                         BuildIncarcerationsByJudge(report, inputs, groups);
                       });
    } else {
      PrintEntryLayout(FContext, row, selection, query, BuildIncarcerations);
    }
    if (dtmSharedINI) dtmSharedINI->WriteIntegerValue(kSection, kDaysKey, Days);
    printed = true;
  });
  return printed;
}

void RunIncarcerationReport(const TRunContext& context, const TEntryRow& row) {
  TIncarcerationForm form(context, row);
  bool loaded = false;
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    form.Load();
    loaded = true;
  });
  if (!loaded) return;
  if (HasScreen()) {
    TfrmIncarcerationReport window(form);
    window.exec();
    return;
  }
  // Without a screen the command line's day count stands for the spin edit.
  if (auto* scripted = dynamic_cast<TScriptedParameterDialogs*>(context.Dialogs);
      scripted && scripted->HasAnswer(QStringLiteral("days"))) {
    bool ok = false;
    const QString text = scripted->Answer(QStringLiteral("days")).trimmed();
    const int days = text.toInt(&ok);
    // Answers such as "abc", "-5" or "10001" get a warning and nothing prints.
    if (!ok || days < 0 || days > TIncarcerationForm::MaxDays) {
      UserPrompts().ShowWarning(QStringLiteral("'%1' is not a number of days from 0 to %2.")
                                    .arg(text)
                                    .arg(TIncarcerationForm::MaxDays));
      return;
    }
    form.Days = days;
  }
  // Prints once with the loaded defaults, which pass Print's checks: Unsentenced is on and every
  // judge is checked.
  form.Print();
}
