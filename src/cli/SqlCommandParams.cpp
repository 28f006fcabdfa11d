#include "cli/SqlCommandParams.h"

#include "cli/CliArguments.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <optional>

namespace {

const QString kDateTimeForms =
    QStringLiteral("yyyy-mm-dd[ hh:mm[:ss]] or mm/dd/yyyy[ hh:mm[ AM|PM]]");

[[noreturn]] void Fail(const QString& name, const QString& what) {
  throw ECommandLineError(QStringLiteral("--param %1: %2").arg(name, what));
}

std::optional<QDateTime> Moment(int year, int month, int day, int hour, int minute, int second) {
  if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second)) return {};
  return DbValue::MakeDateTime(year, month, day, hour, minute, second);
}

// ISO "2024-03-05 14:30[:15]" or the program's "03/05/2024 2:30 PM".
std::optional<QDateTime> ParseDateTime(const QString& text) {
  static const QRegularExpression iso(
      QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?: (\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
  static const QRegularExpression us(
      QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?: (\\d{1,2}):(\\d{2})(?: ?([AP]M))?)?$"),
      QRegularExpression::CaseInsensitiveOption);
  const QString t = text.trimmed();
  if (const QRegularExpressionMatch m = iso.match(t); m.hasMatch())
    return Moment(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                  m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
  const QRegularExpressionMatch m = us.match(t);
  if (!m.hasMatch()) return {};
  int hour = m.captured(4).toInt();
  const QString half = m.captured(6).toUpper();
  if (!half.isEmpty()) {
    if (hour < 1 || hour > 12) return {};
    hour = hour % 12 + (half == QLatin1String("PM") ? 12 : 0);
  }
  return Moment(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt(), hour,
                m.captured(5).toInt(), 0);
}

TDbParam Typed(const QString& name, const QString& type, const QString& value) {
  if (type == QLatin1String("text")) return {name, ftString, ptInput, value};
  if (type == QLatin1String("int")) {
    bool ok = false;
    const qlonglong number = value.trimmed().toLongLong(&ok);
    if (!ok) Fail(name, QStringLiteral("\"%1\" is not a whole number").arg(value));
    return {name, ftInteger, ptInput, number};
  }
  if (type == QLatin1String("bool")) {
    const QString v = value.trimmed().toLower();
    if (v == QLatin1String("true") || v == QLatin1String("1"))
      return {name, ftBoolean, ptInput, true};
    if (v == QLatin1String("false") || v == QLatin1String("0"))
      return {name, ftBoolean, ptInput, false};
    Fail(name, QStringLiteral("\"%1\" is not true, false, 1 or 0").arg(value));
  }
  if (type == QLatin1String("datetime")) {
    const std::optional<QDateTime> moment = ParseDateTime(value);
    if (!moment)
      Fail(name, QStringLiteral("\"%1\" is no date-time (%2)").arg(value, kDateTimeForms));
    return {name, ftDateTime, ptInput, *moment};
  }
  Fail(name, QStringLiteral("unknown type \"%1\" (text, int, bool or datetime)").arg(type));
}

}  // namespace

std::vector<TDbParam> ParseSqlCommandParams(const QStringList& arguments) {
  static const QRegularExpression validName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  std::vector<TDbParam> params;
  for (const QString& argument : arguments) {
    const qsizetype equals = argument.indexOf(u'=');
    QString head = argument.left(equals < 0 ? argument.size() : equals);
    if (head.startsWith(u':')) head.remove(0, 1);
    const QString name = head.section(u':', 0, 0).trimmed();
    if (equals < 0 || !validName.match(name).hasMatch())
      throw ECommandLineError(
          QStringLiteral("--param \"%1\": expected NAME[:TYPE]=VALUE").arg(argument));
    if (FindDbParam(params, name)) Fail(name, QStringLiteral("given twice"));
    const QString type =
        head.contains(u':') ? head.section(u':', 1).trimmed().toLower() : QStringLiteral("text");
    params.push_back(Typed(name, type, argument.mid(equals + 1)));
  }
  return params;
}
