#pragma once

#include "reports/framework/run/ReportEntry.h"
#include "stats/ChartData.h"
#include "stats/ChartForms.h"

#include <QString>

// The runs of the chart entries. Every one opens the one chart window with
// its form's row; they differ in where the points come from.

// How a counted chart reads its points from its statement's rows.
struct TCountedChart {
  const TChartForm* Form = nullptr;
  QString LabelColumn;
  TPointOrder Order = TPointOrder::poCountDescending;
  bool OffenseNames = false;
};

// The entries that count rows before the window opens (no dialog, or the
// date/time dialog): the statement on a scratch query; an error is shown
// (warning) and nothing is logged; without rows the no-data message and no
// window; else the window, and its view row when it closes.
TEntryRun CountedChartRun(TCountedChart chart);

// The release and sentenced windows: the window counts a range each time
// Generate Chart is pressed (the row's dialog asks it); the view row when
// it closes.
TEntryRun ReleaseChartRun();
TEntryRun SentencedChartRun();
