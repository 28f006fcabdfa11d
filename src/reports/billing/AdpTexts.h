#pragma once

#include <QDate>
#include <QDateTime>

#include <vector>

// The figures of the average daily population report.
namespace AdpTexts {

// The range the dialog starts from: the first to the last day of the month
// before `today`.
std::pair<QDate, QDate> PreviousMonth(const QDate& today);

// The average of a column over the range's days, rounded to the nearest
// whole number with halves to the even one (10.5 -> 10, 11.5 -> 12); 0
// without days.
long long RangeAverage(double sum, int days);

}  // namespace AdpTexts
