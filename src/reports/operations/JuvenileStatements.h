#pragma once

#include "reports/framework/run/ReportStatement.h"

struct TEntrySelection;

// The statements of the juvenile lists and the juvenile-justice files: the
// documented T-SQL over juvenile bookings booked within the dialog's days
// (both days whole). Each booking's rows stay together under a name two
// bookings share: the name is followed by the booking number in the order.
namespace JuvenileStatements {

// Active juveniles (released flag 0) with their cases and charges and the
// number of such bookings; the facility and days bound.
TStatement Local(const TEntrySelection& selection);
// Active juveniles (flag 0 or NULL) for the active file and report.
TStatement ActiveFile(const TEntrySelection& selection);
TStatement ActiveReport(const TEntrySelection& selection);
// Released juveniles booked within the days, with every column of the
// booking; the report adds the bond columns.
TStatement InactiveFile(const TEntrySelection& selection);
TStatement InactiveReport(const TEntrySelection& selection);

}  // namespace JuvenileStatements
