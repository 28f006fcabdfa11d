#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// The texts the move lists and the first-appearance sheet print for their
// fields.
namespace MovesTexts {

// The stored text, or `none` for NULL ("No court assigned.", "N/A", ...).
QString OrNone(bool null, const QString& stored, const QString& none);
// The move lists' cell: "None assigned." when empty.
QString MoveCell(const QString& cellNo);

// A booking's active tracking row.
struct TTracking {
  int Status = 0;  // 1 checked in, 2 checked out
  QString Location, NextLocation;
  QDate CheckInDate, CheckOutDate;
  QTime CheckInTime, CheckOutTime;
};
// "Location: Checked In at "LOCATION" date" time" (short date, long time),
// or "Location: Checked Out to " with the next location and the check-out
// moment; empty for any other status.
QString LocationText(const TTracking& row);

// The first-appearance sheet's cell: trimmed, "Cell not assigned." when empty.
QString SheetCell(const QString& cellNo);
// "*** Hold For Another Agency ***" for a hold, else empty.
QString HoldLine(bool hold);

// A case's bond answers.
struct TCaseBond {
  bool Leo = false, Judge = false;
  QString LeoAuthority, JudgeName;
  double LeoAmount = 0, JudgeAmount = 0;
};
// Who gave the bond: the officer's authority, the judge or "No Bond".
QString BondGivenBy(const TCaseBond& bond);
// The amount of that bond in currency with two decimals; "$0.00" without.
QString BondAmount(const TCaseBond& bond);

// A case's attorney answers.
struct TAttorney {
  QString Name;
  bool RetainPrivate = false, PublicDefender = false, GivesUp = false, UnableToAfford = false,
       NotQualified = false, Undecided = false;
};
// The retained or assigned attorney's name, else the first answer given,
// else "N/A".
QString AttorneyText(const TAttorney& attorney);

// A charge's bond amount: "0" for NULL, otherwise the stored amount.
QString ChargeBond(bool null, const QString& stored);

}  // namespace MovesTexts
