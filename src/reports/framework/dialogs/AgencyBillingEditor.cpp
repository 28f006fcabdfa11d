#include "reports/framework/dialogs/AgencyBillingEditor.h"

#include "core/UserPrompts.h"
#include "data/KsSQLDatabase.h"
#include "reports/framework/dialogs/BillingDialogs.h"

namespace {

TDbParam Param(const QString& name, const QVariant& value, TFieldType type = ftString) {
  return TDbParam{name, type, ptInput, value};
}

}  // namespace

TAgencyBillingEditor::TAgencyBillingEditor(TKsSQLDatabase* database) : FDatabase(database) {
  Refresh();
}

void TAgencyBillingEditor::Refresh() {
  const QString key =
      FCurrent >= 0 && FCurrent < int(FRows.size()) ? FRows[FCurrent].AgencyFKey : QString();
  TDialogListQueries lists(FDatabase, QString());
  FRows = lists.AgencyBilling();
  FCurrent = FRows.empty() ? -1 : 0;
  for (int i = 0; i < int(FRows.size()); ++i)
    if (!key.isEmpty() && FRows[i].AgencyFKey == key) FCurrent = i;
}

void TAgencyBillingEditor::SetCurrent(int row) {
  if (row >= 0 && row < int(FRows.size())) FCurrent = row;
}

QString TAgencyBillingEditor::CountText() const {
  if (FRows.size() == 1) return QStringLiteral("1 configured agency.");
  return QStringLiteral("%1 configured agencies.").arg(FRows.size());
}

std::vector<TAgencyBillingEditor::TOrganisation> TAgencyBillingEditor::Organisations() {
  std::vector<TDbParam> none;
  const TDbResult result = FDatabase->Execute(
      QStringLiteral("SELECT UNIQUEKEY, ORG FROM Cfg..CfgAgncy ORDER BY ORG"), none);
  std::vector<TOrganisation> organisations;
  for (const auto& row : result.Rows)
    organisations.push_back({row[0].toString(), row[1].toString()});
  return organisations;
}

void TAgencyBillingEditor::Insert(const QString& agencyKey) {
  std::vector<TDbParam> params{Param(QStringLiteral("AgencyFKey"), agencyKey)};
  FDatabase->Execute(
      QStringLiteral("INSERT INTO AgencyBilling (AgencyFKey, ChargeFirstDay, ChargeLastDay, "
                     "ChargeCheckOut, ChargeCheckIn, Amount) VALUES (:AgencyFKey, 0, 0, 0, 0, 0)"),
      params);
}

void TAgencyBillingEditor::Write(const QString& agencyKey, const TAgencyBillingSettings& settings) {
  std::vector<TDbParam> params{
      Param(QStringLiteral("ChargeFirstDay"), settings.ChargeFirstDay, ftBoolean),
      Param(QStringLiteral("ChargeLastDay"), settings.ChargeLastDay, ftBoolean),
      Param(QStringLiteral("ChargeCheckOut"), settings.ChargeCheckOut, ftBoolean),
      Param(QStringLiteral("ChargeCheckIn"), settings.ChargeCheckIn, ftBoolean),
      Param(QStringLiteral("Amount"), settings.Amount.ToDouble(), ftCurrency),
      Param(QStringLiteral("AgencyFKey"), agencyKey)};
  FDatabase->Execute(
      QStringLiteral("UPDATE AgencyBilling SET ChargeFirstDay = :ChargeFirstDay, ChargeLastDay = "
                     ":ChargeLastDay, ChargeCheckOut = :ChargeCheckOut, ChargeCheckIn = "
                     ":ChargeCheckIn, Amount = :Amount WHERE AgencyFKey = :AgencyFKey"),
      params);
}

bool TAgencyBillingEditor::Add() {
  const std::vector<TOrganisation> organisations = Organisations();
  TPickList list;
  list.Caption = QStringLiteral("Select An Organization");
  list.Columns = {{QStringLiteral("ORG"), 50}};
  for (const TOrganisation& organisation : organisations) list.Rows.push_back({organisation.Org});
  const int picked = UserPrompts().PickFromList(list);
  if (picked < 0 || picked >= int(organisations.size())) return false;
  const QString key = organisations[picked].Key;
  bool billed = false;
  for (int i = 0; i < int(FRows.size()); ++i)
    if (FRows[i].AgencyFKey == key) {
      FCurrent = i;
      billed = true;
    }
  if (!billed) {
    Insert(key);
    Refresh();
    for (int i = 0; i < int(FRows.size()); ++i)
      if (FRows[i].AgencyFKey == key) FCurrent = i;
  }
  Edit();
  return true;
}

bool TAgencyBillingEditor::Edit() {
  if (FCurrent < 0 || FCurrent >= int(FRows.size())) return false;
  const TAgencyBillingRow row = FRows[FCurrent];
  TAgencyBillingSettings settings{row.ChargeFirstDay, row.ChargeLastDay, row.ChargeCheckOut,
                                  row.ChargeCheckIn, row.Amount};
  if (!EditAgencyBillingSettings(row.Org, settings)) return false;
  Write(row.AgencyFKey, settings);
  Refresh();
  return true;
}

bool TAgencyBillingEditor::Delete() {
  if (FCurrent < 0 || FCurrent >= int(FRows.size())) return false;
  const TAgencyBillingRow row = FRows[FCurrent];
  if (!UserPrompts().ConfirmYes(
          QStringLiteral("Are you sure you want to delete billing configuration for ") + row.Org +
          QStringLiteral("?")))
    return false;
  std::vector<TDbParam> params{Param(QStringLiteral("AgencyFKey"), row.AgencyFKey)};
  FDatabase->Execute(QStringLiteral("DELETE FROM AgencyBilling WHERE AgencyFKey = :AgencyFKey"),
                     params);
  FCurrent = -1;
  Refresh();
  return true;
}

void ConfigureAgencyBilling(TKsSQLDatabase* database) {
  TAgencyBillingEditor editor(database);
  BillingDialogs().ShowAgencyBilling(editor);
}

bool EditAgencyBillingSettings(const QString& orgName, TAgencyBillingSettings& settings) {
  TAgencyBillingSettingsModel model(orgName, settings);
  if (!BillingDialogs().ShowAgencyBillingSettings(model)) return false;
  settings = model.Settings();
  return true;
}
