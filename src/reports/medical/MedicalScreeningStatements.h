#pragma once

#include "reports/framework/run/EntrySelection.h"
#include "reports/framework/run/ReportStatement.h"

// The screening member of the medical reports: its statement is built from
// the family's pieces with the screening's own select list, spacing and
// order head.
namespace MedicalScreeningStatements {

// The select list of the screening form, one text ending with FROM. It names
// JB.TITLE twice and LNAME, FNAME, MNAME from both tables: a field read by
// name takes the first, the booking's.
const QString& ScreeningSelectList();

// The statement for the selection's booking (empty: all), facility and
// range, over JAILBOOK (active) or JBHISTO (released).
TStatement ScreeningStatement(bool active, const TEntrySelection& selection);

}  // namespace MedicalScreeningStatements
