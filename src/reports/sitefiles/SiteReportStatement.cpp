#include "reports/sitefiles/SiteReportStatement.h"

#include "core/RegionalFormats.h"
#include "reports/sitefiles/SiteReportError.h"

#include <QDateTime>
#include <QSet>

namespace {

// Words no read needs: writes, schema changes, calls, transactions and
// the backend's own commands. SELECT ... INTO writes a table, so INTO is
// one of them.
const QSet<QString>& WritingWords() {
  static const QSet<QString> words = {
      QStringLiteral("INSERT"),    QStringLiteral("UPDATE"),
      QStringLiteral("DELETE"),    QStringLiteral("DROP"),
      QStringLiteral("ALTER"),     QStringLiteral("CREATE"),
      QStringLiteral("TRUNCATE"),  QStringLiteral("MERGE"),
      QStringLiteral("EXEC"),      QStringLiteral("EXECUTE"),
      QStringLiteral("INTO"),      QStringLiteral("GRANT"),
      QStringLiteral("REVOKE"),    QStringLiteral("DENY"),
      QStringLiteral("ATTACH"),    QStringLiteral("DETACH"),
      QStringLiteral("PRAGMA"),    QStringLiteral("VACUUM"),
      QStringLiteral("REINDEX"),   QStringLiteral("BACKUP"),
      QStringLiteral("RESTORE"),   QStringLiteral("DBCC"),
      QStringLiteral("SHUTDOWN"),  QStringLiteral("KILL"),
      QStringLiteral("BULK"),      QStringLiteral("OPENROWSET"),
      QStringLiteral("OPENQUERY"), QStringLiteral("OPENDATASOURCE"),
      QStringLiteral("DECLARE"),   QStringLiteral("SET"),
      QStringLiteral("USE"),       QStringLiteral("BEGIN"),
      QStringLiteral("COMMIT"),    QStringLiteral("ROLLBACK"),
      QStringLiteral("SAVE"),      QStringLiteral("WAITFOR"),
      QStringLiteral("REPLACE"),   QStringLiteral("UPSERT"),
  };
  return words;
}

bool IsWordChar(QChar c) {
  return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('@') ||
         c == QLatin1Char('#') || c == QLatin1Char('$');
}

// Walks the text outside strings, quoted names and comments; `onWord` gets
// each bare word with the character before it, `onSemicolon` the position
// after each ";". A walk the callback stops returns early.
struct TToken {
  QString Word;
  QChar Before;
  qsizetype End = 0;
};

template <typename F>
void Scan(const QString& sql, F onToken) {
  const qsizetype n = sql.size();
  qsizetype i = 0;
  QChar before;
  while (i < n) {
    const QChar c = sql[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[')) {
      const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
      ++i;
      while (i < n) {
        if (sql[i] == close) {
          if (i + 1 < n && sql[i + 1] == close) {
            i += 2;
            continue;
          }
          break;
        }
        ++i;
      }
      ++i;
      before = close;
      continue;
    }
    if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
      while (i < n && sql[i] != QLatin1Char('\n')) ++i;
      continue;
    }
    if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
      const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
      i = end < 0 ? n : end + 2;
      continue;
    }
    if (IsWordChar(c)) {
      const qsizetype start = i;
      while (i < n && IsWordChar(sql[i])) ++i;
      if (!onToken(TToken{sql.mid(start, i - start), before, i})) return;
      before = sql[i - 1];
      continue;
    }
    if (!c.isSpace()) {
      if (!onToken(TToken{QString(c), before, i + 1})) return;
      before = c;
    }
    ++i;
  }
}

QString TypeName(TSiteParamType type) {
  switch (type) {
    case TSiteParamType::Text:
      return QStringLiteral("text");
    case TSiteParamType::Integer:
      return QStringLiteral("integer");
    case TSiteParamType::Decimal:
      return QStringLiteral("decimal");
    case TSiteParamType::Date:
      return QStringLiteral("date");
    case TSiteParamType::DateTime:
      return QStringLiteral("datetime");
    case TSiteParamType::Boolean:
      return QStringLiteral("boolean");
  }
  return {};
}

}  // namespace

namespace SiteReportStatement {

QString WritingWord(const QString& sql) {
  QString found;
  bool first = true;
  bool ended = false;
  Scan(sql, [&](const TToken& token) {
    if (ended) {
      found = QStringLiteral("a second statement after \";\"");
      return false;
    }
    if (token.Word == QLatin1String(";")) {
      ended = true;
      return true;
    }
    const QString upper = token.Word.toUpper();
    if (first) {
      first = false;
      if (upper != QLatin1String("SELECT") && upper != QLatin1String("WITH")) {
        found = token.Word;
        return false;
      }
    }
    // A parameter marker's name is not a word of the statement.
    if (token.Before == QLatin1Char(':') || token.Before == QLatin1Char('.')) return true;
    if (WritingWords().contains(upper)) {
      found = token.Word;
      return false;
    }
    return true;
  });
  if (found.isEmpty() && first) found = QStringLiteral("nothing");
  return found;
}

QStringList ParameterNames(const QString& sql) {
  QStringList names;
  bool colon = false;
  Scan(sql, [&](const TToken& token) {
    if (colon && token.Before == QLatin1Char(':') && IsWordChar(token.Word[0])) {
      bool seen = false;
      for (const QString& name : names)
        seen = seen || name.compare(token.Word, Qt::CaseInsensitive) == 0;
      if (!seen) names << token.Word;
    }
    colon = token.Word == QLatin1String(":");
    return true;
  });
  return names;
}

void Check(const TSiteReportFile& report) {
  const QString word = WritingWord(report.Sql);
  if (!word.isEmpty())
    throw ESiteReportError(SiteReportMessage(
        report.FileName, report.SqlLine, QStringLiteral("statement"),
        QStringLiteral("a report file only reads: the statement must be a single SELECT, "
                       "and \"") +
            word + QStringLiteral("\" is not allowed")));
  for (const QString& name : ParameterNames(report.Sql))
    if (!report.FindParameter(name))
      throw ESiteReportError(
          SiteReportMessage(report.FileName, report.SqlLine, QStringLiteral("statement"),
                            QStringLiteral("unknown parameter \":") + name +
                                QStringLiteral("\" (declare it in <parameters>)")));
}

bool ParseValue(TSiteParamType type, const QString& text, QVariant& value) {
  const QString trimmed = text.trimmed();
  bool ok = false;
  switch (type) {
    case TSiteParamType::Text:
      value = text;
      return true;
    case TSiteParamType::Integer: {
      const qlonglong number = trimmed.toLongLong(&ok);
      if (ok) value = number;
      return ok;
    }
    case TSiteParamType::Decimal: {
      const double number = trimmed.toDouble(&ok);
      if (ok) value = number;
      return ok;
    }
    case TSiteParamType::Boolean: {
      const QString lower = trimmed.toLower();
      if (lower == QLatin1String("true") || lower == QLatin1String("1") ||
          lower == QLatin1String("yes")) {
        value = true;
        return true;
      }
      if (lower == QLatin1String("false") || lower == QLatin1String("0") ||
          lower == QLatin1String("no")) {
        value = false;
        return true;
      }
      return false;
    }
    case TSiteParamType::Date:
    case TSiteParamType::DateTime: {
      QDateTime moment;
      for (const char* pattern :
           {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss"}) {
        moment = QDateTime::fromString(trimmed, QLatin1String(pattern));
        if (moment.isValid()) break;
      }
      if (!moment.isValid() && !TryStrToDateTime(trimmed, moment)) return false;
      if (type == TSiteParamType::Date) moment.setTime(QTime(0, 0));
      value = moment;
      return true;
    }
  }
  return false;
}

TStatement Build(const TSiteReportFile& report, const QMap<QString, QString>& values) {
  const auto fail = [&](int line, const QString& text) {
    throw ESiteReportError(
        SiteReportMessage(report.FileName, line, QStringLiteral("parameter"), text));
  };
  for (auto it = values.cbegin(); it != values.cend(); ++it)
    if (!report.FindParameter(it.key()))
      fail(0, QStringLiteral("the file declares no parameter \"") + it.key() + QLatin1Char('"'));
  // Only what the text names is bound; the rest serve the heading.
  const QStringList used = ParameterNames(report.Sql);
  TStatement statement{report.Sql};
  for (const TSiteParameter& parameter : report.Parameters) {
    std::optional<QString> text = parameter.Default;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
      if (it.key().compare(parameter.Name, Qt::CaseInsensitive) == 0) text = it.value();
    if (!text)
      fail(parameter.Line, QStringLiteral("no value for the parameter \"") + parameter.Name +
                               QLatin1Char('"') +
                               (parameter.Caption.isEmpty() || parameter.Caption == parameter.Name
                                    ? QString()
                                    : QStringLiteral(" (") + parameter.Caption + QLatin1Char(')')));
    QVariant value;
    if (!ParseValue(parameter.Type, *text, value))
      fail(parameter.Line, QStringLiteral("\"") + *text + QStringLiteral("\" is no ") +
                               TypeName(parameter.Type) + QStringLiteral(" for the parameter \"") +
                               parameter.Name + QLatin1Char('"'));
    if (used.contains(parameter.Name, Qt::CaseInsensitive)) statement.Bind(parameter.Name, value);
  }
  return statement;
}

}  // namespace SiteReportStatement
