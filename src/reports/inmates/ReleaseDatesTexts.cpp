#include "reports/inmates/ReleaseDatesTexts.h"

#include "core/RegionalFormats.h"
#include "data/utJailDateTimeLib.h"
#include "reports/engine/ReportPipeline.h"

namespace ReleaseDatesTexts {

QString RangeBound(const QDate& day, const QTime& time) {
  const QString date =
      day.isValid() ? FormatDateTime(QStringLiteral("mm/dd/yyyy"), day) : QString();
  const QString clock = time.isValid() ? TimeToStr(time) : QString();
  return (date + QLatin1Char(' ') + clock).trimmed();
}

QString ColumnName(const TReportPipeline& rows) {
  return FormatFullName(rows.GetFieldAsString(QStringLiteral("FNAME")),
                        rows.GetFieldAsString(QStringLiteral("MNAME")),
                        rows.GetFieldAsString(QStringLiteral("LNAME")), 23,
                        rows.GetFieldAsString(QStringLiteral("TITLE")));
}

QString ReleasedOnDay(const QVariant& totalInmates, qlonglong bookingsCounted) {
  if (totalInmates.isValid() && !totalInmates.isNull())
    return QString::number(totalInmates.toLongLong());
  return QString::number(bookingsCounted);
}

}  // namespace ReleaseDatesTexts
