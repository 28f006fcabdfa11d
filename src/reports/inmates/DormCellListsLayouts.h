#pragma once

#include "reports/framework/run/ReportEntry.h"

class TReport;

// The dorm and cell listings. Every one prints the facility's total in its
// title band, counts of inmates present and checked out per group and in
// the summary, and the checked-out note in its page footer.

// rptInmDorm: by dorm and cell; each dorm on a new page when the new-page
// question was answered Yes.
void BuildDormList(TReport& layout, const TEntryInputs& inputs);
// rptInmDormNoCell: by dorm only.
void BuildDormListNoCell(TReport& layout, const TEntryInputs& inputs);
// rptInmDormPicture: by dorm and cell with each inmate's photograph.
void BuildDormListPictures(TReport& layout, const TEntryInputs& inputs);
// rptInmCell and rptInmCellPicture: the chosen cells by pod and cell (by
// cell only with pictures), empty beds in their own region.
void BuildCellListing(TReport& layout, const TEntryInputs& inputs, bool emptyBeds);
void BuildCellListingPictures(TReport& layout, const TEntryInputs& inputs, bool emptyBeds);
