#include "data/sqlite/tsql/TsqlFunctions.h"

#include "data/sqlite/tsql/TsqlCollation.h"
#include "data/sqlite/tsql/TsqlFunctionGroups.h"

void RegisterTsqlLibrary(sqlite3* db) {
  RegisterTsqlCollation(db);
  RegisterTsqlArithmetic(db);
  RegisterTsqlLike(db);
  RegisterTsqlDateFunctions(db);
  RegisterTsqlConversions(db);
  RegisterTsqlStringFunctions(db);
  RegisterTsqlMathFunctions(db);
  RegisterTsqlSchemaFunctions(db);
}
