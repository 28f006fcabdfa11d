#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>

// An amount of money as the database's money type keeps it: a whole number
// of ten-thousandths. Rates, products and totals stay whole numbers, so a
// sum of many rows is exact; only the printed text is rounded to cents.
class TKsCurrency {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr TKsCurrency() = default;
  static constexpr TKsCurrency FromUnits(int64_t tenThousandths) {
    TKsCurrency c;
    c.FUnits = tenThousandths;
    return c;
  }
  // A value read from a money column or typed in: rounded to four decimals,
  // a half away from zero. Null or not a number gives zero.
  static TKsCurrency FromDouble(double value);
  static TKsCurrency FromVariant(const QVariant& value);
  // "12.3456", "1,234.5", "$78.50"; false when the text is not an amount.
  static bool TryParse(const QString& text, TKsCurrency& value);

  constexpr int64_t Units() const { return FUnits; }
  double ToDouble() const { return double(FUnits) / kScale; }
  // Whole cents, a half cent rounded away from zero.
  int64_t Cents() const;

  // "1,234.50": two decimals, thousands grouped, no currency sign.
  QString ToFixedText() const;
  // The program's currency format with two decimals ("$1,234.50").
  QString ToCurrencyText() const;

  constexpr TKsCurrency operator+(TKsCurrency other) const {
    return FromUnits(FUnits + other.FUnits);
  }
  constexpr TKsCurrency& operator+=(TKsCurrency other) {
    FUnits += other.FUnits;
    return *this;
  }
  constexpr TKsCurrency operator*(int64_t count) const { return FromUnits(FUnits * count); }
  constexpr bool operator==(const TKsCurrency&) const = default;

 private:
  int64_t FUnits = 0;
};
