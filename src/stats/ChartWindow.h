#pragma once

#include "reports/framework/run/EntrySelection.h"
#include "reports/framework/run/ReportRun.h"
#include "stats/ChartData.h"
#include "stats/ChartForms.h"
#include "stats/ChartHeadings.h"

#include <QDialog>

#include <functional>
#include <memory>

class QChart;
class QChartView;
class QLabel;
class TChartPlot;
struct TRunContext;

// The chart window of every chart entry, driven by its form's row: the
// chart, the headings around it, and Print and Close (and Generate Chart
// for the windows that count their own range). The points and headings are
// the window's own and go with it when it closes.
class TChartWindow : public QDialog {
 public:
  // Counts a range into the data; the selection holds the range the
  // dialog gave. False when the dialog was cancelled.
  using TGenerator = std::function<bool(TEntrySelection& selection, TChartData& data)>;

  TChartWindow(const TRunContext& context, const TChartForm& form, const QString& title,
               const TEntrySelection& selection);
  ~TChartWindow() override;

  // The points of a window that was given its rows; adds the headings.
  void SetData(const TChartData& data);
  // Makes the window one that counts its own range on Generate Chart.
  void SetGenerator(TGenerator generator);

  // Generate Chart: asks the range and counts it, replacing the points
  // and the headings; on an error the warning, and the earlier points stay.
  // Whether it counted.
  bool Generate();
  // Print: the print preview (or the run's file) of the chart, then the
  // print row.
  void Print();

  // Shows the window modally. Without a screen nobody could press its
  // buttons: it generates (when it counts its own range), prints, closes.
  void Run();

  const TChartHeadings& Headings() const { return FHeadings; }
  const TChartData& Data() const { return FData; }
  const TChartForm& Form() const { return FForm; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowData();

  const TRunContext& FContext;
  const TChartForm& FForm;
  QString FTitle;
  TEntrySelection FSelection;
  TChartData FData;
  TChartHeadings FHeadings;
  TGenerator FGenerator;
  QChartView* FView = nullptr;
  QLabel* FTop = nullptr;
  QLabel* FBottom = nullptr;
  std::unique_ptr<TChartPlot> FPlot;
};

// The view row of a chart entry (event etView), written when its window
// has closed.
void WriteChartViewRow(const TRunContext& context, const TReportLogRow& row);

// Whether the program has a screen to show windows on (not the offscreen
// or minimal platform of headless runs and tests).
bool ChartWindowsHaveScreen();
