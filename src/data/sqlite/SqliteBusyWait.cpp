#include "data/sqlite/SqliteBusyWait.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>

namespace {

using std::chrono::milliseconds;
using TClock = std::chrono::steady_clock;

// The budget of the command in progress; a limit below zero means none.
std::atomic<std::int64_t> gBudgetLimitMs{-1};
std::atomic<std::int64_t> gBudgetUsedMs{0};
std::atomic<bool> gBudgetSpent{false};

// Short naps first, as SQLite's own busy timeout takes them, so a lock held
// for a moment costs a moment.
std::int64_t NapMs(int count) {
  static constexpr std::int64_t kNaps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
  constexpr int kCount = int(std::size(kNaps));
  return kNaps[std::min(count, kCount - 1)];
}

// One wait per thread at a time: a statement waits on the thread that runs it.
thread_local std::int64_t tWaitedMs = 0;

int WaitForLock(void* timeout, int count) {
  if (count == 0) tWaitedMs = 0;
  std::int64_t allowed = std::int64_t(reinterpret_cast<std::intptr_t>(timeout)) - tWaitedMs;
  const std::int64_t limit = gBudgetLimitMs.load();
  const bool budgeted = limit >= 0;
  if (budgeted) {
    const std::int64_t left = limit - gBudgetUsedMs.load();
    if (left <= 0) gBudgetSpent = true;
    allowed = std::min(allowed, left);
  }
  if (allowed <= 0) return 0;
  const TClock::time_point start = TClock::now();
  std::this_thread::sleep_for(milliseconds(std::min(NapMs(count), allowed)));
  const std::int64_t slept =
      std::chrono::duration_cast<milliseconds>(TClock::now() - start).count();
  tWaitedMs += slept;
  if (budgeted) gBudgetUsedMs += slept;
  return 1;
}

}  // namespace

EDatabaseBusyError::EDatabaseBusyError() : EDatabaseError(Text()) {}

QString EDatabaseBusyError::Text() {
  return QStringLiteral("The database is busy: another program is writing to it. Try again.");
}

void InstallSqliteBusyWait(sqlite3* db, int timeoutMs) {
  sqlite3_busy_handler(db, &WaitForLock,
                       reinterpret_cast<void*>(std::intptr_t(std::max(timeoutMs, 0))));
}

TSqliteBusyBudget::TSqliteBusyBudget(milliseconds limit) {
  gBudgetUsedMs = 0;
  gBudgetSpent = false;
  gBudgetLimitMs = std::max<std::int64_t>(limit.count(), 0);
}

TSqliteBusyBudget::~TSqliteBusyBudget() {
  gBudgetLimitMs = -1;
}

bool TSqliteBusyBudget::Spent() {
  return gBudgetSpent.load();
}
