#include "reports/framework/dialogs/fmRequirementOptions.h"

#include "reports/framework/dialogs/RequirementOptionsModel.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmRequirementOptions::TfrmRequirementOptions(TRequirementOptionsModel& model, QWidget* parent)
    : TfrmParameterDialog(model, parent), FModel(model) {
  Body()->addWidget(new QLabel(TRequirementOptionsModel::ListCaption(), this));
  FList = new QListWidget(this);
  FList->setObjectName(QStringLiteral("lstSpecialRequirements"));
  FList->setMinimumSize(320, 220);
  Body()->addWidget(FList);

  auto* listButtons = new QHBoxLayout();
  auto* selectAll = new QPushButton(QStringLiteral("Select All"), this);
  auto* clearAll = new QPushButton(QStringLiteral("Clear All"), this);
  selectAll->setAutoDefault(false);
  clearAll->setAutoDefault(false);
  connect(selectAll, &QPushButton::clicked, this, [this] { SetAll(true); });
  connect(clearAll, &QPushButton::clicked, this, [this] { SetAll(false); });
  listButtons->addWidget(selectAll);
  listButtons->addWidget(clearAll);
  listButtons->addStretch();
  Body()->addLayout(listButtons);

  auto* group = new QGroupBox(TRequirementOptionsModel::StatusCaption(), this);
  group->setObjectName(QStringLiteral("rgRequirements"));
  auto* radios = new QVBoxLayout(group);
  FStatus = new QButtonGroup(this);
  const QStringList texts = TRequirementOptionsModel::StatusTexts();
  for (int i = 0; i < texts.size(); ++i) {
    auto* radio = new QRadioButton(texts.at(i), group);
    radios->addWidget(radio);
    FStatus->addButton(radio, i);
  }
  Body()->addWidget(group);
  if (QPushButton* ok = Buttons()->button(QDialogButtonBox::Ok))
    ok->setText(QStringLiteral("Print"));
}

void TfrmRequirementOptions::SetAll(bool checked) {
  for (int i = 0; i < FList->count(); ++i)
    FList->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TfrmRequirementOptions::Push() {
  FList->clear();
  for (const auto& item : FModel.Items) {
    auto* row = new QListWidgetItem(item.Description, FList);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(item.Checked ? Qt::Checked : Qt::Unchecked);
  }
  if (QAbstractButton* radio = FStatus->button(static_cast<int>(FModel.Status)))
    radio->setChecked(true);
}

void TfrmRequirementOptions::Pull() {
  for (int i = 0; i < FList->count() && i < static_cast<int>(FModel.Items.size()); ++i)
    FModel.Items[static_cast<std::size_t>(i)].Checked = FList->item(i)->checkState() == Qt::Checked;
  if (FStatus->checkedId() >= 0)
    FModel.Status = static_cast<TRequirementStatus>(FStatus->checkedId());
}
