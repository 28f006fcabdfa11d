#pragma once

#include "reports/framework/run/ReportRun.h"

#include <QString>

// How a chart window draws its points.
enum class TChartKind {
  ckBars,       // one series, a bar and a colour per point
  ckPie,        // one series, a slice per point
  ckGroupBars,  // several series over the same labels (release, sentenced)
};

// What the legend lists for each point (or series).
enum class TChartLegend {
  clHidden,
  clPercent,       // the label and its share of the whole
  clValue,         // the label and its value
  clOffenseNames,  // the offense group's name
  clLabel,         // the label alone (series titles, years)
};

// What is written at each bar or slice.
enum class TChartMarks { cmNone, cmPercent, cmValue };

// Which range line the window prints under the chart.
enum class TChartRange {
  crNone,
  crDateTime,  // "From: D1  T1        To: D2  T2"
  crDate,      // "From: D1            To: D2 "
};

// One chart window as a row: what the window, its chart and its print show
// and log. Every chart entry opens the one window type with its form's row.
struct TChartForm {
  QString FormClass;
  QString Caption;
  QString Title;
  TChartKind Kind = TChartKind::ckPie;
  TChartLegend Legend = TChartLegend::clValue;
  TChartMarks Marks = TChartMarks::cmPercent;
  TChartRange Range = TChartRange::crNone;
  // The print row; an entry's view row is on its entry.
  TReportLogRow PrintLog{};
  // The race pie moves labels that overlap the one above them, once.
  bool MovesLabels = false;
  QString BottomAxisTitle{};
  QString LeftAxisTitle{};
};

namespace ChartForms {

const TChartForm& Age();
const TChartForm& Race();
const TChartForm& Gender();
const TChartForm& FeloniesByDate();
const TChartForm& FeloniesPretrial();
const TChartForm& FeloniesAll();
const TChartForm& MisdemeanorsByDate();
const TChartForm& MisdemeanorsPretrial();
const TChartForm& MisdemeanorsAll();
const TChartForm& CustodyStatus();
// The offense pie prints one row for both of its entries.
const TChartForm& Offenses();
const TChartForm& FelonyOffenses();
const TChartForm& MisdemeanorOffenses();
const TChartForm& FeloniesReleased();
const TChartForm& MisdemeanorsReleased();
const TChartForm& Releases();
const TChartForm& Sentenced();
const TChartForm& AverageStay();

}  // namespace ChartForms
