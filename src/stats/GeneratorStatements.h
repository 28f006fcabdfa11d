#pragma once

#include "reports/framework/run/EntrySelection.h"
#include "reports/framework/run/ReportStatement.h"

#include <QDate>
#include <QString>

#include <vector>

// The statements of the population statistics: the release categories of
// a booking-date range, the sentenced bookings of a booking date/time
// window, and one year's inmates and inmate-days.

namespace GeneratorStatements {

// One release category: the series title the chart gives it and the
// statement whose row count it is.
struct TReleaseQuery {
  QString Series;
  TStatement Statement;
};

// The ten release categories in the order the chart draws them ("Total
// Inmates" first). Every released booking of any facility booked on the
// range's days (both ends whole days); the categories overlap.
std::vector<TReleaseQuery> ReleaseQueries(const TEntrySelection& selection);

// Every booking of the facility in the window, once per distinct status
// among its most serious cases, active and released alike.
TStatement AllSentenceRows(const TEntrySelection& selection);
// The same limited to statuses whose description starts with "SENT". Both
// halves judge the most serious case from the live cases, so the count does
// not depend on what another report last left in HighestCase.
TStatement SentencedRows(const TEntrySelection& selection);

// One row: TOTAL_INMATES_IN_JAIL and TOTAL_DAYS_IN_JAIL of the days from
// `begin` to `end` (both midnight). A part with no rows counts 0, so a year
// without register bookings still averages its released ones.
TStatement YearOfStays(const QDate& begin, const QDate& end);

}  // namespace GeneratorStatements
