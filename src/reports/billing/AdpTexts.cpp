#include "reports/billing/AdpTexts.h"

#include <cfenv>
#include <cmath>

namespace AdpTexts {

std::pair<QDate, QDate> PreviousMonth(const QDate& today) {
  const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
  return {first, first.addDays(first.daysInMonth() - 1)};
}

long long RangeAverage(double sum, int days) {
  if (days <= 0) return 0;
  // nearbyint rounds in the current mode, which is to nearest, ties to even.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(sum / days);
  std::fesetround(mode);
  return static_cast<long long>(rounded);
}

}  // namespace AdpTexts
