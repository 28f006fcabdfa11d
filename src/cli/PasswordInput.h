#pragma once

#include <QString>

#include <cstdio>

// The password of a command-line login: TALLYHOUSE_PASSWORD when set, else
// one line of standard input, so it never shows in the process list. At a
// terminal the line is asked for with "Password: " on standard error and
// read without echo; from a pipe or file it is read as it comes.
QString ReadLoginPassword();

// One line of `in` (without its line break). When `in` is a terminal,
// `prompt` is written to `promptOut` first and the terminal's echo is off
// while the line is typed, also if the program is interrupted meanwhile.
QString ReadPasswordLine(std::FILE* in, std::FILE* promptOut, const char* prompt);
