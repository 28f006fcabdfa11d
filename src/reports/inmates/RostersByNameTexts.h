#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

// The texts the "By Name" rosters print for fields whose text is more than
// the field's value: a case's bond and attorney, a charge's bond, the trusty
// status of the short roster, the range bounds under the picture rosters'
// titles and the hours out of the roster of one day.
namespace RostersByNameTexts {

// The bond columns of a case row.
struct TCaseBond {
  bool ByLeo = false;
  QString LeoAuthority;
  double LeoAmount = 0;
  bool ByJudge = false;
  QString JudgeName;
  double JudgeAmount = 0;
};

// The attorney columns of a case row.
struct TCaseAttorney {
  QString Name;
  bool Retained = false;
  bool PublicDefender = false;
  bool GivesUp = false;
  bool UnableToAfford = false;
  bool NotQualified = false;
  bool Undecided = false;
};

// Who set the bond: the LEO authority, else the judge, else "No Bond".
QString BondBy(const TCaseBond& bond);
// The bond the LEO or the judge set, as currency; "$0.00" without either.
QString BondAmount(const TCaseBond& bond);
// The attorney's name when one was retained or assigned, else what the
// inmate stated about an attorney, else "N/A".
QString Attorney(const TCaseAttorney& attorney);
// A charge's bond in the layout's money format; an empty amount is "$0.00".
QString ChargeBondAmount(const QVariant& amount);

// Only a trusty has a trusty status worth printing: "N/A" for a trusty
// without one, nothing for an inmate who is not a trusty.
QString TrustyStatus(bool trusty, const QString& status);

// A bound of a booking range as the range dialog showed it: short date and
// long time, in the regional formats in force.
QString RangeBound(const QDate& date, const QTime& time);

// The minutes out of one day in whole hours, an exact half going to the
// even hour; nothing when that is 0.
QString HoursOut(double minutes);

}  // namespace RostersByNameTexts
