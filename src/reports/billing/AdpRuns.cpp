#include "reports/billing/AdpRuns.h"

#include "data/KsMSAccess.h"
#include "reports/billing/AdpLayouts.h"
#include "reports/billing/AdpTexts.h"
#include "reports/framework/dialogs/DateEntryModels.h"
#include "session/RunContext.h"

#include <utility>

namespace {

const QString kCall = QStringLiteral(
    "{:RETURN_VALUE = CALL Jail.dbo.kssp_UpdateDailyPopulation;1(:FaciCode, :StartDate, "
    ":StopDate)}");

TAdpInputs ReadDays(TKsCustomDataSet& rows, const QDate& start, const QDate& end) {
  TAdpInputs adp;
  adp.Start = start;
  adp.End = end;
  std::array<double, 5> sums{};
  const auto value = [&](const char* name) {
    return rows.FieldByName(QString::fromLatin1(name)).AsInteger();
  };
  for (rows.First(); !rows.Eof(); rows.Next()) {
    TAdpDay day;
    day.Day = rows.FieldByName(QStringLiteral("Date")).AsDateTime().date();
    day.Male = value("AverageMale");
    day.Female = value("AverageFemale");
    day.Unknown = value("AverageUnknown");
    day.Total = value("AverageTotal");
    day.Juvenile = value("AverageJuvenile");
    sums[0] += day.Male;
    sums[1] += day.Female;
    sums[2] += day.Unknown;
    sums[3] += day.Total;
    sums[4] += day.Juvenile;
    adp.Days.push_back(day);
  }
  for (std::size_t i = 0; i < sums.size(); ++i)
    adp.Averages[i] = AdpTexts::RangeAverage(sums[i], int(adp.Days.size()));
  return adp;
}

}  // namespace

TEntryRun AdpRun(bool asChart) {
  return [asChart](const TRunContext& context, const TEntryRow& row) {
    auto [start, end] = AdpTexts::PreviousMonth(QDate::currentDate());
    const TEntryDialog& dialog = row.Dialogs.front();
    if (!ExecuteDateRangeEntry(dialog.Caption, dialog.Instructions, start, end)) return;
    if (start > end) std::swap(start, end);
    TEntrySelection selection = NewSelection(context);
    selection.DateFrom = start;
    selection.DateTo = end;
    RunReportEntry(row.Handler, row.ErrorStyle, [&] {
      TKsMSStoredProc procedure(QStringLiteral("spUpdateDailyPopulation"));
      procedure.SetConnection(context.Jail);
      procedure.SQL().SetText(kCall);
      procedure.ParamByName(QStringLiteral("FaciCode")).SetAsString(context.Facility.Code);
      procedure.ParamByName(QStringLiteral("StartDate"))
          .SetAsDateTime(QDateTime(start, QTime(0, 0), Qt::UTC));
      procedure.ParamByName(QStringLiteral("StopDate"))
          .SetAsDateTime(QDateTime(end, QTime(0, 0), Qt::UTC));
      procedure.Open();
      const TAdpInputs adp = ReadDays(procedure, start, end);
      PrintEntryLayout(context, row, selection, procedure,
                       [&adp, asChart](TReport& report, const TEntryInputs& inputs) {
                         if (asChart)
                           BuildAdpChart(report, inputs, adp);
                         else
                           BuildAdpTable(report, inputs, adp);
                       });
    });
  };
}
