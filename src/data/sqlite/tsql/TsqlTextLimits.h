#pragma once

#include <sqlite3.h>

#include <cstdint>

// How long a text the function library builds may be, checked before the
// text is built.
namespace TsqlTextLimits {

// A varchar(n) or char(n) holds at most 8,000 bytes on SQL Server (one byte a
// character in the suite's code page); REPLICATE, REPLACE, SPACE and STR
// truncate their result there, or fail, as SQL Server does.
constexpr int64_t kShortText = 8000;

// A varchar(max) may reach 2^31-1 bytes on the server. Here every value is
// built whole in the program's memory, and copied several times on its way
// (UTF-16 while built, UTF-8 for SQLite, SQLite's copy, the row that reads
// it): a statement asking for more than 32 MB in one value is a runaway, and
// is refused with an error naming the function before anything is allocated.
constexpr int64_t kLongText = 32 * 1024 * 1024;

// A value of a large type (varchar(max), text): marked so by the functions
// that make one (CAST/CONVERT to varchar(max), REPLICATE of one, ...), or
// longer than a short type can hold.
bool IsLongText(sqlite3_value* v);

// False, with the call's error set, when a result of `bytes` bytes would
// exceed kLongText.
bool FitsLongText(sqlite3_context* ctx, const char* function, int64_t bytes);

}  // namespace TsqlTextLimits
