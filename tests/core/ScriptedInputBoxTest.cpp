#include "core/ScriptedPrompts.h"
#include "core/StdErrPrompts.h"

#include <gtest/gtest.h>

namespace {

const QString kCaption = QStringLiteral("Please enter number of labels to be printed.");
const QString kPrompt = QStringLiteral("Number Of Labels:");

}  // namespace

TEST(ScriptedInputBox, AnswersByThePromptOrTheCaption) {
  struct Case {
    QString Question;
    QString Answer;
    bool Ok;
    QString Value;
  } cases[] = {
      {kPrompt, QStringLiteral("12"), true, QStringLiteral("12")},
      {kCaption, QStringLiteral(""), true, QString()},
      {kPrompt, QStringLiteral("cancel"), false, QStringLiteral("kept")},
  };
  for (const Case& c : cases) {
    TScriptedPrompts prompts;
    prompts.AddAnswer(c.Question, c.Answer);
    QString value = QStringLiteral("kept");
    EXPECT_EQ(prompts.InputQuery(kCaption, kPrompt, value), c.Ok) << c.Answer.toStdString();
    EXPECT_EQ(value, c.Value);
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_EQ(prompts.Prompts()[0].Kind, TPromptKind::pkInput);
    EXPECT_EQ(prompts.Prompts()[0].Caption, kCaption);
    EXPECT_EQ(prompts.Prompts()[0].Text, kPrompt);
  }
}

TEST(ScriptedInputBox, AskedAgainAfterItsAnswersItWasRefused) {
  TScriptedPrompts prompts;
  prompts.AddAnswer(kPrompt, QStringLiteral("a"));
  prompts.AddAnswer(kPrompt, QStringLiteral("b"));
  QString value;
  ASSERT_TRUE(prompts.InputQuery(kCaption, kPrompt, value));
  prompts.ShowError(QStringLiteral("Please Enter A Valid Number"));
  ASSERT_TRUE(prompts.InputQuery(kCaption, kPrompt, value));
  EXPECT_EQ(value, QStringLiteral("b"));
  prompts.ShowError(QStringLiteral("Please Enter A Valid Number"));
  try {
    prompts.InputQuery(kCaption, kPrompt, value);
    FAIL() << "a spent answer was given again";
  } catch (const EScriptedPromptError& e) {
    EXPECT_EQ(ExceptionMessage(e),
              QStringLiteral("The answer \"b\" to \"Number Of Labels:\" was refused: Please Enter "
                             "A Valid Number"));
  }
}

TEST(ScriptedInputBox, UnansweredInputBoxFailsLoudly) {
  TScriptedPrompts prompts;
  QString value;
  EXPECT_THROW(prompts.InputQuery(kCaption, kPrompt, value), EScriptedPromptError);
}

TEST(ScriptedInputBox, NoOneToAnswerCancels) {
  TStdErrPrompts prompts;
  QString value = QStringLiteral("1");
  EXPECT_FALSE(prompts.InputQuery(kCaption, kPrompt, value));
  EXPECT_EQ(value, QStringLiteral("1"));
}
