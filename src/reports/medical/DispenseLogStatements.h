#pragma once

#include "reports/framework/run/EntrySelection.h"
#include "reports/framework/run/ReportStatement.h"

#include <QStringList>

// The medication dispense log's statement: a fixed text with marker lines
// for the booking and facility filters, edited for the population.
namespace DispenseLogStatements {

// The text as designed, one entry per line.
const QStringList& DesignLines();

// The statement for the active or released population, the selection's
// facility (empty: every facility) and booking (empty: all), with the range
// bound as StartDateTime and EndDateTime: the entered moments exactly, the
// end not widened to its minute's end. Throws EReportRunError when a bound
// is not a date and time.
TStatement DispenseStatement(bool active, const TEntrySelection& selection);

}  // namespace DispenseLogStatements
