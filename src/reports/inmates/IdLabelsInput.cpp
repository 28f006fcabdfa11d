#include "reports/inmates/IdLabelsInput.h"

#include "core/Exception.h"
#include "core/UserPrompts.h"

namespace IdLabelsInput {

namespace {

bool StartsWithDigit(const QString& entry) {
  return !entry.isEmpty() && entry.at(0) >= QLatin1Char('0') && entry.at(0) <= QLatin1Char('9');
}

// Asks until an entry passes `check`, which clears a refused one; an empty
// answer becomes `empty`.
template <typename Check>
bool AskUntilGiven(IUserPrompts& prompts, const QString& caption, const QString& prompt,
                   const QString& empty, QString& entry, Check check) {
  entry.clear();
  do {
    if (!prompts.InputQuery(caption, prompt, entry)) return false;
    if (entry.isEmpty()) entry = empty;
    if (!StartsWithDigit(entry)) {
      prompts.ShowError(QStringLiteral("Please Enter A Valid Number"));
      entry.clear();
      continue;
    }
    check(entry);
  } while (entry.isEmpty());
  return true;
}

}  // namespace

int ToInteger(const QString& entry) {
  bool ok = false;
  const int value = entry.toInt(&ok);
  if (!ok) throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(entry));
  return value;
}

bool AskLabelsToSkip(IUserPrompts& prompts, QString& entry) {
  return AskUntilGiven(prompts, kSkipCaption, kSkipPrompt, QStringLiteral("0"), entry,
                       [&prompts](QString& given) {
                         if (ToInteger(given) > 9) {
                           prompts.ShowInformation(QStringLiteral("You can only skip 9 labels."));
                           given.clear();
                         }
                       });
}

bool AskNumberOfLabels(IUserPrompts& prompts, QString& entry) {
  return AskUntilGiven(prompts, kCountCaption, kCountPrompt, QStringLiteral("1"), entry,
                       [](QString&) {});
}

}  // namespace IdLabelsInput
