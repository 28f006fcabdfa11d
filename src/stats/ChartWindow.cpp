/*
 * A dialog for one chart form: labels above and below a QChartView, Print and Close buttons, and
 * an optional Generate Chart button. Data arrives through SetData or the generator; either
 * rebuilds the headings, refills the plot and places marks again. Print turns the form, headings
 * and data into a report document, delivers it and logs the form's print row. Run opens the dialog
 * only when a real screen exists; otherwise it generates, if it can, and prints.
 */
#include "stats/ChartWindow.h"

#include "core/Exception.h"
#include "core/UserPrompts.h"
#include "data/utTransLog.h"
#include "reports/framework/run/ReportOutput.h"
#include "reports/framework/run/ReportRun.h"
#include "session/RunContext.h"
#include "session/dmJailAdminReports.h"
#include "stats/ChartDocument.h"
#include "stats/ChartPlot.h"

#include <QChart>
#include <QChartView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Qt's offscreen and minimal platforms have no screen to show the dialog on, so Run prints without
// opening it.
bool ChartWindowsHaveScreen() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

TChartWindow::TChartWindow(const TRunContext& context, const TChartForm& form, const QString& title,
                           const TEntrySelection& selection)
    : FContext(context), FForm(form), FTitle(title), FSelection(selection) {
  setWindowTitle(form.Caption);
  resize(900, 640);
  auto* layout = new QVBoxLayout(this);
  FTop = new QLabel(this);
  FTop->setAlignment(Qt::AlignHCenter);
  FBottom = new QLabel(this);
  FBottom->setAlignment(Qt::AlignHCenter);
  auto* chart = new QChart();
  FView = new QChartView(chart, this);
  FView->setRenderHint(QPainter::Antialiasing);
  FPlot = std::make_unique<TChartPlot>(*chart, form);
  // Marks stand on the plot area, which settles after every layout.
  connect(chart, &QChart::plotAreaChanged, this, [this] { FPlot->PlaceMarks(); });
  layout->addWidget(FTop);
  layout->addWidget(FView, 1);
  layout->addWidget(FBottom);

  auto* panel = new QHBoxLayout();
  panel->addStretch();
  auto* print = new QPushButton(QStringLiteral("Print"), this);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  connect(print, &QPushButton::clicked, this, [this] { Print(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  panel->addWidget(print);
  panel->addWidget(close);
  layout->addLayout(panel);
  // Fills from the still-empty FData, so title and legend settings are in place before any data
  // arrives.
  FPlot->Fill(FTitle, FData);
}

TChartWindow::~TChartWindow() = default;

void TChartWindow::SetData(const TChartData& data) {
  FData = data;
  // Headings come from the current FSelection, so after Generate they show the newly chosen range.
  FHeadings = ChartHeadings::Make(FForm, FTitle, FContext.Facility.Description, FSelection,
                                  FContext.UserName);
  ShowData();
}

void TChartWindow::SetGenerator(TGenerator generator) {
  FGenerator = std::move(generator);
  auto* generate = new QPushButton(QStringLiteral("Generate Chart"), this);
  connect(generate, &QPushButton::clicked, this, [this] { Generate(); });
  // Inserts into the last layout added, the button row, at index 1: after the stretch and before
  // Print.
  if (auto* panel = qobject_cast<QBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout()))
    panel->insertWidget(1, generate);
}

bool TChartWindow::Generate() {
  if (!FGenerator) return false;
  // Works on a copy; FSelection changes only when the generator succeeds, so a cancelled or failed
  // run keeps the old range and data.
  TEntrySelection selection = FSelection;
  TChartData data;
  try {
    THourglass hourglass;
    if (!FGenerator(selection, data)) return false;
  } catch (const std::exception& e) {
    UserPrompts().ShowWarning(ExceptionMessage(e));
    return false;
  }
  FSelection = selection;
  SetData(data);
  return true;
}

void TChartWindow::Print() {
  const TReportDocument document = ChartDocument(FForm, FHeadings, FData);
  FContext.Output->Deliver(document);
  // The print row is written after the document is handed to the output.
  WriteReportLog(FContext, FForm.PrintLog);
}

void TChartWindow::Run() {
  if (ChartWindowsHaveScreen()) {
    exec();
    return;
  }
  // Headless: a failed or cancelled generation prints nothing; with no generator, the data already
  // set is printed.
  if (FGenerator && !Generate()) return;
  Print();
}

void TChartWindow::ShowData() {
  FPlot->Fill(FTitle, FData);
  FTop->setText(FHeadings.SubTitles.join(QLatin1Char('\n')));
  QStringList bottom = FHeadings.SubFooters;
  bottom << FHeadings.Footer;
  FBottom->setText(bottom.join(QLatin1Char('\n')));
  // Marks are placed for the new data here; plotAreaChanged places them again whenever the layout
  // moves the plot.
  FPlot->PlaceMarks();
}

void TChartWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Also covers resizes that leave the plot area signal quiet.
  FPlot->PlaceMarks();
}

void WriteChartViewRow(const TRunContext& context, const TReportLogRow& row) {
  TdtmJailAdminReports* session = context.Session;
  // The row is captured by value, so the write stays valid if the output runs it later.
  const auto write = [session, row] {
    session->WriteJailReportsTransLog(row.Key1, row.Key2, etView, row.Table, row.Note, row.Key3);
  };
  // A headless run keeps it behind the print row until its file is in place.
  if (!context.Output->KeepLogRow(write)) write();
}
