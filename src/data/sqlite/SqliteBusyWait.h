#pragma once

#include "core/Exception.h"

#include <QString>

#include <chrono>

struct sqlite3;

// Another program holds the lock the statement needs, and waiting for it
// ran out of time.
class EDatabaseBusyError : public EDatabaseError {
 public:
  EDatabaseBusyError();
  static QString Text();
};

// Makes the connection wait up to `timeoutMs` for another program's lock on
// each statement, and while a TSqliteBusyBudget lives, no longer than what is
// left of the budget.
void InstallSqliteBusyWait(sqlite3* db, int timeoutMs);

// The longest one command waits in total, over all its connections and
// statements, for other programs' locks on the database. Without it every
// statement waits up to its connection's timeout, so a run whose database
// stays locked waits that long again for each of its statements.
class TSqliteBusyBudget {
 public:
  static constexpr std::chrono::milliseconds DefaultLimit{10000};

  explicit TSqliteBusyBudget(std::chrono::milliseconds limit = DefaultLimit);
  ~TSqliteBusyBudget();
  TSqliteBusyBudget(const TSqliteBusyBudget&) = delete;
  TSqliteBusyBudget& operator=(const TSqliteBusyBudget&) = delete;

  // True once a wait was cut short because the budget was spent.
  static bool Spent();
};
