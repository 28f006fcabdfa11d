#include "cli/RunFileCommand.h"

#include "app/fmJBReportsMain.h"
#include "cli/CliArguments.h"
#include "cli/HeadlessSession.h"
#include "cli/RunCommand.h"
#include "cli/RunOptions.h"
#include "core/ScriptedPrompts.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/framework/dialogs/ScriptedParameterDialogs.h"
#include "reports/framework/run/ReportOutput.h"
#include "reports/sitefiles/SiteReportRun.h"
#include "security/ScriptedLoginDialogs.h"

#include <QMap>
#include <QTextStream>

namespace {
const QString kCheckUsage = QStringLiteral("usage: tallyhouse check-file FILE");

// The report file and its --param values out of the arguments; what is
// left is read as `tallyhouse run` reads its options.
struct TFileArguments {
  QString File;
  QMap<QString, QString> Values;
  QStringList Rest;
};

TFileArguments SplitArguments(const QStringList& args) {
  TFileArguments result;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    QString param;
    if (arg == QLatin1String("--param")) {
      if (i + 1 >= args.size()) throw ECommandLineError(QStringLiteral("--param needs NAME=VALUE"));
      param = args[++i];
    } else if (arg.startsWith(QLatin1String("--param="))) {
      param = arg.mid(8);
    } else if (result.File.isEmpty() && !arg.startsWith(QLatin1String("--")) &&
               (i == 0 || !args[i - 1].startsWith(QLatin1String("--")))) {
      result.File = arg;
      continue;
    } else {
      result.Rest << arg;
      continue;
    }
    const qsizetype at = param.indexOf(QLatin1Char('='));
    if (at <= 0)
      throw ECommandLineError(QStringLiteral("--param needs NAME=VALUE, not \"") + param +
                              QLatin1Char('"'));
    const QString name = param.left(at).trimmed();
    for (auto it = result.Values.cbegin(); it != result.Values.cend(); ++it)
      if (it.key().compare(name, Qt::CaseInsensitive) == 0)
        throw ECommandLineError(QStringLiteral("--param ") + name +
                                QStringLiteral(" is given twice"));
    result.Values.insert(name, param.mid(at + 1));
  }
  if (result.File.isEmpty()) throw ECommandLineError(QStringLiteral("usage: ") + RunFileUsage());
  return result;
}
}  // namespace

QString RunFileUsage() {
  return QStringLiteral(
      "tallyhouse run-file FILE (--user NAME | --as NAME LEVEL) [--db FILE] [--facility CODE] "
      "[--param NAME=VALUE]... --out FILE");
}

int CheckFileCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
  const TCliArguments arguments(args, {});
  arguments.RequirePositionals(1, kCheckUsage);
  const QString file = arguments.Positionals().first();
  try {
    const TSiteReportFile report = SiteReportRun::LoadAndCheck(file);
    QStringList parameters;
    for (const TSiteParameter& parameter : report.Parameters) parameters << parameter.Name;
    out << file << ": \"" << report.Title << "\" is a valid report file";
    if (!parameters.isEmpty())
      out << " (parameters: " << parameters.join(QStringLiteral(", ")) << ')';
    out << '\n';
    return rxPrinted;
  } catch (const std::exception& e) {
    err << "tallyhouse check-file: " << ExceptionMessage(e) << '\n';
    return rxBadInput;
  }
}

int RunFileCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
  const TFileArguments split = SplitArguments(args);
  // The run's own option reader, with the file standing in for the handler.
  const TRunOptions options = ParseRunOptions(QStringList{QStringLiteral("run-file")} + split.Rest);
  if (!options.DialogAnswers.empty())
    throw ECommandLineError(
        QStringLiteral("a report file takes its values as --param NAME=VALUE, not ") +
        QStringLiteral("--") + options.DialogAnswers.front().first);
  // A file that cannot run is refused before anyone logs in.
  const TSiteReportFile report = SiteReportRun::LoadAndCheck(split.File);

  TScriptedPrompts prompts;
  prompts.SetEchoToStdErr(true);
  if (!options.Facility.isEmpty()) prompts.AddAnswer(LoginFacilityQuestion(), options.Facility);
  for (const auto& [question, reply] : options.Answers) prompts.AddAnswer(question, reply);
  TScriptedParameterDialogs dialogs;
  TScriptedLoginDialogs logins;
  const THeadlessLogin login = HeadlessLoginOf(options, logins);

  TFileReportOutput output(options.OutFile);
  output.CheckTarget();
  THeadlessSession session(login, prompts, logins, dialogs, output, ReportCatalogue());
  if (!session.LoggedIn()) {
    err << "tallyhouse run-file: the login or the facility choice did not complete\n";
    return rxBadInput;
  }
  const int rows = SiteReportRun::Run(frmJBReportsMain->RunContext(), report, split.Values);
  output.Finish();
  for (const QString& file : output.Written()) out << file << '\n';
  return rows > 0 && !output.Written().isEmpty() ? rxPrinted : rxNoData;
}
