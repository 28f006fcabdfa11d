#include "reports/engine/LabelSheet.h"

#include "reports/engine/Report.h"

#include <QStringList>

#include <cmath>
#include <vector>

namespace {

int InchesUm(double inches) {
  return static_cast<int>(std::lround(inches * KUmPerInch));
}

}  // namespace

QString ApplyLabelSheet(TReport& report, const TLabelSheet& sheet, int columnWidthUm) {
  if (!(sheet.PageWidthIn > 0) || !(sheet.PageHeightIn > 0))
    return QStringLiteral("The label printer configuration gives no page size.");
  if (sheet.ColumnCount < 1)
    return QStringLiteral("The label printer configuration gives no columns (ColumnCount %1).")
        .arg(sheet.ColumnCount);
  for (double margin :
       {sheet.MarginTopIn, sheet.MarginBottomIn, sheet.MarginLeftIn, sheet.MarginRightIn})
    if (margin < 0 || std::isnan(margin))
      return QStringLiteral("The label printer configuration gives a negative margin.");

  std::vector<int> lefts;
  if (sheet.ColumnCount > 1) {
    const QStringList parts = sheet.ColumnPositions.split(QLatin1Char(','));
    for (const QString& part : parts) {
      bool ok = false;
      const double left = part.trimmed().toDouble(&ok);
      if (!ok || left < 0) break;
      lefts.push_back(InchesUm(left));
    }
    if (static_cast<int>(lefts.size()) != sheet.ColumnCount || parts.size() != sheet.ColumnCount)
      return QStringLiteral(
                 "The label printer's column positions \"%1\" are not %2 numbers of inches.")
          .arg(sheet.ColumnPositions)
          .arg(sheet.ColumnCount);
  }

  // The configured width and height are the paper as it lies in the
  // printer; the page size is kept upright and the orientation turns it.
  const double shortIn = std::min(sheet.PageWidthIn, sheet.PageHeightIn);
  const double longIn = std::max(sheet.PageWidthIn, sheet.PageHeightIn);
  const bool upright = sheet.PageWidthIn <= sheet.PageHeightIn;
  report.PageSize =
      QPageSize(QSizeF(shortIn, longIn), QPageSize::Inch, QString(), QPageSize::ExactMatch);
  report.Orientation = sheet.Portrait == upright ? QPageLayout::Portrait : QPageLayout::Landscape;
  report.MarginsUm = QMargins(InchesUm(sheet.MarginLeftIn), InchesUm(sheet.MarginTopIn),
                              InchesUm(sheet.MarginRightIn), InchesUm(sheet.MarginBottomIn));
  report.Columns = sheet.ColumnCount;
  report.ColumnWidthUm = columnWidthUm;
  report.ColumnLeftsUm = lefts;
  if (TReportBand* detail = report.Band(TBandType::Detail))
    detail->BottomOffsetUm = std::max(0, InchesUm(sheet.RowSpacingIn));
  return {};
}
