#include "reports/engine/SpreadsheetFormats.h"

#include <cmath>

namespace {

QString Quoted(const QString& text) {
  QString escaped = text;
  escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
  return QLatin1Char('"') + escaped + QLatin1Char('"');
}

int RunLength(const QString& text, qsizetype at) {
  const QChar c = text[at].toLower();
  qsizetype end = at;
  while (end < text.size() && text[end].toLower() == c) ++end;
  return static_cast<int>(end - at);
}

QString DatePattern(const QString& format, const TFormatSettings& s, int depth = 0) {
  if (depth > 2) return {};  // a regional format naming itself
  QString out;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    const QChar lower = c.toLower();
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      const qsizetype close = format.indexOf(c, i + 1);
      const qsizetype end = close < 0 ? format.size() : close;
      out += Quoted(format.mid(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    if (format.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
      out += QLatin1String("AM/PM");
      i += 5;
      continue;
    }
    if (format.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0) {
      out += QLatin1String("AM/PM");
      i += 4;
      continue;
    }
    if (format.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
      out += QLatin1String("A/P");
      i += 3;
      continue;
    }
    const int run = RunLength(format, i);
    if (lower == QLatin1Char('d')) {
      if (run == 5)
        out += DatePattern(s.ShortDateFormat, s, depth + 1);
      else if (run >= 6)
        out += DatePattern(s.LongDateFormat, s, depth + 1);
      else
        out += QString(run, QLatin1Char('d'));
    } else if (lower == QLatin1Char('c')) {
      out += DatePattern(s.ShortDateFormat, s, depth + 1) + QLatin1Char(' ') +
             DatePattern(s.LongTimeFormat, s, depth + 1);
    } else if (lower == QLatin1Char('t')) {
      out += DatePattern(run >= 2 ? s.LongTimeFormat : s.ShortTimeFormat, s, depth + 1);
    } else if (lower == QLatin1Char('n')) {
      out += QString(std::min(run, 2), QLatin1Char('m'));
    } else if (lower == QLatin1Char('z')) {
      out += QString(std::min(run, 3), QLatin1Char('0'));
    } else if (lower == QLatin1Char('m') || lower == QLatin1Char('y') ||
               lower == QLatin1Char('h') || lower == QLatin1Char('s')) {
      out += QString(run, lower);
    } else if (c.isLetter()) {
      out += Quoted(format.mid(i, run));
    } else {
      out += QString(run, c);
    }
    i += run;
  }
  return out;
}

}  // namespace

QString SpreadsheetNumberFormat(const QString& displayFormat) {
  QString out;
  QString literal;
  for (const QChar c : displayFormat) {
    if (QStringLiteral("0#,.;-+()/: $").contains(c)) {
      if (!literal.isEmpty()) out += Quoted(literal);
      literal.clear();
      out += c;
    } else {
      literal += c;
    }
  }
  if (!literal.isEmpty()) out += Quoted(literal);
  return out;
}

QString SpreadsheetMoneyFormat(const TFormatSettings& settings) {
  const QString symbol = Quoted(settings.CurrencyString);
  QString digits = QStringLiteral("#,##0");
  if (settings.CurrencyDecimals > 0)
    digits += QLatin1Char('.') + QString(settings.CurrencyDecimals, QLatin1Char('0'));
  return symbol + digits + QLatin1Char(';') + QLatin1Char('-') + symbol + digits;
}

QString SpreadsheetDateFormat(const QString& displayFormat, double serial,
                              const TFormatSettings& settings) {
  if (!displayFormat.isEmpty()) return DatePattern(displayFormat, settings);
  if (serial >= 0 && serial < 1) return DatePattern(settings.LongTimeFormat, settings);
  if (serial == std::floor(serial)) return DatePattern(settings.ShortDateFormat, settings);
  return DatePattern(settings.ShortDateFormat, settings) + QLatin1Char(' ') +
         DatePattern(settings.LongTimeFormat, settings);
}

bool SpreadsheetSerial(double serial, double& result) {
  if (serial >= 0 && serial < 1) {
    result = serial;  // a time of day alone
    return true;
  }
  if (serial < 2) return false;
  result = serial < 61 ? serial - 1 : serial;
  return true;
}
