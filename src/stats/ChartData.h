#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class TKsCustomDataSet;

// The points a chart window draws, as values: the window, its print and its
// CSV read these and never a query, so the counts belong to the window that
// made them.

struct TChartPoint {
  QString Label;  // as drawn (offense codes already named)
  double Value = 0;
};

struct TChartSeries {
  QString Title;
  std::vector<TChartPoint> Points;  // in drawn order

  double Total() const;
};

struct TChartData {
  std::vector<TChartSeries> Series;

  bool IsEmpty() const;
};

// How a counted series orders its points.
enum class TPointOrder {
  poCountDescending,  // largest count first; equal counts in order of first appearance
  poQueryOrder,       // in order of first appearance
};

namespace ChartData {

// One point per distinct value of `column` (NULL read as ''), valued by
// its number of rows.
TChartSeries CountRows(TKsCustomDataSet& rows, const QString& column, TPointOrder order,
                       const QString& title = QString());
// The same over values already read.
TChartSeries CountValues(const QStringList& values, TPointOrder order,
                         const QString& title = QString());

// The offense group's name for its code: '' (and NULL) "Unknown", 32001 to
// 32012 their names; any other code unchanged.
QString OffenseGroupName(const QString& code);
TChartSeries WithOffenseNames(TChartSeries series);

// "12.5%" of a point's share of the series, one decimal.
QString Percent(double value, double total);

}  // namespace ChartData
