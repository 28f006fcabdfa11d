#include "core/KsCurrency.h"

#include "core/RegionalFormats.h"

#include <QLocale>

#include <cmath>

TKsCurrency TKsCurrency::FromDouble(double value) {
  if (!std::isfinite(value)) return {};
  return FromUnits(int64_t(std::llround(value * double(kScale))));
}

TKsCurrency TKsCurrency::FromVariant(const QVariant& value) {
  if (value.isNull() || !value.isValid()) return {};
  bool ok = false;
  if (value.typeId() == QMetaType::QString) {
    TKsCurrency parsed;
    return TryParse(value.toString(), parsed) ? parsed : TKsCurrency();
  }
  const double number = value.toDouble(&ok);
  return ok ? FromDouble(number) : TKsCurrency();
}

bool TKsCurrency::TryParse(const QString& text, TKsCurrency& value) {
  QString t = text.trimmed();
  t.remove(QLatin1Char(','));
  t.remove(QLatin1Char('$'));
  bool negative = false;
  if (t.startsWith(QLatin1Char('-'))) {
    negative = true;
    t = t.mid(1);
  }
  if (t.isEmpty()) return false;
  const qsizetype point = t.indexOf(QLatin1Char('.'));
  const QString whole = point < 0 ? t : t.left(point);
  QString fraction = point < 0 ? QString() : t.mid(point + 1);
  for (const QString& part : {whole, fraction})
    for (QChar c : part)
      if (!c.isDigit() || c.unicode() > 127) return false;
  if (whole.isEmpty() && fraction.isEmpty()) return false;
  if (whole.size() > 14) return false;
  // Four decimals kept; the fifth rounds a half away from zero.
  const bool roundUp = fraction.size() > 4 && fraction[4] >= QLatin1Char('5');
  fraction = fraction.left(4).leftJustified(4, QLatin1Char('0'));
  int64_t units = (whole.isEmpty() ? 0 : whole.toLongLong()) * kScale + fraction.toLongLong();
  if (roundUp) ++units;
  value = FromUnits(negative ? -units : units);
  return true;
}

int64_t TKsCurrency::Cents() const {
  const int64_t magnitude = FUnits < 0 ? -FUnits : FUnits;
  const int64_t cents = (magnitude + 50) / 100;
  return FUnits < 0 ? -cents : cents;
}

QString TKsCurrency::ToFixedText() const {
  const int64_t cents = Cents();
  const int64_t magnitude = cents < 0 ? -cents : cents;
  const QString whole =
      QLocale(QLocale::English, QLocale::UnitedStates).toString(qlonglong(magnitude / 100));
  return (cents < 0 ? QStringLiteral("-") : QString()) + whole + QLatin1Char('.') +
         QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString TKsCurrency::ToCurrencyText() const {
  // A whole number of cents divided by 100 lies far closer to that cent
  // than half a cent, so the format's own rounding leaves it unchanged.
  return FormatCurrency(double(Cents()) / 100.0, 2);
}
