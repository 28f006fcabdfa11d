#include "reports/framework/dialogs/RequirementOptionsModel.h"

QStringList TRequirementOptionsModel::StatusTexts() {
  return {QStringLiteral("All Requirements"), QStringLiteral("Active Requirements Only"),
          QStringLiteral("Expired Requirements Only")};
}

void TRequirementOptionsModel::SetAll(bool checked) {
  for (TItem& item : Items) item.Checked = checked;
}

bool TRequirementOptionsModel::CheckNamed(const QString& names, QString& unknown) {
  std::vector<bool> checked(Items.size(), false);
  for (const QString& part : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QString name = part.trimmed();
    if (name.isEmpty()) continue;
    bool found = false;
    for (std::size_t i = 0; i < Items.size(); ++i)
      if (Items[i].Description.trimmed().compare(name, Qt::CaseInsensitive) == 0) {
        checked[i] = true;
        found = true;
      }
    if (!found) {
      unknown = name;
      return false;
    }
  }
  for (std::size_t i = 0; i < Items.size(); ++i) Items[i].Checked = checked[i];
  return true;
}

bool TRequirementOptionsModel::SetStatusText(const QString& text) {
  const QStringList texts = StatusTexts();
  for (int i = 0; i < texts.size(); ++i)
    if (texts.at(i).compare(text.trimmed(), Qt::CaseInsensitive) == 0) {
      Status = static_cast<TRequirementStatus>(i);
      return true;
    }
  return false;
}

void TRequirementOptionsModel::StoreResults() {
  SelectedKeys.clear();
  for (const TItem& item : Items)
    if (item.Checked) SelectedKeys << item.Key;
  SelectedStatus = Status;
}
