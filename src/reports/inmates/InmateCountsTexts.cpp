#include "reports/inmates/InmateCountsTexts.h"

#include "core/RegionalFormats.h"
#include "reports/engine/ReportGraphics.h"

namespace InmateCountsTexts {

QString AgeGroupHeading(const QVariant& juvenile) {
  return VariantToBool(juvenile) ? QStringLiteral("Juveniles") : QStringLiteral("Adults");
}

QString BareLocationLine() {
  return QStringLiteral("Location");
}

QString LocationLine(const TTrackingRow& row) {
  // The suite prints a quote after the date as well; kept as users know it.
  const auto at = [](const QString& place, const QDateTime& date, const QDateTime& time) {
    const QChar quote = QLatin1Char('"');
    return quote + place + quote + QLatin1Char(' ') +
           FormatDateTime(QStringLiteral("mm/dd/yyyy"), date) + quote + QLatin1Char(' ') +
           FormatDateTime(QStringLiteral("hh:nn AM/PM"), time);
  };
  switch (row.Status) {
    case 1:
      return QStringLiteral("Location: Checked In at ") +
             at(row.Location, row.CheckInDate, row.CheckInTime);
    case 2:
      return QStringLiteral("Location: Checked Out to ") +
             at(row.NextLocation, row.CheckOutDate, row.CheckOutTime);
    default:
      return BareLocationLine();
  }
}

QString BookingKey(const QString& bookNo) {
  qsizetype end = bookNo.size();
  while (end > 0 && bookNo.at(end - 1) == QLatin1Char(' ')) --end;
  return bookNo.left(end).toCaseFolded();
}

QString RangeBoundText(const QDate& date, const QTime& time) {
  return DateToStr(date) + QLatin1Char(' ') + TimeToStr(time);
}

QString AsOfCountTitle(const QString& caption, const QDate& date, const QTime& time) {
  return caption + RangeBoundText(date, time) + QLatin1Char(' ');
}

}  // namespace InmateCountsTexts
