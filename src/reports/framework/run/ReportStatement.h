#pragma once

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

// A report's statement as the program sends it: the documented T-SQL text
// and the values of its named parameters. Statement functions return one;
// the run puts it on a query, so a statement can be read and tested without
// a database.
struct TStatement {
  QString Sql;
  // Bound by the value's type: text as string, QDateTime as date-time,
  // whole numbers, doubles and booleans as such; a null QVariant of a type
  // binds null of that type.
  std::vector<std::pair<QString, QVariant>> Params{};
  // Values of the "&NAME" macros the text names, put in as plain text when
  // the statement runs (the suite's design texts that are filled in so).
  std::vector<std::pair<QString, QString>> Macros{};

  TStatement& Bind(const QString& name, const QVariant& value) {
    Params.emplace_back(name, value);
    return *this;
  }
  TStatement& Macro(const QString& name, const QString& value) {
    Macros.emplace_back(name, value);
    return *this;
  }
  // The value bound to `name` (names compare without regard to case, as the
  // server does); an invalid QVariant when it is not bound.
  QVariant Param(const QString& name) const;
};
