#pragma once

#include <QStringList>

class QTextStream;

// tallyhouse check-file FILE: reads and checks a site report file without a
// database. Exit status 0, or 2 with the message naming file, line and
// element.
int CheckFileCommand(const QStringList& args, QTextStream& out, QTextStream& err);

// tallyhouse run-file FILE [--param NAME=VALUE]... (login as for run) --out
// FILE: runs a site report file headless, after the same login and facility
// choice as `tallyhouse run`. Exit statuses as for run.
int RunFileCommand(const QStringList& args, QTextStream& out, QTextStream& err);

QString RunFileUsage();
