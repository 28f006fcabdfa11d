#include "data/sqlite/EmbeddedDatabaseSupport.h"

#include "data/sqlite/SqliteTempdb.h"
#include "data/sqlite/server/ServerLoginRoutines.h"
#include "data/sqlite/server/ServerSuiteRoutines.h"

void InstallEmbeddedDatabaseSupport() {
  InstallSqliteTempdb();
  RegisterEmbeddedLoginRoutines();
  RegisterEmbeddedSuiteRoutines();
}
