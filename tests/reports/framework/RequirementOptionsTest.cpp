#include "core/ScriptedPrompts.h"
#include "core/UserPrompts.h"
#include "reports/framework/dialogs/QtParameterDialogs.h"
#include "reports/framework/dialogs/RequirementOptionsModel.h"
#include "reports/framework/dialogs/ScriptedParameterDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TRequirementOptionsModel Options() {
  TRequirementOptionsModel model;
  model.Items = {{"Bottom Bunk", "K1"}, {"Hearing Impaired", "K4"}, {"Wheelchair Access", "K2"}};
  return model;
}

QPushButton* Button(QDialog& dialog, const QString& text) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

}  // namespace

TEST(RequirementOptions, ScriptedAnswersTickItemsAndChooseTheStatus) {
  struct Case {
    const char* List;    // null: not answered
    const char* Status;  // null: not answered
    bool Ok;
    QStringList Keys;
    TRequirementStatus Status_;
    QString Refusal;
  } cases[] = {
      // Nothing answered: nothing ticked, the preselected status.
      {nullptr, nullptr, true, {}, TRequirementStatus::rsActive, {}},
      // Keys come in list order, whatever the order named.
      {"wheelchair access, Bottom Bunk",
       "expired requirements only",
       true,
       {"K1", "K2"},
       TRequirementStatus::rsExpired,
       {}},
      {"", "All Requirements", true, {}, TRequirementStatus::rsAll, {}},
      {"Bottom Bunk, Kosher Meal",
       nullptr,
       false,
       {},
       TRequirementStatus::rsAll,
       "'Kosher Meal' is not a requirement of the list \"Include on report\"."},
      {nullptr,
       "Some",
       false,
       {},
       TRequirementStatus::rsAll,
       "'Some' is not one of: All Requirements, Active Requirements Only, Expired Requirements "
       "Only."},
  };
  for (const Case& c : cases) {
    TScriptedPrompts prompts;
    TUserPromptsScope scope(prompts);
    TScriptedParameterDialogs dialogs;
    if (c.List) dialogs.SetAnswer("Include on report", c.List);
    if (c.Status) dialogs.SetAnswer("Status", c.Status);
    TRequirementOptionsModel model = Options();
    EXPECT_EQ(dialogs.ShowRequirementOptions(model), c.Ok);
    EXPECT_EQ(dialogs.Refusal(), c.Refusal);
    if (!c.Ok) continue;
    EXPECT_EQ(model.SelectedKeys, c.Keys);
    EXPECT_EQ(model.SelectedStatus, c.Status_);
  }
}

TEST(RequirementOptions, ViewSelectsAllClearsAllAndPrints) {
  QtParameterDialogs dialogs;
  TRequirementOptionsModel model = Options();
  model.Caption = "Special Requirements By Dorm";
  QString caption;
  bool activePreselected = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    caption = dialog->windowTitle();
    for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
      if (radio->text() == "Active Requirements Only") activePreselected = radio->isChecked();
    Button(*dialog, "Select All")->click();
    Button(*dialog, "Clear All")->click();
    auto* list = dialog->findChild<QListWidget*>("lstSpecialRequirements");
    list->item(1)->setCheckState(Qt::Checked);
    Button(*dialog, "Print")->click();
  });
  ASSERT_TRUE(dialogs.ShowRequirementOptions(model));
  EXPECT_EQ(caption, "Special Requirements By Dorm");
  EXPECT_TRUE(activePreselected);
  EXPECT_EQ(model.SelectedKeys, QStringList{"K4"});
  EXPECT_EQ(model.SelectedStatus, TRequirementStatus::rsActive);
}
