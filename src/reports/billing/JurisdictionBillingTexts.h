#pragma once

#include "core/KsCurrency.h"

#include <QDateTime>
#include <QString>

// The counting rules of one billed agency (its AgencyBilling row).
struct TAgencyBillingRules {
  bool ChargeFirstDay = false;
  bool ChargeLastDay = false;
  bool ChargeCheckOut = false;
  bool ChargeCheckIn = false;
  TKsCurrency Amount;
};

// One jurisdiction period of a booking as the billing statement returns it.
struct TBillingPeriod {
  QDateTime Start;  // STARTDATE; invalid when null
  QDateTime End;    // ENDDATE; invalid for an open period
  int OutDays = 0;  // the days out of jail the agency is not billed for
};

namespace JurisdictionBillingTexts {

// The billed stretch of a period: from the later of its start and the
// billing start, to the billing end for an open period, else to the earlier
// of its end and the billing end.
QDateTime BilledFrom(const TBillingPeriod& period, const QDateTime& billingStart);
QDateTime BilledTo(const TBillingPeriod& period, const QDateTime& billingEnd);

// The billable days of a period: both ends of the stretch count; the first
// and the last day of the period are taken off, when the agency does not
// charge them, only where that day falls inside the stretch; then the out
// days; never below 0.
int BillableDays(const TBillingPeriod& period, const QDateTime& billingStart,
                 const QDateTime& billingEnd, const TAgencyBillingRules& rules);

// The row total: "0.00" under one day, else days x rate as currency.
QString RowTotalText(int days, TKsCurrency amount);

// "%s Other Jurisdiction Inmate Report" with Active/Inactive, Active or Inactive.
QString Title(bool active, bool inactive);

}  // namespace JurisdictionBillingTexts
