#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The state and federal submission files are single-byte "ANSI" text
// (Windows code page 1252) whose fields sit at fixed positions, so each
// character must be one byte whatever the name holds.
namespace AnsiFixedText {

// The text in code page 1252; a character that page lacks becomes "?".
QByteArray ToWindows1252(const QString& text);

// The text cut to `length` characters or padded on the right with blanks.
QString Field(const QString& text, int length);

// A record line of (text, length) fields.
QString Line(const std::vector<std::pair<QString, int>>& fields);

// Lines separated by CR LF, none after the last, in code page 1252.
QByteArray LinesWithoutTrailingBreak(const QStringList& lines);

// "mmddyyyy", "yyyymmdd"; blanks ("" before padding) for no date.
QString Mmddyyyy(const QDate& date);
QString Yyyymmdd(const QDate& date);

}  // namespace AnsiFixedText
