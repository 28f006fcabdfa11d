#include "reports/operations/MovesTexts.h"

#include "core/RegionalFormats.h"

namespace MovesTexts {

QString OrNone(bool null, const QString& stored, const QString& none) {
  return null ? none : stored;
}

QString MoveCell(const QString& cellNo) {
  return cellNo.isEmpty() ? QStringLiteral("None assigned.") : cellNo;
}

QString LocationText(const TTracking& row) {
  const QChar quote = QLatin1Char('"');
  const auto line = [&](const QString& lead, const QString& place, const QDate& day,
                        const QTime& time) {
    return lead + quote + place + quote + QLatin1Char(' ') + DateToStr(day) + quote +
           QLatin1Char(' ') + TimeToStr(time);
  };
  if (row.Status == 1)
    return line(QStringLiteral("Location: Checked In at "), row.Location, row.CheckInDate,
                row.CheckInTime);
  if (row.Status == 2)
    return line(QStringLiteral("Location: Checked Out to "), row.NextLocation, row.CheckOutDate,
                row.CheckOutTime);
  return {};
}

QString SheetCell(const QString& cellNo) {
  const QString cell = cellNo.trimmed();
  return cell.isEmpty() ? QStringLiteral("Cell not assigned.") : cell;
}

QString HoldLine(bool hold) {
  return hold ? QStringLiteral("*** Hold For Another Agency ***") : QString();
}

QString BondGivenBy(const TCaseBond& bond) {
  if (bond.Leo) return bond.LeoAuthority;
  if (bond.Judge) return bond.JudgeName;
  return QStringLiteral("No Bond");
}

QString BondAmount(const TCaseBond& bond) {
  if (bond.Leo) return FormatCurrency(bond.LeoAmount, 2);
  if (bond.Judge) return FormatCurrency(bond.JudgeAmount, 2);
  return QStringLiteral("$0.00");
}

QString AttorneyText(const TAttorney& attorney) {
  if (attorney.RetainPrivate || attorney.PublicDefender) return attorney.Name;
  if (attorney.GivesUp) return QStringLiteral("Gives up Attorney");
  if (attorney.UnableToAfford) return QStringLiteral("Stated Unable to Afford Attorney");
  if (attorney.NotQualified) return QStringLiteral("Does not qualify for Attorney");
  if (attorney.Undecided) return QStringLiteral("Undecided on Attorney");
  return QStringLiteral("N/A");
}

QString ChargeBond(bool null, const QString& stored) {
  return null ? QStringLiteral("0") : stored;
}

}  // namespace MovesTexts
