#include "data/sqlite/tsql/TsqlGroupedSubquery.h"

#include <QSet>
#include <QString>

namespace {

using TKey = TTsqlGroupedSubquery::TKey;

const TTsqlExpr& Unparen(const TTsqlExpr& e) {
  const TTsqlExpr* u = &e;
  while (u->Kind == TTsqlExprKind::Paren) u = u->Args[0].get();
  return *u;
}

bool IsAggregate(const TTsqlExpr& e, bool& count) {
  if (e.Kind != TTsqlExprKind::Function || e.Qualified) return false;
  const QString name = e.Text.toUpper();
  count = name == QLatin1String("COUNT") || name == QLatin1String("COUNT_BIG");
  if (count) return e.Star ? e.Args.empty() : e.Args.size() == 1;
  return !e.Star && e.Args.size() == 1 &&
         (name == QLatin1String("SUM") || name == QLatin1String("MIN") ||
          name == QLatin1String("MAX") || name == QLatin1String("AVG"));
}

// The names the subquery's tables go by (alias, else table name) and the
// conditions of its joins; false for sources with a scope of their own
// (derived tables, table functions, APPLY).
bool CollectTables(const TTsqlSource& s, QSet<QString>& names,
                   std::vector<const TTsqlExpr*>& conditions) {
  switch (s.Kind) {
    case TTsqlSourceKind::Table:
      names.insert((s.Alias.isEmpty() ? s.Name : s.Alias).toLower());
      return true;
    case TTsqlSourceKind::Join:
      if (s.JoinKind == TTsqlJoinKind::OuterApply || s.JoinKind == TTsqlJoinKind::CrossApply)
        return false;
      if (s.On) conditions.push_back(s.On.get());
      return CollectTables(*s.Left, names, conditions) &&
             CollectTables(*s.Right, names, conditions);
    case TTsqlSourceKind::Derived:
    case TTsqlSourceKind::Function:
      return false;
  }
  return false;
}

bool IsOuterColumn(const TTsqlExpr& e, const QSet<QString>& inner) {
  return (e.Kind == TTsqlExprKind::Column && e.Names.size() == 2 &&
          !inner.contains(e.Names.first().toLower())) ||
         (e.Kind == TTsqlExprKind::Star && !e.Names.isEmpty() &&
          !inner.contains(e.Names.first().toLower()));
}

enum class TReach { Inner, Outer, Unsuitable };

// What an expression of the subquery reads: only its own tables, also the
// outer query, or a subquery of its own (whose scopes are not followed).
TReach Reach(const TTsqlExpr& e, const QSet<QString>& inner) {
  if (e.Query) return TReach::Unsuitable;
  TReach reach = IsOuterColumn(e, inner) ? TReach::Outer : TReach::Inner;
  for (const TTsqlExprPtr& a : e.Args) {
    const TReach r = Reach(*a, inner);
    if (r == TReach::Unsuitable) return r;
    if (r == TReach::Outer) reach = r;
  }
  return reach;
}

void Conjuncts(const TTsqlExpr& e, std::vector<const TTsqlExpr*>& out) {
  const TTsqlExpr& u = Unparen(e);
  if (u.Kind == TTsqlExprKind::Binary && u.Text == QLatin1String("AND")) {
    Conjuncts(*u.Args[0], out);
    Conjuncts(*u.Args[1], out);
  } else {
    out.push_back(&e);
  }
}

// inner.column = outer.column, either way round.
bool AsKey(const TTsqlExpr& conjunct, const QSet<QString>& inner, TKey& key) {
  const TTsqlExpr& c = Unparen(conjunct);
  if (c.Kind != TTsqlExprKind::Binary || c.Text != QLatin1String("=")) return false;
  const TTsqlExpr& a = Unparen(*c.Args[0]);
  const TTsqlExpr& b = Unparen(*c.Args[1]);
  if (a.Kind != TTsqlExprKind::Column || b.Kind != TTsqlExprKind::Column) return false;
  const bool outerA = IsOuterColumn(a, inner);
  if (outerA == IsOuterColumn(b, inner)) return false;
  key.Inner = outerA ? &b : &a;
  key.Outer = outerA ? &a : &b;
  return true;
}

bool Analyse(const TTsqlQuery& q, TTsqlGroupedSubquery& g) {
  if (!q.With.empty() || !q.Core || !q.OrderBy.empty()) return false;
  const TTsqlSelectCore& core = *q.Core;
  if (core.Distinct || core.Top || !core.Into.isEmpty() || !core.GroupBy.empty() || core.Having ||
      core.Items.size() != 1 || !core.From || !core.Where)
    return false;
  const TTsqlExpr& aggregate = Unparen(*core.Items[0].Expr);
  if (!IsAggregate(aggregate, g.Count)) return false;

  QSet<QString> inner;
  std::vector<const TTsqlExpr*> conditions;
  if (!CollectTables(*core.From, inner, conditions)) return false;
  for (const TTsqlExpr* on : conditions)
    if (Reach(*on, inner) != TReach::Inner) return false;
  if (Reach(aggregate, inner) != TReach::Inner) return false;

  std::vector<const TTsqlExpr*> conjuncts;
  Conjuncts(*core.Where, conjuncts);
  for (const TTsqlExpr* c : conjuncts) {
    TKey key;
    if (AsKey(*c, inner, key)) {
      g.Keys.push_back(key);
    } else if (Reach(*c, inner) == TReach::Inner) {
      g.Filters.push_back(c);
    } else {
      return false;
    }
  }
  if (g.Keys.empty()) return false;
  g.Inner = &core;
  g.Aggregate = &aggregate;
  return true;
}

}  // namespace

std::vector<TTsqlGroupedSubquery> FindGroupedSubqueries(const TTsqlSelectCore& core) {
  std::vector<TTsqlGroupedSubquery> found;
  if (!core.From || !core.GroupBy.empty() || core.Having) return found;
  for (const TTsqlSelectItem& item : core.Items) {
    const TTsqlExpr& u = Unparen(*item.Expr);
    if (u.Kind == TTsqlExprKind::Star && u.Names.isEmpty()) return found;
  }
  for (size_t i = 0; i < core.Items.size(); ++i) {
    const TTsqlExpr& u = Unparen(*core.Items[i].Expr);
    if (u.Kind != TTsqlExprKind::Subquery) continue;
    TTsqlGroupedSubquery g;
    if (!Analyse(*u.Query, g)) continue;
    g.Item = i;
    found.push_back(std::move(g));
  }
  return found;
}
