#pragma once

#include "reports/framework/dialogs/ParameterDialogModel.h"

#include <QString>
#include <QStringList>

#include <vector>

// Which assignments of the chosen requirements a report lists, by the
// radio item's index.
enum class TRequirementStatus { rsAll = 0, rsActive = 1, rsExpired = 2 };

// The requirement options dialog: a check list of the requirements
// ("Include on report"), Select All / Clear All, and the status radio group
// with "Active Requirements Only" selected at start. The caller fills the
// items; "Print" hands back the checked keys in list order and the status.
class TRequirementOptionsModel : public TParameterDialogModel {
 public:
  struct TItem {
    QString Description;
    QString Key;  // the requirement's UniqueKey
    bool Checked = false;
  };

  TRequirementOptionsModel() { Caption = DesignCaption(); }

  static QString DesignCaption() { return QStringLiteral("Special Requirements Report Options"); }
  // The captions the dialog shows, which scripted answers name.
  static QString ListCaption() { return QStringLiteral("Include on report"); }
  static QString StatusCaption() { return QStringLiteral("Status"); }
  static QStringList StatusTexts();

  std::vector<TItem> Items;
  TRequirementStatus Status = TRequirementStatus::rsActive;

  void SelectAll() { SetAll(true); }
  void ClearAll() { SetAll(false); }
  // Checks exactly the items named (descriptions, without regard to case
  // or surrounding blanks, comma-separated); false naming the first text
  // that names no item, nothing changed.
  bool CheckNamed(const QString& names, QString& unknown);
  // The status by its radio text; false when no item reads so.
  bool SetStatusText(const QString& text);

  QString Validate() const override { return {}; }

  // Results of Print.
  QStringList SelectedKeys;
  TRequirementStatus SelectedStatus = TRequirementStatus::rsAll;

 protected:
  void StoreResults() override;

 private:
  void SetAll(bool checked);
};
