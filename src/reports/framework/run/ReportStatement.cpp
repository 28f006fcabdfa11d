#include "reports/framework/run/ReportStatement.h"

QVariant TStatement::Param(const QString& name) const {
  for (const auto& [bound, value] : Params)
    if (bound.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}
