#include "data/sqlite/tsql/TsqlTextLimits.h"

#include "data/sqlite/tsql/TsqlValue.h"

#include <QString>

namespace TsqlTextLimits {

bool IsLongText(sqlite3_value* v) {
  return sqlite3_value_subtype(v) == TsqlValue::kLongTextSubtype ||
         sqlite3_value_bytes(v) > kShortText;
}

bool FitsLongText(sqlite3_context* ctx, const char* function, int64_t bytes) {
  if (bytes <= kLongText) return true;
  TsqlValue::Error(ctx, QStringLiteral("The result of %1 would be %2 bytes long; the embedded "
                                       "database builds no text value over %3 bytes.")
                            .arg(QLatin1String(function))
                            .arg(bytes)
                            .arg(kLongText));
  return false;
}

}  // namespace TsqlTextLimits
