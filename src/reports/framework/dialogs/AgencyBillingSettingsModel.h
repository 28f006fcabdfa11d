#pragma once

#include "core/KsCurrency.h"

#include <QString>

// The settings record of one agency: four flags and the rate.
struct TAgencyBillingSettings {
  bool ChargeFirstDay = false;
  bool ChargeLastDay = false;
  bool ChargeCheckOut = false;
  bool ChargeCheckIn = false;
  TKsCurrency Amount;
};

// TfrmAgencyBillingSettings: "Configure Billing Options" for one agency.
class TAgencyBillingSettingsModel {
 public:
  TAgencyBillingSettingsModel(const QString& orgName, const TAgencyBillingSettings& settings);

  QString Caption = QStringLiteral("Configure Billing Options");
  // The agency name as a label shows it literally: backslash pairs doubled,
  // then "&" doubled so it is no accelerator.
  static QString LiteralLabelText(const QString& orgName);
  QString OrgLabel() const { return LiteralLabelText(FOrgName); }
  const QString& OrgName() const { return FOrgName; }

  bool ChargeFirstDay, ChargeLastDay, ChargeCheckOut, ChargeCheckIn;
  // The edit's text, shown as ",0.00" of the amount.
  QString AmountText;

  // Save: the message for an amount that is not a number (nothing saved),
  // else empty and Settings() holds the values, the amount rounded to four
  // decimals.
  QString Save();
  const TAgencyBillingSettings& Settings() const { return FSettings; }

 private:
  QString FOrgName;
  TAgencyBillingSettings FSettings;
};
