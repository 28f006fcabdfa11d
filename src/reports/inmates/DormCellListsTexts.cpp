#include "reports/inmates/DormCellListsTexts.h"

#include "reports/engine/ReportPipeline.h"
#include "reports/framework/run/ReportRowTexts.h"

namespace DormCellListsTexts {

TNameLine NameLine(bool isInmate, bool isCheckedOut, bool hasBookDate, const QString& fullName) {
  TNameLine line;
  line.CheckedOut = isInmate && isCheckedOut;
  const QString name = hasBookDate ? fullName : QString();
  line.Text = line.CheckedOut ? QStringLiteral("* ") + name : name;
  return line;
}

TNameLine NameLine(const TReportPipeline& rows) {
  return NameLine(rows.GetFieldValue(QStringLiteral("IsInmate")).toInt() == 1,
                  rows.GetFieldValue(QStringLiteral("IsCheckedOut")).toInt() == 1,
                  !rows.GetFieldValue(QStringLiteral("BookDate")).isNull(),
                  ReportRowTexts::InmateName(rows));
}

QString CellHeading(const QString& cellNo) {
  if (cellNo.isEmpty()) return QStringLiteral("Cell not assigned.");
  const int star = cellNo.lastIndexOf(QLatin1Char('*'));
  return star < 0 ? cellNo : cellNo.left(star);
}

bool PrintsBookDate(const QDate& date) {
  return date.isValid() && date != QDate(1900, 1, 1);
}

TCellTitles CellListingTitles(bool allCells, bool emptyCells, bool pictures) {
  const QString range = allCells ? QStringLiteral("Listing by All Cells")
                                 : QStringLiteral("Listing by Specified Cells");
  const QString empty = emptyCells ? QStringLiteral(" - Empty Beds Included") : QString();
  if (!pictures) return {range + empty, range + empty};
  const QString title = range + QStringLiteral(" with Inmate Picture") + empty;
  if (allCells) return {title, title};
  return {title, range + QStringLiteral(" with Picture Inmate") + empty};
}

}  // namespace DormCellListsTexts
