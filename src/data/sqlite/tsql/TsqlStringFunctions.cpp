#include "data/sqlite/tsql/TsqlFunctionGroups.h"

#include "data/sqlite/tsql/TsqlCollation.h"
#include "data/sqlite/tsql/TsqlTextLimits.h"
#include "data/sqlite/tsql/TsqlValue.h"

#include <QUuid>

#include <algorithm>

#include <cmath>
#include <cstring>

// String functions with T-SQL semantics: positions count from 1, searches
// ignore case (the suite's collation is case-insensitive), any NULL argument
// gives NULL.

namespace {

using namespace TsqlValue;
using TsqlTextLimits::FitsLongText;
using TsqlTextLimits::IsLongText;
using TsqlTextLimits::kShortText;

bool AnyNull(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  for (int i = 0; i < argc; ++i) {
    if (IsNull(argv[i])) {
      sqlite3_result_null(ctx);
      return true;
    }
  }
  return false;
}

// An integer argument (lengths, positions, counts).
bool IntArg(sqlite3_context* ctx, sqlite3_value* v, int64_t& out) {
  if (IsNumber(v)) {
    out = sqlite3_value_type(v) == SQLITE_INTEGER ? sqlite3_value_int64(v)
                                                  : int64_t(std::trunc(sqlite3_value_double(v)));
    return true;
  }
  bool isInteger = false;
  double real = 0;
  if (ParseNumber(Text(v), isInteger, out, real)) {
    if (!isInteger) out = int64_t(std::trunc(real));
    return true;
  }
  Error(ctx,
        QStringLiteral("Conversion failed when converting the varchar value '%1' to data type int.")
            .arg(Text(v)));
  return false;
}

// The text cut to what a short type holds, never between the halves of a
// surrogate pair.
QString ShortText(QString text) {
  if (text.size() <= kShortText) return text;
  qsizetype n = kShortText;
  if (text[n - 1].isHighSurrogate()) --n;
  text.truncate(n);
  return text;
}

QString WithoutTrailingBlanks(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1] == u' ') --n;
  return s.left(n);
}

void Len(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (AnyNull(ctx, argc, argv)) return;
  sqlite3_result_int64(ctx, WithoutTrailingBlanks(Text(argv[0])).size());
}

void DataLength(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (AnyNull(ctx, argc, argv)) return;
  if (sqlite3_value_type(argv[0]) == SQLITE_BLOB)
    return sqlite3_result_int(ctx, sqlite3_value_bytes(argv[0]));
  sqlite3_result_int64(ctx, Text(argv[0]).size());
}

// CHARINDEX(find, in [, start])
void CharIndex(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (AnyNull(ctx, argc, argv)) return;
  const QString find = Text(argv[0]);
  const QString in = Text(argv[1]);
  int64_t start = 1;
  if (argc > 2 && !IntArg(ctx, argv[2], start)) return;
  if (start < 1) start = 1;
  if (find.isEmpty() || start > in.size()) return sqlite3_result_int(ctx, 0);
  sqlite3_result_int64(ctx, in.indexOf(find, start - 1, Qt::CaseInsensitive) + 1);
}

// SUBSTRING(s, start, length): the characters from start to start+length-1
// that lie within the string; start may be below 1.
void Substring(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (AnyNull(ctx, argc, argv)) return;
  int64_t start = 0, length = 0;
  if (!IntArg(ctx, argv[1], start) || !IntArg(ctx, argv[2], length)) return;
  if (length < 0) {
    Error(ctx, QStringLiteral("Invalid length parameter passed to the substring function."));
    return;
  }
  const QString s = Text(argv[0]);
  const int64_t first = std::max<int64_t>(start, 1);
  const int64_t last = std::min<int64_t>(start + length - 1, s.size());
  ResultString(ctx, last < first ? QString() : s.mid(first - 1, last - first + 1));
}

void LeftOrRight(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool left) {
  if (AnyNull(ctx, argc, argv)) return;
  int64_t n = 0;
  if (!IntArg(ctx, argv[1], n)) return;
  if (n < 0) {
    Error(ctx, QStringLiteral("Invalid length parameter passed to the %1 function.")
                   .arg(left ? QStringLiteral("left") : QStringLiteral("right")));
    return;
  }
  const QString s = Text(argv[0]);
  ResultString(ctx, left ? s.left(n) : s.right(n));
}

void Left(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  LeftOrRight(ctx, argc, argv, true);
}
void Right(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  LeftOrRight(ctx, argc, argv, false);
}

void Reverse(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (AnyNull(ctx, argc, argv)) return;
  QString s = Text(argv[0]);
  std::reverse(s.begin(), s.end());
  ResultString(ctx, s);
}

// CHAR(n): the character of code n of the Windows code page (Latin-1 here,
// which agrees on everything the program writes); NULL outside 0..255.
void Char(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (AnyNull(ctx, argc, argv)) return;
  int64_t n = 0;
  if (!IntArg(ctx, argv[0], n)) return;
  if (n < 0 || n > 255) return sqlite3_result_null(ctx);
  ResultString(ctx, QString(QChar(ushort(n))));
}

void Ascii(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (AnyNull(ctx, argc, argv)) return;
  const QString s = Text(argv[0]);
  if (s.isEmpty()) return sqlite3_result_null(ctx);
  sqlite3_result_int(ctx, s[0].unicode());
}

void Upper(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (AnyNull(ctx, argc, argv)) return;
  ResultString(ctx, Text(argv[0]).toUpper());
}

void Lower(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (AnyNull(ctx, argc, argv)) return;
  ResultString(ctx, Text(argv[0]).toLower());
}

// REPLACE(s, find, with): every occurrence, found without regard to case.
// As on SQL Server the result is cut at 8,000 bytes unless s is of a large
// type; the length is counted before the result is built.
void Replace(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (AnyNull(ctx, argc, argv)) return;
  const bool longText = IsLongText(argv[0]);
  const QString s = Text(argv[0]);
  const QString find = Text(argv[1]);
  const QString with = Text(argv[2]);
  if (find.isEmpty()) return ResultString(ctx, s, longText);
  int64_t found = 0;
  for (qsizetype i = s.indexOf(find, 0, Qt::CaseInsensitive); i >= 0;
       i = s.indexOf(find, i + find.size(), Qt::CaseInsensitive))
    ++found;
  if (longText &&
      !FitsLongText(ctx, "REPLACE", sqlite3_value_bytes(argv[0]) + found * with.toUtf8().size()))
    return;
  const int64_t length = s.size() + found * (with.size() - find.size());
  const int64_t keep = longText ? length : std::min(length, kShortText);
  QString out;
  out.reserve(qsizetype(keep));
  qsizetype from = 0;
  for (qsizetype i = s.indexOf(find, 0, Qt::CaseInsensitive); i >= 0 && out.size() < keep;
       i = s.indexOf(find, i + find.size(), Qt::CaseInsensitive)) {
    out += QStringView(s).mid(from, i - from);
    out += QStringView(with).left(qsizetype(keep) - std::min<qsizetype>(out.size(), keep));
    from = i + find.size();
  }
  if (out.size() < keep) out += QStringView(s).mid(from);
  ResultString(ctx, longText ? out : ShortText(out), longText);
}

// REPLICATE(s, n): NULL for a negative n. Of a short type the result is cut
// at 8,000 bytes, as SQL Server does; of a large type it is refused past the
// library's limit, before anything is allocated.
void Replicate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (AnyNull(ctx, argc, argv)) return;
  int64_t n = 0;
  if (!IntArg(ctx, argv[1], n)) return;
  if (n < 0) return sqlite3_result_null(ctx);
  const bool longText = IsLongText(argv[0]);
  const auto* unit = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const int64_t unitBytes = sqlite3_value_bytes(argv[0]);
  if (n == 0 || unitBytes == 0) return ResultString(ctx, QString(), longText);
  if (!longText) {
    const QString text = QString::fromUtf8(unit, qsizetype(unitBytes));
    const int64_t copies = std::min<int64_t>(n, kShortText / text.size() + 1);
    return ResultString(ctx, ShortText(text.repeated(qsizetype(copies))));
  }
  int64_t bytes = 0;
  if (__builtin_mul_overflow(unitBytes, n, &bytes)) bytes = INT64_MAX;
  if (!FitsLongText(ctx, "REPLICATE", bytes)) return;
  auto* out = static_cast<char*>(sqlite3_malloc64(sqlite3_uint64(bytes) + 1));
  if (!out) return sqlite3_result_error_nomem(ctx);
  for (int64_t i = 0; i < n; ++i) std::memcpy(out + i * unitBytes, unit, size_t(unitBytes));
  sqlite3_result_text64(ctx, out, sqlite3_uint64(bytes), sqlite3_free, SQLITE_UTF8);
  sqlite3_result_subtype(ctx, kLongTextSubtype);
}

// SPACE(n): NULL for a negative n; at most 8,000 blanks, as on SQL Server.
void Space(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (AnyNull(ctx, argc, argv)) return;
  int64_t n = 0;
  if (!IntArg(ctx, argv[0], n)) return;
  if (n < 0) return sqlite3_result_null(ctx);
  ResultString(ctx, QString(qsizetype(std::min(n, kShortText)), u' '));
}

// STR(number [, length [, decimals]]): right-aligned, '*' when it does not
// fit. As SQL Server: NULL for a length outside 1..8000 or negative
// decimals, at most 16 decimals.
void Str(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (AnyNull(ctx, argc, argv)) return;
  int64_t length = 10, decimals = 0;
  if (argc > 1 && !IntArg(ctx, argv[1], length)) return;
  if (argc > 2 && !IntArg(ctx, argv[2], decimals)) return;
  if (length < 1 || length > kShortText || decimals < 0) return sqlite3_result_null(ctx);
  decimals = std::min<int64_t>(decimals, 16);
  bool isInteger = false;
  int64_t integer = 0;
  double value = sqlite3_value_double(argv[0]);
  if (!IsNumber(argv[0]) && !ParseNumber(Text(argv[0]), isInteger, integer, value)) {
    Error(ctx, QStringLiteral("Error converting data type varchar to float."));
    return;
  }
  QString text = QString::number(value, 'f', int(decimals));
  if (text.size() > length && decimals > 0)
    text =
        QString::number(value, 'f', int(std::max<int64_t>(0, decimals - (text.size() - length))));
  if (text.size() > length) text = QString(qsizetype(length), u'*');
  ResultString(ctx, text.rightJustified(qsizetype(length), u' '));
}

void IsNumeric(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (IsNumber(argv[0])) return sqlite3_result_int(ctx, 1);
  bool isInteger = false;
  int64_t integer = 0;
  double real = 0;
  sqlite3_result_int(ctx, sqlite3_value_type(argv[0]) == SQLITE_TEXT &&
                                  ParseNumber(Text(argv[0]), isInteger, integer, real)
                              ? 1
                              : 0);
}

// NULLIF(a, b): NULL when a equals b as T-SQL compares them (text without
// regard to case and trailing blanks), else a.
void NullIf(sqlite3_context* ctx, int, sqlite3_value** argv) {
  sqlite3_value* a = argv[0];
  sqlite3_value* b = argv[1];
  bool equal = false;
  if (!IsNull(a) && !IsNull(b)) {
    if (IsNumber(a) && IsNumber(b)) {
      equal = sqlite3_value_double(a) == sqlite3_value_double(b);
    } else if (IsNumber(a) || IsNumber(b)) {
      bool isInteger = false;
      int64_t integer = 0;
      double real = 0;
      sqlite3_value* text = IsNumber(a) ? b : a;
      sqlite3_value* number = IsNumber(a) ? a : b;
      equal =
          ParseNumber(Text(text), isInteger, integer, real) && real == sqlite3_value_double(number);
    } else {
      const auto* ta = reinterpret_cast<const char*>(sqlite3_value_text(a));
      const int na = sqlite3_value_bytes(a);
      const auto* tb = reinterpret_cast<const char*>(sqlite3_value_text(b));
      equal = TsqlCompareText(ta, na, tb, sqlite3_value_bytes(b)) == 0;
    }
  }
  if (equal)
    sqlite3_result_null(ctx);
  else
    sqlite3_result_value(ctx, a);
}

void NewId(sqlite3_context* ctx, int, sqlite3_value**) {
  ResultString(ctx, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
}

}  // namespace

void RegisterTsqlStringFunctions(sqlite3* db) {
  Register(db, "ts_len", 1, Len);
  Register(db, "ts_datalength", 1, DataLength);
  Register(db, "ts_charindex", 2, CharIndex);
  Register(db, "ts_charindex", 3, CharIndex);
  Register(db, "ts_substring", 3, Substring, true, kResultSubtype);
  Register(db, "ts_left", 2, Left, true, kResultSubtype);
  Register(db, "ts_right", 2, Right, true, kResultSubtype);
  Register(db, "ts_reverse", 1, Reverse, true, kResultSubtype);
  Register(db, "ts_char", 1, Char, true, kResultSubtype);
  Register(db, "ts_ascii", 1, Ascii);
  Register(db, "ts_upper", 1, Upper, true, kResultSubtype);
  Register(db, "ts_lower", 1, Lower, true, kResultSubtype);
  Register(db, "ts_replace", 3, Replace, true, kResultSubtype);
  Register(db, "ts_replicate", 2, Replicate, true, kResultSubtype);
  Register(db, "ts_space", 1, Space, true, kResultSubtype);
  Register(db, "ts_str", 1, Str, true, kResultSubtype);
  Register(db, "ts_str", 2, Str, true, kResultSubtype);
  Register(db, "ts_str", 3, Str, true, kResultSubtype);
  Register(db, "ts_isnumeric", 1, IsNumeric);
  Register(db, "ts_nullif", 2, NullIf, true, SQLITE_SUBTYPE | kResultSubtype);
  Register(db, "ts_newid", 0, NewId, false, kResultSubtype);
}
