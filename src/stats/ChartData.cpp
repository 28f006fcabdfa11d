/*
 * Builds chart series from raw values. CountValues gives each distinct string one point, in order
 * of first appearance, and can re-sort the points by count. CountRows reads one trimmed column
 * across a dataset and passes the values to CountValues. Offense-code labels can be replaced by
 * group names, and Percent formats a share for marks and legends.
 */
#include "stats/ChartData.h"

#include "data/KsDataSet.h"

#include <QHash>

#include <algorithm>

double TChartSeries::Total() const {
  double total = 0;
  for (const TChartPoint& point : Points) total += point.Value;
  return total;
}

bool TChartData::IsEmpty() const {
  return std::all_of(Series.begin(), Series.end(),
                     [](const TChartSeries& s) { return s.Points.empty(); });
}

namespace ChartData {

TChartSeries CountValues(const QStringList& values, TPointOrder order, const QString& title) {
  TChartSeries series;
  series.Title = title;
  // Maps each value to its index in Points, so a repeated value increments the same point; for
  // example {A, B, A} gives A=2, B=1.
  QHash<QString, int> at;
  for (const QString& value : values) {
    auto it = at.find(value);
    if (it == at.end()) {
      at.insert(value, int(series.Points.size()));
      series.Points.push_back({value, 1});
    } else {
      series.Points[*it].Value += 1;
    }
  }
  // stable_sort keeps first-appearance order among equal counts; {B, A, A, C} gives A=2, B=1, C=1.
  if (order == TPointOrder::poCountDescending)
    std::stable_sort(series.Points.begin(), series.Points.end(),
                     [](const TChartPoint& a, const TChartPoint& b) { return a.Value > b.Value; });
  return series;
}

TChartSeries CountRows(TKsCustomDataSet& rows, const QString& column, TPointOrder order,
                       const QString& title) {
  QStringList values;
  const TField& field = rows.FieldByName(column);
  // Walks from First to Eof, leaving the dataset's cursor at its end. Trimming makes " X" and "X"
  // the same point.
  for (rows.First(); !rows.Eof(); rows.Next()) values << field.AsString().trimmed();
  return CountValues(values, order, title);
}

QString OffenseGroupName(const QString& code) {
  static const QHash<QString, QString> kNames = {
      {QStringLiteral("32001"), QStringLiteral("Property")},
      {QStringLiteral("32002"), QStringLiteral("Sex Offenses")},
      {QStringLiteral("32003"), QStringLiteral("Assault")},
      {QStringLiteral("32004"), QStringLiteral("Traffic")},
      {QStringLiteral("32005"), QStringLiteral("Drugs")},
      {QStringLiteral("32006"), QStringLiteral("Fraud")},
      {QStringLiteral("32007"), QStringLiteral("Other")},
      {QStringLiteral("32008"), QStringLiteral("LARC")},
      {QStringLiteral("32009"), QStringLiteral("Kidnap")},
      {QStringLiteral("32010"), QStringLiteral("Burglary")},
      {QStringLiteral("32011"), QStringLiteral("Murder")},
      {QStringLiteral("32012"), QStringLiteral("Robbery")},
  };
  if (code.isEmpty()) return QStringLiteral("Unknown");
  return kNames.value(code, code);
}

TChartSeries WithOffenseNames(TChartSeries series) {
  for (TChartPoint& point : series.Points) point.Label = OffenseGroupName(point.Label);
  return series;
}

// A non-positive total gives "0%" instead of dividing by zero; 2 of 3 gives "66.7%".
QString Percent(double value, double total) {
  if (total <= 0) return QStringLiteral("0%");
  return QString::number(value * 100.0 / total, 'f', 1) + QLatin1Char('%');
}

}  // namespace ChartData
