#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

// The texts the head count and inmate count layouts print, as plain
// functions of the values they are made from.
namespace InmateCountsTexts {

// The adults/juveniles heading of a head count group: an empty flag counts
// as an adult.
QString AgeGroupHeading(const QVariant& juvenile);

// One active tracking row of a booking: where the inmate is now.
struct TTrackingRow {
  int Status = 0;  // 1 checked in, 2 checked out
  QString Location;
  QString NextLocation;
  QDateTime CheckInDate, CheckInTime;
  QDateTime CheckOutDate, CheckOutTime;
};

// The third line of a head count row: "Location: Checked In at ..." or
// "Location: Checked Out to ...", or the bare caption "Location" for any
// other status.
QString LocationLine(const TTrackingRow& row);
// The caption a row keeps when it has no single active tracking row.
QString BareLocationLine();

// A booking number as the server compares it (case and trailing blanks
// ignored), so a row finds the tracking rows the server would match to it.
QString BookingKey(const QString& bookNo);

// A range bound as the date/time-range dialog displays it: short date, a
// blank, long time.
QString RangeBoundText(const QDate& date, const QTime& time);

// pplblAsofCount: the caption ("Active Inmate Count As Of ") followed by the
// date, a blank, the time and a blank, as the as-of dialog displays them.
QString AsOfCountTitle(const QString& caption, const QDate& date, const QTime& time);

}  // namespace InmateCountsTexts
