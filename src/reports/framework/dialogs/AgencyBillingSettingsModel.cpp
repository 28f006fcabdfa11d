#include "reports/framework/dialogs/AgencyBillingSettingsModel.h"

TAgencyBillingSettingsModel::TAgencyBillingSettingsModel(const QString& orgName,
                                                         const TAgencyBillingSettings& settings)
    : ChargeFirstDay(settings.ChargeFirstDay),
      ChargeLastDay(settings.ChargeLastDay),
      ChargeCheckOut(settings.ChargeCheckOut),
      ChargeCheckIn(settings.ChargeCheckIn),
      AmountText(settings.Amount.ToFixedText()),
      FOrgName(orgName),
      FSettings(settings) {}

QString TAgencyBillingSettingsModel::LiteralLabelText(const QString& orgName) {
  QString text = orgName;
  text.replace(QStringLiteral("\\\\"), QStringLiteral("\\\\\\\\"));
  text.replace(QStringLiteral("&"), QStringLiteral("&&"));
  return text;
}

QString TAgencyBillingSettingsModel::Save() {
  TKsCurrency amount;
  if (!TKsCurrency::TryParse(AmountText, amount))
    return QStringLiteral("'%1' is not a valid floating point value").arg(AmountText);
  FSettings = {ChargeFirstDay, ChargeLastDay, ChargeCheckOut, ChargeCheckIn, amount};
  return {};
}
