#include "cli/RunCommand.h"

#include "app/ReportFamilyRegistration.h"
#include "cli/CliArguments.h"
#include "cli/HeadlessSession.h"
#include "cli/RunOptions.h"
#include "core/ScriptedPrompts.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/framework/dialogs/ScriptedOptionDialogs.h"
#include "reports/framework/dialogs/ScriptedParameterDialogs.h"
#include "reports/framework/run/ReportOutput.h"
#include "security/ScriptedLoginDialogs.h"
#include "signatures/SignatureFiles.h"
#include "signatures/SignatureScript.h"

#include <QTextStream>

#include <cstdio>

namespace {

bool ShowedProblem(const TScriptedPrompts& prompts) {
  return prompts.Count(TPromptKind::pkWarning) > 0 || prompts.Count(TPromptKind::pkError) > 0;
}

}  // namespace

QString RunCommandUsage() {
  return QStringLiteral(
      "tallyhouse run HANDLER (--user NAME | --as NAME LEVEL) [--db FILE] [--facility CODE] "
      "[--from DATE] [--to DATE] [--date DATE] ... [--answer QUESTION=ANSWER]... "
      "[--sign POS=FILE]... --out FILE");
}

int RunReportCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
  const TRunOptions options = ParseRunOptions(args);

  TReportCatalogue& catalogue = ReportCatalogue();
  // Registered before the lookup so an unbuilt entry is refused at once.
  RegisterReportFamilies(catalogue);
  const TReportCatalogueEntry& entry = catalogue.Resolve(options.Handler);
  if (!entry.IsBuilt())
    throw ECommandLineError(options.Handler + QStringLiteral(": ") +
                            TReportCatalogue::NotBuiltHint());
  RefuseUnreadOptions(options, entry);

  // The signing form is never shown headless: it signs what --sign gives.
  TSignatureScript signatures;
  for (const auto& [pos, file] : options.Signatures) {
    QString error;
    if (!SignatureFiles::ReadStrokeFile(file, signatures.Strokes[pos], error))
      throw ECommandLineError(error);
  }
  SetSignatureScript(&signatures);
  struct TScriptReset {
    ~TScriptReset() { SetSignatureScript(nullptr); }
  } scriptReset;

  TScriptedPrompts prompts;
  prompts.SetEchoToStdErr(true);
  // The window's facility choice comes first; later facility pickers take
  // the same facility unless an --answer for them follows.
  if (!options.Facility.isEmpty()) prompts.AddAnswer(LoginFacilityQuestion(), options.Facility);
  for (const auto& [question, reply] : options.Answers) prompts.AddAnswer(question, reply);

  TScriptedParameterDialogs dialogs;
  for (const auto& [name, value] : options.DialogAnswers) dialogs.SetAnswer(name, value);
  // The option dialogs read the answers given under their labels.
  TScriptedOptionDialogs optionDialogs;
  for (const auto& [question, reply] : options.Answers) optionDialogs.SetAnswer(question, reply);
  TReportOptionDialogsScope optionDialogsScope(optionDialogs);
  // Dialog values answered by their captions ("Include on report").
  for (const auto& [question, reply] : options.Answers) dialogs.SetAnswer(question, reply);

  TScriptedLoginDialogs logins;
  const THeadlessLogin login = HeadlessLoginOf(options, logins);

  // A file that could not be written is refused before the login, so
  // nothing runs and nothing is logged.
  TFileReportOutput output(options.OutFile);
  output.CheckTarget();
  THeadlessSession session(login, prompts, logins, dialogs, output, catalogue);
  if (!session.LoggedIn()) {
    err << "tallyhouse run: the login or the facility choice did not complete\n";
    return rxBadInput;
  }
  if (!session.EntryAllowed(entry)) {
    err << "tallyhouse run: " << options.Handler << " is not available to this user\n";
    return rxBadInput;
  }
  session.Run(entry);
  // The files go in place, and only then is the run logged.
  output.Finish();

  for (const QString& file : output.Written()) out << file << '\n';
  if (!output.Written().isEmpty()) return rxPrinted;
  if (!dialogs.Refusal().isEmpty() || !optionDialogs.Refusal().isEmpty()) return rxBadInput;
  return ShowedProblem(prompts) ? rxBadInput : rxNoData;
}
