#pragma once

#include <QString>

class TReport;

// A sheet of labels as a label printer's configuration describes it. The
// suite keeps every length in inches.
struct TLabelSheet {
  double PageWidthIn = 0;
  double PageHeightIn = 0;
  double MarginTopIn = 0;
  double MarginBottomIn = 0;
  double MarginLeftIn = 0;
  double MarginRightIn = 0;
  int ColumnCount = 1;
  // The columns' left edges from the paper's left edge, comma-delimited;
  // read only when there is more than one column.
  QString ColumnPositions;
  double RowSpacingIn = 0;
  bool Portrait = true;
};

constexpr int KUmPerInch = 25400;

// Puts the sheet on a label layout: its paper, margins, orientation, columns
// `columnWidthUm` wide at the configured positions, and the row spacing
// under each detail. Returns what is wrong with the configuration (the
// layout left as it was), or an empty text.
QString ApplyLabelSheet(TReport& report, const TLabelSheet& sheet, int columnWidthUm);
