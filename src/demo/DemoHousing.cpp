#include "demo/DemoHousing.h"

#include "core/Exception.h"

#include <sqlite3.h>

#include <QString>

namespace {

// The last active booking of dorm C of MAIN (by number, so the demo stays
// the same from run to run).
const char* const kPaddedPod =
    "UPDATE JAILBOOK SET POD = '  ' || POD || ' ' WHERE BOOKNO = (SELECT MAX(BOOKNO) FROM "
    "JAILBOOK WHERE FACICODE = 'MAIN' AND POD = 'C');";

}  // namespace

void WriteDemoHousingCases(sqlite3* db) {
  char* error = nullptr;
  if (sqlite3_exec(db, kPaddedPod, nullptr, nullptr, &error) != SQLITE_OK) {
    const QString message = QString::fromUtf8(error ? error : "unknown error");
    sqlite3_free(error);
    throw Exception(QStringLiteral("Demo housing cases: ") + message);
  }
}
