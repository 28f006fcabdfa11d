#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

class TReportPipeline;

// The texts the release lists print for values that are more than a field.
namespace ReleaseDatesTexts {

// A bound of the release range under the title: the date as "mm/dd/yyyy",
// a blank and the time as the dialog showed it, trimmed (no time: the date
// alone).
QString RangeBound(const QDate& day, const QTime& time);

// The name of the pipeline's row in the fixed name column of the release
// lists: last name first, padded and cut to 23 characters.
QString ColumnName(const TReportPipeline& rows);

// "Inmates Released:" under a day of the jurisdiction list with cases: the
// row's TotalInmates, or the bookings counted when it has none.
QString ReleasedOnDay(const QVariant& totalInmates, qlonglong bookingsCounted);

}  // namespace ReleaseDatesTexts
