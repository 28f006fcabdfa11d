#pragma once

#include "reports/framework/run/EntrySelection.h"
#include "reports/framework/run/ReportStatement.h"

// The statements of the reports with charges. Every value is pasted as the
// reports send it: range literals, the facility and the charge-level flag
// quoted (quotes doubled), the domestic-violence window as the dialog's
// date and time texts.
namespace ChargesStatements {

// The offence class of a module report.
enum class TOffence { Felony, Misdemeanor, Dui };

// What one module run reads: the class, active or released bookings, the
// case's arrest moment or the booking's as the range column, the flag of
// the charge level (felony and misdemeanor) and, for felony, whether
// juveniles are included.
struct TChargeRun {
  TOffence Offence = TOffence::Felony;
  bool Active = true;
  bool ByArrest = false;
  QString LevelFlag;
  bool Juveniles = false;
};

// The felony, misdemeanor and DUI lists: every charge of each case that has
// a charge of the level (DUI: every DUI charge) within the range.
TStatement ModuleCharges(const TChargeRun& run, const TEntrySelection& selection);

// The domestic-violence lists: adult bookings with a DV charge, booked
// strictly inside the split window.
TStatement DomesticViolence(bool active, const TEntrySelection& selection);

// Active bookings of persons with an active warrant, with every warrant-type
// record of the person under every case of the booking.
TStatement Warrants(const TEntrySelection& selection);

// Active adult bookings with a probation-violation or failure-to-appear
// charge.
TStatement ProbationViolations(const TEntrySelection& selection);

}  // namespace ChargesStatements
