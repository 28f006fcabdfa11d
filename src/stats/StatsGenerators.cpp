#include "stats/StatsGenerators.h"

#include "data/KsMSAccess.h"
#include "reports/framework/run/ReportRun.h"
#include "stats/GeneratorStatements.h"

#include <QDate>

#include <algorithm>

namespace {

// Rows of a statement, read on a query of the counting run's own.
int RowCount(TKsSQLDatabase& jail, const TStatement& statement) {
  TKsMSQuery query(QStringLiteral("qryStatistic"));
  query.SetConnection(&jail);
  TRunQuery run(query);
  run.Set(statement);
  run.Open();
  return query.RecordCount();
}

QStringList BookingYears(TKsSQLDatabase& jail, const TStatement& statement) {
  TKsMSQuery query(QStringLiteral("qryStatistic"));
  query.SetConnection(&jail);
  TRunQuery run(query);
  run.Set(statement);
  run.Open();
  QStringList years;
  const TField& day = query.FieldByName(QStringLiteral("BOOKDATE"));
  for (query.First(); !query.Eof(); query.Next())
    years << (day.IsNull() ? QString() : QString::number(day.AsDateTime().date().year()));
  return years;
}

}  // namespace

namespace StatsGenerators {

TChartData CountReleases(TKsSQLDatabase& jail, const TEntrySelection& selection) {
  TChartData data;
  for (const auto& [series, statement] : GeneratorStatements::ReleaseQueries(selection))
    data.Series.push_back({series, {{QString(), double(RowCount(jail, statement))}}});
  return data;
}

TChartData CountSentences(TKsSQLDatabase& jail, const TEntrySelection& selection) {
  TChartSeries all =
      ChartData::CountValues(BookingYears(jail, GeneratorStatements::AllSentenceRows(selection)),
                             TPointOrder::poQueryOrder, QStringLiteral("Total Inmates"));
  std::sort(all.Points.begin(), all.Points.end(),
            [](const TChartPoint& a, const TChartPoint& b) { return a.Label < b.Label; });
  TChartSeries sentenced =
      ChartData::CountValues(BookingYears(jail, GeneratorStatements::SentencedRows(selection)),
                             TPointOrder::poCountDescending, QStringLiteral("Sentenced Inmates"));
  TChartData data;
  data.Series = {all, sentenced};
  return data;
}

void EmptyAverages(TKsMSTable& table) {
  if (table.Active())
    table.Refresh();
  else
    table.Open();
  table.First();
  while (!table.IsEmpty()) table.Delete();
}

std::vector<TYearStay> FillAverages(TKsSQLDatabase& jail, TKsMSTable& table, int years,
                                    int currentYear) {
  EmptyAverages(table);
  for (int year = currentYear - years; year < currentYear; ++year) {
    const QDate begin(year, 1, 1);
    const QDate end = begin.addDays(begin.daysInYear() - 1);
    TKsMSQuery query(QStringLiteral("qryAverageLengthOfStayChart"));
    query.SetConnection(&jail);
    TRunQuery run(query);
    run.Set(GeneratorStatements::YearOfStays(begin, end));
    run.Open();
    const qint64 inmates = query.FieldByName(QStringLiteral("TOTAL_INMATES_IN_JAIL")).AsLargeInt();
    const qint64 days = query.FieldByName(QStringLiteral("TOTAL_DAYS_IN_JAIL")).AsLargeInt();
    if (!table.Active()) table.Open();
    table.Append();
    table.FieldByName(QStringLiteral("AVERAGE"))
        .SetAsFloat(inmates > 0 ? double(days) / inmates : 0);
    table.FieldByName(QStringLiteral("YEAR")).SetAsInteger(year);
    table.Post();
  }
  return ReadAverages(table);
}

std::vector<TYearStay> ReadAverages(TKsMSTable& table) {
  table.Refresh();
  std::vector<TYearStay> rows;
  for (table.First(); !table.Eof(); table.Next())
    rows.push_back({table.FieldByName(QStringLiteral("YEAR")).AsInteger(),
                    table.FieldByName(QStringLiteral("AVERAGE")).AsFloat()});
  std::stable_sort(rows.begin(), rows.end(),
                   [](const TYearStay& a, const TYearStay& b) { return a.Year < b.Year; });
  return rows;
}

}  // namespace StatsGenerators
