#pragma once

#include "data/sqlite/tsql/TsqlAst.h"

#include <vector>

// A scalar subquery of a select list that aggregates the rows of its own
// tables matching the outer row on equal columns, such as the rosters'
//   (SELECT COUNT(BOOKNO) FROM JBHISTO WHERE NAMERELEAS = 1 AND
//    FACICODE = J.FACICODE) AS InmCount
// SQLite runs it again for every outer row, which is quadratic in the rows
// of a facility. The emitter can instead join the subquery's rows grouped
// by the correlated columns once (TsqlEmitter.cpp): a LEFT JOIN of
//   (SELECT FACICODE AS ts_k1, COUNT(BOOKNO) AS ts_v FROM JBHISTO
//    WHERE NAMERELEAS = 1 GROUP BY FACICODE) AS ts_grp1
//   ON ts_grp1.ts_k1 = J.FACICODE
// with COALESCE(ts_grp1.ts_v, 0) for a COUNT without matching rows. Each
// outer row meets at most one group: the groups are formed with the inner
// column's collation and affinity, and the join compares the key on the
// left, so under the same ones; a NULL key matches no group, as it matched
// no row.
struct TTsqlGroupedSubquery {
  struct TKey {
    const TTsqlExpr* Inner = nullptr;  // a column of the subquery's tables
    const TTsqlExpr* Outer = nullptr;  // a qualified column of the outer query
  };

  size_t Item = 0;                         // in the outer select list
  const TTsqlSelectCore* Inner = nullptr;  // the subquery's SELECT
  const TTsqlExpr* Aggregate = nullptr;    // its only item: COUNT, SUM, MIN, MAX, AVG
  bool Count = false;                      // COUNT: 0, not NULL, where no row matches
  std::vector<TKey> Keys;                  // the correlations, in the order written
  std::vector<const TTsqlExpr*> Filters;   // the rest of its WHERE, all inner
};

// The items of `core` that can be evaluated that way. The core must be one
// no other query encloses (then the grouped table, which sees no outer
// columns, resolves every name inside its own tables, or fails to prepare:
// an unqualified name of the subquery that belonged to the outer query makes
// the grouped form fail, never mean something else). Cores with GROUP BY,
// HAVING or "SELECT *" are left alone.
std::vector<TTsqlGroupedSubquery> FindGroupedSubqueries(const TTsqlSelectCore& core);
