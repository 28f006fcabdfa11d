#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

// The daily counts the procedure returned, as the layouts print them.
struct TAdpDay {
  QDate Day;
  int Male = 0, Female = 0, Unknown = 0, Total = 0, Juvenile = 0;
};

// What the two layouts print besides their rows: the range and the
// averages of the range (male, female, unknown, total, juvenile).
struct TAdpInputs {
  QDate Start, End;
  std::vector<TAdpDay> Days;
  std::array<long long, 5> Averages{};
};

// rptAverageDailyPopulation: a row per day and the averages of the range.
void BuildAdpTable(TReport& report, const TEntryInputs& inputs, const TAdpInputs& adp);
// rptAverageDailyPopulationChart: male, female and unknown bars per day.
void BuildAdpChart(TReport& report, const TEntryInputs& inputs, const TAdpInputs& adp);
