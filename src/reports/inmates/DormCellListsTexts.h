#pragma once

#include <QDate>
#include <QString>

class TReportPipeline;

// What the dorm and cell listings print for their rows, as plain functions.
namespace DormCellListsTexts {

// The note every listing's footer adds.
inline const QString kCheckedOutNote =
    QStringLiteral("* Checked out inmate names are italicized and noted with an asterisk");

struct TNameLine {
  QString Text;
  bool CheckedOut = false;  // italic with "* "; otherwise bold
};
// A checked-out inmate's name with "* "; an empty bed (no booking date)
// prints no name.
TNameLine NameLine(bool isInmate, bool isCheckedOut, bool hasBookDate, const QString& fullName);
// The same for the pipeline's current row (IsInmate, IsCheckedOut, BookDate
// and the name fields).
TNameLine NameLine(const TReportPipeline& rows);

// The cell a group prints in its heading: the cell number without its bed
// part (after the last "*"), the whole number when it has none, and
// "Cell not assigned." when empty.
QString CellHeading(const QString& cellNo);

// A booking date as the cell listings print it: blank for none and for the
// suite's empty date, 01/01/1900.
bool PrintsBookDate(const QDate& date);

struct TCellTitles {
  QString Title;
  QString Header;  // the page header's label
};
// The cell listing's title and page header by range, empty beds and module.
TCellTitles CellListingTitles(bool allCells, bool emptyCells, bool pictures);

}  // namespace DormCellListsTexts
