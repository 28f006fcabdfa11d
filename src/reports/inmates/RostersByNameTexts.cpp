#include "reports/inmates/RostersByNameTexts.h"

#include "core/RegionalFormats.h"
#include "reports/engine/DisplayFormat.h"
#include "reports/framework/run/ReportRowTexts.h"

#include <cmath>

namespace RostersByNameTexts {

QString BondBy(const TCaseBond& bond) {
  if (bond.ByLeo) return bond.LeoAuthority;
  if (bond.ByJudge) return bond.JudgeName;
  return QStringLiteral("No Bond");
}

QString BondAmount(const TCaseBond& bond) {
  if (bond.ByLeo) return FormatCurrency(bond.LeoAmount, 2);
  if (bond.ByJudge) return FormatCurrency(bond.JudgeAmount, 2);
  return QStringLiteral("$0.00");
}

QString Attorney(const TCaseAttorney& attorney) {
  if (attorney.Retained || attorney.PublicDefender) return attorney.Name;
  const struct {
    bool Stated;
    const char* Text;
  } statements[] = {
      {attorney.GivesUp, "Gives up Attorney"},
      {attorney.UnableToAfford, "Stated Unable to Afford Attorney"},
      {attorney.NotQualified, "Does not qualify for Attorney"},
      {attorney.Undecided, "Undecided on Attorney"},
  };
  for (const auto& statement : statements)
    if (statement.Stated) return QString::fromLatin1(statement.Text);
  return QStringLiteral("N/A");
}

QString ChargeBondAmount(const QVariant& amount) {
  return FormatFloat(QStringLiteral("$###,###,##0.00"), amount.toDouble());
}

QString TrustyStatus(bool trusty, const QString& status) {
  return trusty ? ReportRowTexts::OrNotApplicable(status) : QString();
}

QString RangeBound(const QDate& date, const QTime& time) {
  return DateToStr(date) + QLatin1Char(' ') + TimeToStr(time);
}

QString HoursOut(double minutes) {
  const double hours = std::nearbyint(minutes / 60.0);
  return hours == 0 ? QString() : QString::number(hours, 'f', 0);
}

}  // namespace RostersByNameTexts
