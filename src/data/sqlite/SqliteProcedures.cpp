#include "data/sqlite/SqliteProcedures.h"

#include "core/Exception.h"
#include "data/driver/SqlLexer.h"

#include <QHash>

#include <mutex>

namespace {

struct TRegistered {
  TSqliteProcedure Procedure;
  QStringList Parameters;  // in declared order; empty when not declared
};

struct TRegistry {
  std::mutex Mutex;
  QHash<QString, TRegistered> Procedures;
};

TRegistry& Registry() {
  static TRegistry registry;
  return registry;
}

QString Key(const QString& name) {
  const QString object = SqlObjectName(name);
  return (object.isEmpty() ? name.trimmed() : object).toUpper();
}

}  // namespace

const QVariant& TSqliteProcedureContext::Arg(const QString& name) const {
  if (const TDbParam* p = FindDbParam(Args, name)) return p->Value;
  throw EDatabaseError(QStringLiteral("Procedure or function '%1' expects parameter '%2', "
                                      "which was not supplied.")
                           .arg(ProcedureName, name));
}

const QVariant& TSqliteProcedureContext::Arg(size_t index) const {
  if (index < Args.size()) return Args[index].Value;
  throw EDatabaseError(QStringLiteral("Procedure or function '%1' expects at least %2 "
                                      "arguments, but %3 were supplied.")
                           .arg(ProcedureName)
                           .arg(index + 1)
                           .arg(Args.size()));
}

void TSqliteProcedureContext::SetOutput(const QString& name, const QVariant& value) {
  TDbParam* p = FindDbParam(Args, name);
  if (!p)
    throw EDatabaseError(QStringLiteral("Procedure or function '%1' expects parameter '%2', "
                                        "which was not supplied.")
                             .arg(ProcedureName, name));
  p->Value = value;
}

void RegisterSqliteProcedure(const QString& name, const QStringList& parameters,
                             TSqliteProcedure procedure) {
  std::lock_guard lock(Registry().Mutex);
  Registry().Procedures.insert(Key(name), TRegistered{std::move(procedure), parameters});
}

void RegisterSqliteProcedure(const QString& name, TSqliteProcedure procedure) {
  RegisterSqliteProcedure(name, QStringList(), std::move(procedure));
}

TSqliteProcedure FindSqliteProcedure(const QString& name) {
  std::lock_guard lock(Registry().Mutex);
  return Registry().Procedures.value(Key(name)).Procedure;
}

void MatchSqliteProcedureArgs(const QString& name, std::vector<TDbParam>& args) {
  QStringList declared;
  {
    std::lock_guard lock(Registry().Mutex);
    declared = Registry().Procedures.value(Key(name)).Parameters;
  }
  if (declared.isEmpty()) return;
  QString procedure = SqlObjectName(name);
  if (procedure.isEmpty()) procedure = name.trimmed();
  auto bare = [](QString n) {
    if (n.startsWith(u':') || n.startsWith(u'@')) n.remove(0, 1);
    return n;
  };
  std::vector<qsizetype> slot(args.size(), -1);
  std::vector<bool> taken(size_t(declared.size()), false);
  auto take = [&](size_t arg, qsizetype parameter) {
    if (taken[size_t(parameter)])
      throw EDatabaseError(
          QStringLiteral("Procedure or function '%1': parameter '%2' was supplied more than once.")
              .arg(procedure, declared[parameter]));
    taken[size_t(parameter)] = true;
    slot[arg] = parameter;
  };
  // By name first, then the rest by position.
  for (size_t i = 0; i < args.size(); ++i) {
    const QString n = bare(args[i].Name);
    for (qsizetype d = 0; d < declared.size() && !n.isEmpty(); ++d)
      if (declared[d].compare(n, Qt::CaseInsensitive) == 0) take(i, d);
  }
  for (size_t i = 0; i < args.size(); ++i) {
    if (slot[i] >= 0) continue;
    if (qsizetype(i) >= declared.size())
      throw EDatabaseError(
          QStringLiteral("Procedure or function %1 has too many arguments specified.")
              .arg(procedure));
    take(i, qsizetype(i));
  }
  for (size_t i = 0; i < args.size(); ++i) args[i].Name = declared[slot[i]];
}
