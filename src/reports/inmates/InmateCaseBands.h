#pragma once

#include "reports/engine/LayoutBuilder.h"
#include "reports/inmates/RostersByNameTexts.h"

#include <QString>

class TReportGroup;

// What the layouts with a booking's cases and charges share: the case row
// their handlers read, the cover over a sealed case and the charge-bond
// totals.
namespace InmateCaseBands {

// What a layout's handlers read of the case row being printed. Held by
// value in each handler: the builder is gone when pages are generated.
struct TCaseRow {
  TReportPipeline* Rows;
  bool ShowsSealedCases;

  bool Flag(const char* field) const;
  QString Text(const char* field) const;
  double Amount(const char* field) const;

  // The row belongs to a case (a booking without cases has one row with
  // an empty CaseNo).
  bool HasCase() const { return !Text("CaseNo").trimmed().isEmpty(); }
  // A sealed case the user may not see.
  bool HidesCase() const { return Flag("Seal") && !ShowsSealedCases; }

  RostersByNameTexts::TCaseBond Bond() const;
};

// Shows or hides every component of a band but one.
void ShowAllBut(TReportBand* band, bool visible, const TReportComponent* except);

// "Sealed Case" laid over `band` from xMm to the right edge of the
// printable width: shown in place of the band's other components when the
// row's case is sealed to this user. Without a case the band shows nothing.
// Sets the band's BeforePrint.
TReportLabel* CoverSealedCase(TBandBuilder& band, const TCaseRow& row, double xMm, double heightMm,
                              const QFont& font);

// The charge bonds (BondChargeAmount) of the rows of `group`, printed in
// currency. Charges of a case sealed to this user count for nothing, so no
// total gives their amounts away.
TItem<TReportVariable> ChargeBondTotal(TBandBuilder& band, const QString& name, TReportGroup* group,
                                       const TCaseRow& row);

}  // namespace InmateCaseBands
