#pragma once

#include "reports/framework/dialogs/AgencyBillingSettingsModel.h"
#include "reports/framework/dialogs/DialogListProvider.h"

#include <vector>

class TKsSQLDatabase;

// TfrmAgencyBilling: "Agency Billing Configuration", the billed agencies
// with their rules, on one connection. Every change is one statement, so a
// failed insert or edit leaves the row as it was; the error goes on to the
// caller, which reports it.
class TAgencyBillingEditor {
 public:
  explicit TAgencyBillingEditor(TKsSQLDatabase* database);

  QString Caption = QStringLiteral("Agency Billing Configuration");

  // Reads the rows again, keeping the current agency current.
  void Refresh();
  const std::vector<TAgencyBillingRow>& Rows() const { return FRows; }
  int Current() const { return FCurrent; }
  void SetCurrent(int row);
  // "1 configured agency." or "%d configured agencies."
  QString CountText() const;
  bool CanDelete() const { return !FRows.empty(); }

  // Add: the organisation picked from the agency table (search on ORG);
  // false when the pick was cancelled. An agency already billed becomes
  // current; a new one is inserted with every flag off and rate 0. Then
  // the current row is edited.
  bool Add();
  // Edit: the settings dialog for the current row; saved on Save.
  bool Edit();
  // Delete: asks "Are you sure you want to delete billing configuration for
  // <Org>?" and deletes on Yes.
  bool Delete();

 private:
  struct TOrganisation {
    QString Key, Org;
  };
  std::vector<TOrganisation> Organisations();
  void Insert(const QString& agencyKey);
  void Write(const QString& agencyKey, const TAgencyBillingSettings& settings);

  TKsSQLDatabase* FDatabase;
  std::vector<TAgencyBillingRow> FRows;
  int FCurrent = -1;
};

// ConfigureAgencyBilling: the editor on the connection, shown through the
// billing dialogs.
void ConfigureAgencyBilling(TKsSQLDatabase* database);
// EditAgencyBillingSettings: true on Save, with `settings` the values saved.
bool EditAgencyBillingSettings(const QString& orgName, TAgencyBillingSettings& settings);
