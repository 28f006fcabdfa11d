#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <QHash>
#include <QString>

class TReport;

// Where each booking of a head count is now: the location line of its one
// active tracking row, keyed by InmateCountsTexts::BookingKey. A booking
// without exactly one such row is not listed and prints the bare caption.
using THeadCountLocations = QHash<QString, QString>;

struct THeadCountInputs {
  TEntryInputs Entry;
  THeadCountLocations Locations;
};

// rptHeadCount: inmates grouped adults/juveniles, then by governing case
// status, then by sex, with a count at every group end and the running total
// in the page footer. The title band's From/To show the selection's days,
// and are hidden when it has none.
void BuildHeadCount(TReport& report, const THeadCountInputs& inputs);

// rptInmateCount: one grid line per booking date with the bookings of the
// date by sex, the run's totals in the column footer and, from the first
// pass, in the title band; From/To show the selection's range.
void BuildInmateCount(TReport& report, const TEntryInputs& inputs);

// rptInmateCountAsofDate: the bookings made by the selection's moment, one
// line each, grouped by sex with a count per group. The title is the entry's
// caption followed by the moment.
void BuildInmateCountAsOf(TReport& report, const TEntryInputs& inputs);
