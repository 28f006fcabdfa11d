#pragma once

#include "reports/framework/run/ReportEntry.h"

// The layouts of the reports with charges: Letter portrait, each booking
// with its arrests, cases and charges.
namespace ChargesLayouts {

// What differs between rptFelony, rptMisdemeanor, rptDUI, rptDomViolence,
// rptDomVioRel and rptProbFailRpt.
struct TChargesLayout {
  bool Range = true;      // "From:"/"To:" under the title
  bool Quadrant = true;   // QUAD in the address row
  bool Address = true;    // the address row
  bool CaseFlags = true;  // "Case Active" and "Case Canceled"
  // The case footer's amount: the case's bond total column (felony), or
  // the sum of the case's charge bonds.
  bool CaseBondTotalColumn = false;
  // The release date field after "Release Date:" (SENTEND on the
  // domestic-violence layouts).
  const char* ReleaseField = "RELDATE";
  bool InmateTotal = true;  // the summary's "Inmate Total:"
};

void BuildCharges(TReport& layout, const TEntryInputs& inputs, const TChargesLayout& options);

// rptWarrant: each booking's cases with the person's warrants under each.
void BuildWarrants(TReport& layout, const TEntryInputs& inputs);

}  // namespace ChargesLayouts
