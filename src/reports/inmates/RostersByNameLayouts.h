#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <QString>

class TAgencyBlock;
class TReport;
class TReportPipeline;

// rptInmRoster: one line per inmate in name order, each facility on pages
// of its own headed by its inmate count (the rows' InmCount). Walks
// inputs.Pipeline.
void BuildShortRoster(TReport& layout, const TEntryInputs& inputs);

// What the rosters with cases and charges print besides their rows.
struct TLongRosterInputs {
  // The booking/case/charge rows.
  TReportPipeline& Rows;
  // The inmate count per facility; linked to Rows here, so each facility's
  // pages show its own.
  TReportPipeline& Counts;
  QString Title;
  QString UserName;
  // The word after "Bond By " on the LEO bond check box.
  QString BondByLabel;
  // Whether the user may see the details and charges of sealed cases.
  bool ShowsSealedCases = false;
  TAgencyBlock& Agency;
};

// rptInmateLong: one block per booking with its cases and their charges,
// each facility on pages of its own, the heading on every page.
void BuildLongRoster(TReport& layout, const TLongRosterInputs& inputs);
// rptInactiveInmateLong: the same for released bookings, the heading on
// the first page only and the MNI number in place of the custody level.
void BuildInactiveLongRoster(TReport& layout, const TLongRosterInputs& inputs);

// rptInmDateRange: a block per inmate with the photograph and a bar code of
// the booking number, each facility on pages of its own; the range from
// inputs.Selection, the inmate count of each facility from `counts` (linked
// to inputs.Pipeline here).
void BuildPictureRoster(TReport& layout, const TEntryInputs& inputs, TReportPipeline& counts);
// rptInacitveInmDateRange: the same blocks grouped by booking date, the
// agency block on the first page only, the number of rows as the count.
void BuildInactivePictureRoster(TReport& layout, const TEntryInputs& inputs);

// rptInmateRosterForDate: the inmates of inputs.Selection.Date with the
// hours each was checked out that day, the names of those who were out in
// bold italic.
void BuildRosterForDay(TReport& layout, const TEntryInputs& inputs);
