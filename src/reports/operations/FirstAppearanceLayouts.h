#pragma once

#include "reports/operations/VisitorListsLayoutParts.h"

#include <QHash>

class TReport;

// What the first-appearance sheet prints besides its heading: the three
// linked pipelines, the bond-by label and the bond totals the run summed
// from the charges.
struct TFirstAppearanceInputs {
  TVisitInputs Heading;                // title, user, agency; Rows is the booking pipeline
  TReportPipeline* Cases = nullptr;    // detail of the bookings (BookNo)
  TReportPipeline* Charges = nullptr;  // detail of the cases (BookNo, CaseNo)
  QString BondByLabel;
  // Sum of BondChargeAmount per case (CaseKey) and per booking (BookingKey).
  QHash<QString, double> CaseTotals;
  QHash<QString, double> InmateTotals;
};

// The keys of the totals: blanks and case ignored, as the links compare.
QString FirstAppearanceBookingKey(const QString& bookNo);
QString FirstAppearanceCaseKey(const QString& bookNo, const QString& caseNo);

// rptFirstAppearance: per booking its particulars, per case its bond,
// attorney and charges with the case total, the inmate total at the end.
void BuildFirstAppearance(TReport& report, const TFirstAppearanceInputs& inputs);
