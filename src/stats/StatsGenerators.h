#pragma once

#include "reports/framework/run/EntrySelection.h"
#include "stats/ChartData.h"

#include <vector>

class TKsMSTable;
class TKsSQLDatabase;

// The population statistics the charts draw, counted on the jail
// connection into values the counting window keeps.

namespace StatsGenerators {

// The ten release categories of the range's booking days, one series of
// one point each, in the chart's order. Every call counts all ten afresh.
TChartData CountReleases(TKsSQLDatabase& jail, const TEntrySelection& selection);

// "Total Inmates" per booking year (years ascending) and "Sentenced
// Inmates" per booking year (largest count first).
TChartData CountSentences(TKsSQLDatabase& jail, const TEntrySelection& selection);

struct TYearStay {
  int Year = 0;
  double Average = 0;
};

// The average length of stay of each of the `years` calendar years before
// `currentYear`, oldest first, computed through `table` (JBAVERAGE), which
// is emptied before it is filled. A year without inmates averages 0. The
// caller empties the table again when the chart closes (EmptyAverages).
std::vector<TYearStay> FillAverages(TKsSQLDatabase& jail, TKsMSTable& table, int years,
                                    int currentYear);
// Deletes every row of the table.
void EmptyAverages(TKsMSTable& table);
// The table's rows as the chart draws them: by year ascending.
std::vector<TYearStay> ReadAverages(TKsMSTable& table);

}  // namespace StatsGenerators
