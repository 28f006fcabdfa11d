#include "cli/CommandLine.h"

#include "app/VersionInfo.h"
#include "cli/CliArguments.h"
#include "cli/ListCommand.h"
#include "cli/RunCommand.h"
#include "cli/RunFileCommand.h"
#include "cli/SqlCommand.h"
#include "core/Exception.h"
#include "data/sqlite/SqliteBusyWait.h"
#include "demo/DemoDatabase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {
constexpr int kExitOk = 0;
constexpr int kExitBadInput = 2;

const QString kDemoDbUsage = QStringLiteral("tallyhouse demo-db FILE [--seed N] [--scale N]");
const QString kUsageHeading = QStringLiteral("Usage:");
const QString kCommandPrefix = QStringLiteral("  tallyhouse ");

QString HelpText() {
  return QStringLiteral(
      "Usage:\n"
      "  tallyhouse [USER ACCESSLEVEL]   start the report catalogue window\n"
      "  tallyhouse --version            print the version block\n"
      "  tallyhouse --help               print this help\n"
      "  tallyhouse demo-db FILE [--seed N] [--scale N]\n"
      "                                  create a demo database (never replaces FILE);\n"
      "                                  --scale from 0 (a small jail) to 20, default 1\n"
      "  tallyhouse sql [--db FILE] [--translate] [--param NAME[:TYPE]=VALUE]...\n"
      "                 \"T-SQL\"\n"
      "                                  run one batch on the embedded database (the\n"
      "                                  configured one unless --db is given) and print\n"
      "                                  the rows as CSV\n"
      "    --param NAME[:TYPE]=VALUE     bind :NAME as the program does (repeatable; the\n"
      "                                  name without regard to case); TYPE is text (the\n"
      "                                  default), int, bool (true, false, 1, 0) or\n"
      "                                  datetime: yyyy-mm-dd[ hh:mm[:ss]] or\n"
      "                                  mm/dd/yyyy[ hh:mm[ AM|PM]]\n"
      "  tallyhouse list [--db FILE]     list the report catalogue: menu path, item,\n"
      "                                  handler, shown or hidden, built or not yet; then\n"
      "                                  the database-driven entries (site report files)\n"
      "  tallyhouse run HANDLER (--user NAME | --as NAME LEVEL) [--db FILE]\n"
      "                [--facility CODE] [dialog answers] [--answer QUESTION=ANSWER]...\n"
      "                --out FILE\n"
      "                                  run one catalogue entry headless, as the window\n"
      "                                  would after logging in and choosing the facility:\n"
      "    --user NAME                   log in; the password comes from the environment\n"
      "                                  variable TALLYHOUSE_PASSWORD or the first line of\n"
      "                                  standard input (at a terminal: asked for, not\n"
      "                                  shown), never from the command line\n"
      "    --as NAME LEVEL               the suite's command-line user (who must exist)\n"
      "                                  and access level\n"
      "    --db FILE                     the embedded database (default: the configured one)\n"
      "    --facility CODE               the facility to log in to, also the answer of\n"
      "                                  later facility pickers unless --answer follows\n"
      "    --from, --to DATE [TIME]      a range: \"03/05/2015\" or \"03/05/2015 2:07 PM\"\n"
      "    --from-time, --to-time TIME   the range's times when given apart\n"
      "    --date DATE [TIME], --time    a day or moment (as-of and single-date dialogs)\n"
      "    --dorm-from, --dorm-to CODE   a dorm range; --destination TEXT a destination\n"
      "    --cell-from, --cell-to, --cells FROM..TO, --all-cells yes   a cell range\n"
      "    --agency ORG                  the agency to bill; --years N a year count\n"
      "    --inmate BOOKNO               the inmate picked; --cancel yes cancels the dialog\n"
      "    --answer QUESTION=ANSWER      a message-box answer (Yes, No, OK, Cancel), a\n"
      "                                  choice's caption or number, or the rows of a\n"
      "                                  pick list (comma-separated); repeatable; an\n"
      "                                  unanswered question is an error naming it; an\n"
      "                                  input box by its label (\"Labels to skip:=4\",\n"
      "                                  Cancel to cancel; a refused answer ends the run,\n"
      "                                  exit 2); a dialog's check list or radio group by\n"
      "                                  its caption (\"Include on report=Bottom Bunk,\n"
      "                                  Hearing Impaired\", \"Status=All Requirements\")\n"
      "                                  or a dialog's box by its label (\"Location:=PR1\",\n"
      "                                  \"From Date:=03/05/2015\"; its caption=Cancel\n"
      "                                  cancels it; a label the entry never asks is\n"
      "                                  refused with the list of those it asks)\n"
      "    --sign POS=FILE               the signing form's box at POS signed with the\n"
      "                                  strokes of FILE (\"x,y\" per line in pad units,\n"
      "                                  an empty line between strokes); repeatable\n"
      "    --out FILE                    .pdf, .txt, .csv, .xlsx, or .png (one per page)\n"
      "                                  An option or answer the entry never reads, or\n"
      "                                  two different answers to one question, is bad\n"
      "                                  input. exit status: 0 printed, 1 no data, 2 bad\n"
      "                                  input or a database busy for longer than\n"
      "                                  TALLYHOUSE_BUSY_WAIT_MS in all (default 10000)\n"
      "  tallyhouse check-file FILE        check a site report file (see\n"
      "                                  docs/site-report-files.md); exit status 0 or 2\n"
      "  tallyhouse run-file FILE (--user NAME | --as NAME LEVEL) [--db FILE]\n"
      "                [--facility CODE] [--param NAME=VALUE]... --out FILE\n"
      "                                  run a site report file headless after the same\n"
      "                                  login as run; --param gives a parameter's value\n"
      "                                  (repeatable); --out and exit status as for run\n"
      "  tallyhouse COMMAND --help         print the usage of one command\n"
      "Errors go to standard error with exit status 2.\n");
}

void RunDemoDb(const QStringList& args) {
  const TCliArguments arguments(args, {QStringLiteral("--seed"), QStringLiteral("--scale")});
  arguments.RequirePositionals(1, kDemoDbUsage);
  TDemoDatabaseOptions options;
  options.Seed = arguments.CountValue(QStringLiteral("--seed"), options.Seed);
  options.Scale = arguments.CountValue(QStringLiteral("--scale"), options.Scale);
  CreateDemoDatabase(arguments.Positionals().first(), options);
}

// --help or -h among a command's options asks for its usage instead.
bool WantsHelp(const QStringList& args) {
  for (const QString& arg : args) {
    if (arg == QLatin1String("--")) return false;
    if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) return true;
  }
  return false;
}

// The command's own lines of the help text, and its closing lines.
QString CommandHelp(const QString& command) {
  const QStringList lines = HelpText().split(QLatin1Char('\n'));
  QStringList picked{kUsageHeading};
  bool inCommand = false;
  for (const QString& line : lines) {
    if (line.startsWith(kCommandPrefix))
      inCommand = line.mid(kCommandPrefix.size()).section(QLatin1Char(' '), 0, 0) == command;
    else if (!line.startsWith(QLatin1Char(' ')))
      inCommand = false;
    if (inCommand || (!line.startsWith(QLatin1Char(' ')) && line != kUsageHeading)) picked << line;
  }
  return picked.join(QLatin1Char('\n'));
}

// How long a command waits in all for another program's lock on the
// database; TALLYHOUSE_BUSY_WAIT_MS sets it (in milliseconds).
std::chrono::milliseconds BusyWaitLimit() {
  bool ok = false;
  const int limit = qEnvironmentVariableIntValue("TALLYHOUSE_BUSY_WAIT_MS", &ok);
  return ok && limit >= 0 ? std::chrono::milliseconds(limit) : TSqliteBusyBudget::DefaultLimit;
}
}  // namespace

bool IsCommandLineRequest(const QStringList& args) {
  static const QStringList kCommands = {QStringLiteral("--version"), QStringLiteral("--help"),
                                        QStringLiteral("-h"),        QStringLiteral("demo-db"),
                                        QStringLiteral("sql"),       QStringLiteral("list"),
                                        QStringLiteral("run"),       QStringLiteral("run-file"),
                                        QStringLiteral("check-file")};
  return !args.isEmpty() && kCommands.contains(args.first());
}

int RunCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
  const QString command = args.value(0);
  const QStringList rest = args.mid(1);
  if (command != QLatin1String("--help") && command != QLatin1String("-h") && WantsHelp(rest) &&
      IsCommandLineRequest(args)) {
    out << CommandHelp(command);
    return kExitOk;
  }
  const TSqliteBusyBudget busyBudget(BusyWaitLimit());
  try {
    if (command == QLatin1String("--version")) {
      if (!rest.isEmpty()) throw ECommandLineError(QStringLiteral("usage: tallyhouse --version"));
      out << TVersionInfo::BlockText();
    } else if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
      out << HelpText();
    } else if (command == QLatin1String("demo-db")) {
      RunDemoDb(rest);
    } else if (command == QLatin1String("sql")) {
      RunSqlCommand(rest, out);
    } else if (command == QLatin1String("list")) {
      RunListCommand(rest, out);
    } else if (command == QLatin1String("check-file")) {
      return CheckFileCommand(rest, out, err);
    } else if (command == QLatin1String("run-file")) {
      const int status = RunFileCommand(rest, out, err);
      if (!TSqliteBusyBudget::Spent()) return status;
      throw EDatabaseBusyError();
    } else if (command == QLatin1String("run")) {
      const int status = RunReportCommand(rest, out, err);
      // Whatever the entry made of it, a run that gave up waiting for the
      // database did not do what was asked.
      if (!TSqliteBusyBudget::Spent()) return status;
      throw EDatabaseBusyError();
    } else {
      throw ECommandLineError(QStringLiteral("unknown command ") + command +
                              QStringLiteral("; see tallyhouse --help"));
    }
  } catch (const std::exception& e) {
    out.flush();
    err << "tallyhouse " << command << ": " << ExceptionMessage(e) << '\n';
    return kExitBadInput;
  }
  return kExitOk;
}

int RunCommandLine(int& argc, char** argv) {
  // A report run lays out and renders pages and builds the catalogue's
  // window without showing it: widgets on the display-less platform.
  const bool reportRun =
      argc > 1 && (qstrcmp(argv[1], "run") == 0 || qstrcmp(argv[1], "run-file") == 0);
  if (reportRun && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  if (reportRun && !qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
    // Qt's own fallback, made quietly rather than with a warning each run.
    const QString runtime =
        QDir::tempPath() + QStringLiteral("/runtime-") + qEnvironmentVariable("USER", "tallyhouse");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
  }
  std::unique_ptr<QCoreApplication> app = reportRun
                                              ? std::make_unique<QApplication>(argc, argv)
                                              : std::make_unique<QCoreApplication>(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  const int status = RunCommand(QCoreApplication::arguments().mid(1), out, err);
  out.flush();
  err.flush();
  return status;
}
