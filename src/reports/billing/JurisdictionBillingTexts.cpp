/*
 * Counts the billable days of one jurisdiction period inside a billing window, prices a row, and
 * builds the report title. BillableDays counts the stretch given by BilledFrom and BilledTo, then
 * applies the agency's first-day and last-day rules and the period's out days.
 */
#include "reports/billing/JurisdictionBillingTexts.h"

#include <algorithm>

namespace JurisdictionBillingTexts {

namespace {

constexpr qint64 kMsPerDay = 24LL * 60 * 60 * 1000;

bool Within(const QDateTime& day, const QDateTime& from, const QDateTime& to) {
  // An invalid day (a null start or an open end) is never within, so no first-day or last-day
  // deduction is made for it.
  return day.isValid() && from <= day && day <= to;
}

}  // namespace

QDateTime BilledFrom(const TBillingPeriod& period, const QDateTime& billingStart) {
  return period.Start.isValid() ? std::max(period.Start, billingStart) : billingStart;
}

QDateTime BilledTo(const TBillingPeriod& period, const QDateTime& billingEnd) {
  return period.End.isValid() ? std::min(period.End, billingEnd) : billingEnd;
}

int BillableDays(const TBillingPeriod& period, const QDateTime& billingStart,
                 const QDateTime& billingEnd, const TAgencyBillingRules& rules) {
  const QDateTime from = BilledFrom(period, billingStart);
  const QDateTime to = BilledTo(period, billingEnd);
  // The whole days between, truncated toward zero, plus the first day.
  qint64 days = from.msecsTo(to) / kMsPerDay + 1;
  // Example: period 1st to 10th, window 1st to 31st, neither end charged. The count is 9 + 1 = 10,
  // minus 1 for the start and 1 for the end, giving 8 before OutDays.
  if (!rules.ChargeFirstDay && Within(period.Start, from, to)) --days;
  if (!rules.ChargeLastDay && Within(period.End, from, to)) --days;
  days -= period.OutDays;
  // Clamped at 0, so out days that exceed the counted days give 0, not a negative count.
  return int(std::max<qint64>(days, 0));
}

QString RowTotalText(int days, TKsCurrency amount) {
  // A count of 0 or less prints "0.00" without calling the currency formatter.
  if (days < 1) return QStringLiteral("0.00");
  return (amount * days).ToCurrencyText();
}

QString Title(bool active, bool inactive) {
  // When neither flag is set, the title falls through to "Inactive".
  const QString which = active && inactive ? QStringLiteral("Active/Inactive")
                        : active           ? QStringLiteral("Active")
                                           : QStringLiteral("Inactive");
  return QStringLiteral("%1 Other Jurisdiction Inmate Report").arg(which);
}

}  // namespace JurisdictionBillingTexts
