#include "cli/RunOptions.h"

#include "cli/CliArguments.h"
#include "cli/HeadlessSession.h"
#include "cli/PasswordInput.h"
#include "cli/RunCommand.h"
#include "config/dmJAILCFG.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/framework/dialogs/ScriptedParameterDialogs.h"
#include "reports/framework/run/ReportOutput.h"
#include "security/ScriptedLoginDialogs.h"

#include <QHash>

#include <algorithm>

namespace {

const QString kOptionPrefix = QStringLiteral("--");

// "--as USER LEVEL" takes two values, which the option parser does not do:
// they are taken out here.
QStringList TakeAsUser(QStringList args, TRunOptions& options) {
  const qsizetype at = args.indexOf(QStringLiteral("--as"));
  if (at < 0) return args;
  if (at + 2 >= args.size() || args[at + 1].startsWith(kOptionPrefix) ||
      args[at + 2].startsWith(kOptionPrefix))
    throw ECommandLineError(QStringLiteral("--as needs a user name and an access level"));
  options.AsUser = args[at + 1].trimmed();
  options.Level = args[at + 2].trimmed();
  args.remove(at, 3);
  if (args.contains(QStringLiteral("--as")))
    throw ECommandLineError(QStringLiteral("--as is given twice"));
  return args;
}

// "text=value", split at the last "=" since question texts may hold one.
std::pair<QString, QString> SplitAnswer(const QString& text) {
  const qsizetype at = text.lastIndexOf(QLatin1Char('='));
  if (at <= 0)
    throw ECommandLineError(QStringLiteral("--answer needs QUESTION=ANSWER, not \"") + text +
                            QLatin1Char('"'));
  return {text.left(at), text.mid(at + 1)};
}

QString Quoted(const QString& text) {
  return QLatin1Char('"') + text + QLatin1Char('"');
}

QString QuotedList(const QStringList& texts) {
  QStringList quoted;
  for (const QString& text : texts) quoted << Quoted(text);
  return quoted.join(QStringLiteral(", "));
}

// Questions are matched as the scripted prompts match them: blanks and line
// breaks count as one blank.
QString QuestionKey(const QString& question) {
  return question.simplified();
}

// "Yes" and "yes" pick the same button, "MAIN" and "main" the same row.
bool SameAnswer(const QString& a, const QString& b) {
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

void RefuseUnreadDialogAnswers(const TRunOptions& options, const TReportCatalogueEntry& entry) {
  const QStringList& reads = entry.Inputs.Answers;
  for (const auto& [name, value] : options.DialogAnswers) {
    if (reads.contains(name)) continue;
    QStringList readOptions;
    for (const QString& read : reads) readOptions << kOptionPrefix + read;
    throw ECommandLineError(
        kOptionPrefix + name + QStringLiteral(" is not read by ") + entry.HandlerName +
        (readOptions.isEmpty()
             ? QStringLiteral(", which takes no dialog answers")
             : QStringLiteral(", which reads ") + readOptions.join(QStringLiteral(", "))));
  }
}

// How often each question may be asked in the run: once for each time the
// entry lists it, and once more for the login's facility choice.
QHash<QString, int> AskedQuestions(const TReportCatalogueEntry& entry) {
  QHash<QString, int> asked;
  ++asked[QuestionKey(LoginFacilityQuestion())];
  for (const QString& question : entry.Inputs.Questions) ++asked[QuestionKey(question)];
  return asked;
}

void RefuseUnreadAnswers(const TRunOptions& options, const TReportCatalogueEntry& entry) {
  const QHash<QString, int> asked = AskedQuestions(entry);
  // The different answers given to each question, in the order given;
  // --facility is the first answer to the login's facility choice.
  QHash<QString, QStringList> given;
  if (!options.Facility.isEmpty()) given[QuestionKey(LoginFacilityQuestion())] << options.Facility;
  for (const auto& [question, answer] : options.Answers) {
    const QString option =
        QStringLiteral("--answer ") + Quoted(question + QLatin1Char('=') + answer);
    const QString key = QuestionKey(question);
    if (!asked.contains(key))
      throw ECommandLineError(
          option + QStringLiteral(": ") + entry.HandlerName + QStringLiteral(" never asks ") +
          Quoted(question) +
          (entry.Inputs.Questions.isEmpty()
               ? QStringLiteral("; it asks no questions")
               : QStringLiteral("; it asks ") + QuotedList(entry.Inputs.Questions)));
    QStringList& answers = given[key];
    const bool known = std::any_of(answers.cbegin(), answers.cend(),
                                   [&](const QString& a) { return SameAnswer(a, answer); });
    if (known) continue;
    const int times = asked.value(key);
    if (answers.size() >= times)
      throw ECommandLineError(
          option + QStringLiteral(": a different answer to ") + Quoted(question) +
          QStringLiteral(", which is already answered ") + QuotedList(answers) +
          (times == 1 ? QStringLiteral(" and is asked once")
                      : QStringLiteral(" and is asked at most %1 times").arg(times)));
    answers << answer;
  }
}

}  // namespace

QString LoginFacilityQuestion() {
  TKsLookupDialog picker;
  SetUpFacilityDialog(picker, nullptr);
  return picker.Caption;
}

TRunOptions ParseRunOptions(const QStringList& given) {
  TRunOptions options;
  const QStringList args = TakeAsUser(given, options);
  const QStringList dialogNames = TScriptedParameterDialogs::AnswerNames();
  const QStringList single = {"--db", "--user", "--facility", "--out"};
  QStringList valueOptions = single + QStringList{"--answer", "--sign"};
  QStringList dialogOptions;
  for (const QString& name : dialogNames) dialogOptions << kOptionPrefix + name;
  const TCliArguments arguments(args, valueOptions + dialogOptions);
  arguments.RequirePositionals(1, RunCommandUsage());
  arguments.RequireNonEmpty(single);
  arguments.RequireOneValue(single + dialogOptions);
  options.Handler = arguments.Positionals().first();
  options.Database = arguments.Value("--db");
  options.User = arguments.Value("--user").trimmed();
  options.Facility = arguments.Value("--facility").trimmed();
  options.OutFile = arguments.Value("--out");
  for (const QString& answer : arguments.Values("--answer"))
    options.Answers.push_back(SplitAnswer(answer));
  for (const QString& sign : arguments.Values("--sign")) {
    const qsizetype at = sign.indexOf(QLatin1Char('='));
    bool ok = false;
    const int pos = at > 0 ? sign.left(at).trimmed().toInt(&ok) : 0;
    if (!ok || at + 1 >= sign.size())
      throw ECommandLineError(QStringLiteral("--sign needs POS=FILE, not \"") + sign +
                              QLatin1Char('"'));
    options.Signatures.emplace_back(pos, sign.mid(at + 1));
  }
  for (const QString& name : dialogNames)
    if (arguments.HasValue(kOptionPrefix + name))
      options.DialogAnswers.emplace_back(name, arguments.Value(kOptionPrefix + name));

  if (options.User.isEmpty() == options.AsUser.isEmpty())
    throw ECommandLineError(QStringLiteral("give either --user NAME or --as NAME LEVEL"));
  if (options.OutFile.isEmpty()) throw ECommandLineError(QStringLiteral("--out FILE is missing"));
  QString message;
  if (!TFileReportOutput::IsSupported(options.OutFile, &message)) throw ECommandLineError(message);
  return options;
}

void RefuseUnreadOptions(const TRunOptions& options, const TReportCatalogueEntry& entry) {
  RefuseUnreadDialogAnswers(options, entry);
  RefuseUnreadAnswers(options, entry);
}

THeadlessLogin HeadlessLoginOf(const TRunOptions& options, TScriptedLoginDialogs& logins) {
  logins.SetCancelWhenExhausted(true);
  THeadlessLogin login;
  login.Database = options.Database;
  if (!options.User.isEmpty()) {
    logins.AddLogin(options.User, ReadLoginPassword());
  } else {
    login.AsUser = options.AsUser;
    login.Level = options.Level;
  }
  return login;
}
