#include "stats/StatsChartsRuns.h"

#include "core/UserPrompts.h"
#include "data/KsDataSet.h"
#include "reports/framework/run/ReportRun.h"
#include "session/dmJailAdminReports.h"
#include "stats/ChartWindow.h"
#include "stats/StatsGenerators.h"

namespace {

QString TitleOf(const TEntryRow& row, const TChartForm& form) {
  return row.Title.isEmpty() ? form.Title : row.Title;
}

using TCount = TChartData (*)(TKsSQLDatabase&, const TEntrySelection&);

TEntryRun GeneratingChartRun(const TChartForm& form, TCount count) {
  return [&form, count](const TRunContext& context, const TEntryRow& row) {
    RunReportEntry(row.Handler, row.ErrorStyle, [&] {
      TChartWindow window(context, form, TitleOf(row, form), NewSelection(context));
      window.SetGenerator([&context, &row, count](TEntrySelection& selection, TChartData& data) {
        if (!AskEntryDialogs(context, row.Dialogs, selection)) return false;
        data = count(*context.Jail, selection);
        return true;
      });
      window.Run();
      WriteChartViewRow(context, row.Log);
    });
  };
}

}  // namespace

TEntryRun CountedChartRun(TCountedChart chart) {
  return [chart](const TRunContext& context, const TEntryRow& row) {
    TEntrySelection selection;
    if (!AskEntry(context, row, selection)) return;
    TChartData data;
    bool counted = false;
    RunReportEntry(row.Handler, row.ErrorStyle, [&] {
      TRunQuery query(context.Session->qryGeneric);
      query.Set(row.Statement(selection));
      query.Open();
      TChartSeries series = ChartData::CountRows(*query, chart.LabelColumn, chart.Order);
      if (chart.OffenseNames) series = ChartData::WithOffenseNames(series);
      data.Series.push_back(series);
      counted = true;
    });
    if (!counted) return;
    if (data.IsEmpty()) {
      UserPrompts().ShowInformation(row.NoData);
      return;
    }
    RunReportEntry(row.Handler, row.ErrorStyle, [&] {
      TChartWindow window(context, *chart.Form, TitleOf(row, *chart.Form), selection);
      window.SetData(data);
      window.Run();
      WriteChartViewRow(context, row.Log);
    });
  };
}

TEntryRun ReleaseChartRun() {
  return GeneratingChartRun(ChartForms::Releases(), &StatsGenerators::CountReleases);
}

TEntryRun SentencedChartRun() {
  return GeneratingChartRun(ChartForms::Sentenced(), &StatsGenerators::CountSentences);
}
