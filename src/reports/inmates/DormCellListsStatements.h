#pragma once

#include "reports/framework/run/EntrySelection.h"
#include "reports/framework/run/ReportStatement.h"

#include <QString>

// The statements of the dorm and cell listings, from the run's typed
// selection. All bind the run's facility as FACICODE; the cell listings
// bind the cell range as CellNo/CellNo2.
namespace DormCellLists {

// The questions whose answers the statements and layouts read.
inline const QString kCheckedOutQuestion = QStringLiteral("Include checked out inmates?");
inline const QString kEmptyCellsQuestion = QStringLiteral("Include Empty Cells?");
inline const QString kNewPageQuestion =
    QStringLiteral("Would you like the report to make a new page after a group is printed?");

enum class TBookings { Active, Released };
enum class TCellOrder { Alpha, Bed };

// The dorm listings with and without the cell grouping: current bookings
// (checked-out inmates unless declined) or released ones.
TStatement DormListWithGroup(const TEntrySelection& selection, TBookings bookings);
TStatement DormListWithNoCell(const TEntrySelection& selection, TBookings bookings);
// The dorm listing with photographs, of current bookings.
TStatement DormListWithPictures(const TEntrySelection& selection);

// Whether the cell listing in `order` lists the empty beds: by bed only,
// when the question was answered Yes.
bool WithEmptyCells(const TEntrySelection& selection, TCellOrder order);
// The cell listing of the facility's bookings (and, by bed on request, its
// empty beds) in the chosen range of cells.
TStatement CellListing(const TEntrySelection& selection, TCellOrder order);

}  // namespace DormCellLists
