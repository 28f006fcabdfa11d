#pragma once

#include "stats/ChartData.h"
#include "stats/ChartForms.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

class QChart;
class QGraphicsItem;

// A form's chart drawn with Qt Charts: its series, axes and legend, and the
// marks written at the bars and slices. Pie marks are items of their own,
// so the race pie can move them (the arrow from the slice follows) and the
// chart draws once more with them in place.
class TChartPlot {
 public:
  // The chart is not owned (the window's view or the renderer owns it).
  TChartPlot(QChart& chart, const TChartForm& form);

  // Replaces the series with the data's and titles the chart.
  void Fill(const QString& title, const TChartData& data);
  // Places the marks for the chart's present geometry, replacing earlier
  // ones; call after every resize.
  void PlaceMarks();

  // Where the pie's marks stand (chart coordinates), after any move.
  const std::vector<QRectF>& MarkRects() const { return FMarkRects; }

 private:
  void FillPie(const TChartSeries& series);
  void FillBars(const TChartSeries& series);
  void FillGroupBars(const TChartData& data);
  void PlacePieMarks();
  void PlaceBarMarks();
  void ClearMarks();
  QString LegendText(const TChartPoint& point, double total) const;

  QChart& FChart;
  const TChartForm& FForm;
  TChartData FData;
  std::vector<QGraphicsItem*> FMarks;
  std::vector<QRectF> FMarkRects;
};

// The chart of a form's data as a picture of `size` pixels (drawn at twice
// that resolution, so text stays sharp on paper).
QImage RenderChartImage(const TChartForm& form, const QString& title, const TChartData& data,
                        const QSize& size);
