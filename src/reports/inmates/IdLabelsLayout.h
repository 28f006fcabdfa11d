#pragma once

#include <QString>

class TReport;
class TReportPipeline;

// What the second line of a wristband label shows, and the bar code's
// column, as the shared settings choose them.
struct TWristBand {
  QString Caption = QStringLiteral("MNI No:");
  QString Field = QStringLiteral("ECSOID");
  QString BarcodeField = QStringLiteral("BOOKNO");
};

constexpr double KLabelWidthMm = 69.85;
constexpr double KLabelHeightMm = 25.4;

// rptIDLabels: no title, header or footer; one label an inch high per
// detail in three columns of 69.85 mm at 4.826, 74.676 and 144.526 mm until
// the label printer's configuration replaces them.
void BuildIdLabels(TReport& layout, TReportPipeline* rows, const TWristBand& band);
