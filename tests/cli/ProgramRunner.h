#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct TRun {
  int ExitCode = -1;
  QString Out;
  QString Err;
};

// The environment of the built program as a user runs it from a shell
// without a display, with the extra variables.
inline QProcessEnvironment ProgramEnvironment(
    const QList<QPair<QString, QString>>& environment = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  env.remove("QT_QPA_PLATFORM");
  env.remove("TALLYHOUSE_PASSWORD");
  env.remove("TALLYHOUSE_BUSY_WAIT_MS");
  for (const auto& [name, value] : environment) env.insert(name, value);
  return env;
}

// The program at `programFile` (its configuration is found from its own
// folder) in that environment, standard input as given.
inline TRun RunProgramAt(const QString& programFile, const QStringList& args,
                         const QList<QPair<QString, QString>>& environment = {},
                         const QByteArray& input = {}) {
  QProcess program;
  program.setProcessEnvironment(ProgramEnvironment(environment));
  program.start(programFile, args);
  if (!input.isNull()) program.write(input);
  program.closeWriteChannel();
  if (!program.waitForFinished(120000)) return {};
  TRun run;
  run.ExitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  run.Out = QString::fromUtf8(program.readAllStandardOutput());
  run.Err = QString::fromUtf8(program.readAllStandardError());
  return run;
}

// The built program.
inline TRun RunProgram(const QStringList& args,
                       const QList<QPair<QString, QString>>& environment = {},
                       const QByteArray& input = {}) {
  return RunProgramAt(TH_PROGRAM_PATH, args, environment, input);
}
