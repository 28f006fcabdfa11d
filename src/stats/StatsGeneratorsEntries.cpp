#include "stats/StatsGeneratorsEntries.h"

#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/dialogs/AveLengthYearPickerModel.h"
#include "reports/framework/dialogs/ParameterDialogs.h"
#include "reports/framework/run/ReportFamily.h"
#include "session/dmJailAdminReports.h"
#include "stats/ChartWindow.h"
#include "stats/StatsGenerators.h"

#include <QDate>

namespace {

TChartData AverageChartData(const std::vector<StatsGenerators::TYearStay>& years) {
  TChartSeries series;
  series.Title = QStringLiteral("Average Length of Stay");
  for (const auto& year : years)
    series.Points.push_back({QString::number(year.Year), year.Average});
  return TChartData{{series}};
}

void RunAverageLengthOfStay(const TRunContext& context, const TEntryRow& row) {
  TAveLengthYearPickerModel picker;
  if (!context.Dialogs->ShowAveLengthYearPicker(picker)) return;
  TKsMSTable& table = context.Session->tblAveStay;
  RunReportEntry(
      row.Handler, row.ErrorStyle,
      [&] {
        StatsGenerators::FillAverages(*context.Jail, table, picker.Years,
                                      QDate::currentDate().year());
        TChartWindow window(context, ChartForms::AverageStay(), ChartForms::AverageStay().Title,
                            NewSelection(context));
        window.SetData(AverageChartData(StatsGenerators::ReadAverages(table)));
        window.Run();
        StatsGenerators::EmptyAverages(table);
      },
      // The table holds rows only while the chart is shown.
      [&] {
        try {
          StatsGenerators::EmptyAverages(table);
        } catch (...) {
          // The first error is the one the user is shown.
        }
      });
}

}  // namespace

TEntryRow AverageLengthOfStayRow() {
  TEntryRow row;
  row.Handler = QStringLiteral("AverageLengthofStay1Click");
  row.Title = QStringLiteral("Average Length of Stay");
  row.Run = RunAverageLengthOfStay;
  return row;
}

void RegisterStatsGenerators(TReportCatalogue& catalogue) {
  const TEntryRow row = AverageLengthOfStayRow();
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::StatsGenerators), {row});
  // The year picker is no dialog kind of the entry table; its answer
  // ("years") is named here so the command line may give it.
  catalogue.RegisterHandler(
      row.Handler,
      [row](const TRunContext& context, const TReportCatalogueEntry&) { row.Run(context, row); },
      TEntryInputNames{{QStringLiteral("years")}, {}});
}
