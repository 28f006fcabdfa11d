#pragma once

#include "reports/billing/JurisdictionBillingTexts.h"
#include "reports/framework/run/ReportStatement.h"

#include <QDateTime>
#include <QString>

// What a billing run reports on: the facility, the agency (by its name as
// the periods record it), the window and which bookings.
struct TBillingSelection {
  QString FacilityCode;  // trimmed
  QString Jurisdiction;
  QDateTime BillingStart, BillingEnd;
  bool Active = false;
  bool Inactive = false;
  TAgencyBillingRules Rules;
};

namespace JurisdictionBillingStatements {

// qryAgencySettings: the agency's billing row.
TStatement AgencySettings(const QString& agencyKey);

// qryJurisdictionBilling: one row per period of a booking of the facility
// held for the jurisdiction during the window. A booking whose release flag
// is empty counts as active, and one released on the first day of the window
// is still billed for that day.
TStatement JurisdictionBilling(const TBillingSelection& selection);

}  // namespace JurisdictionBillingStatements
