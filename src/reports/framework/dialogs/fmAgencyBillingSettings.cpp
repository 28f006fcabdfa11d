/*
 * Builds the modal agency billing settings dialog over the model: the agency name, four charge
 * check boxes and the payment amount. Values are written back into the model only when Save is
 * pressed. The dialog closes only if the model's Save reports no problem, and otherwise the user
 * is warned and can correct the entries.
 */
#include "reports/framework/dialogs/fmAgencyBillingSettings.h"

#include "core/UserPrompts.h"
#include "reports/framework/dialogs/AgencyBillingSettingsModel.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

bool ShowAgencyBillingSettingsView(TAgencyBillingSettingsModel& model, QWidget* parent) {
  QDialog view(parent);
  view.setObjectName(QStringLiteral("frmAgencyBillingSettings"));
  view.setWindowTitle(model.Caption);
  auto* layout = new QVBoxLayout(&view);
  // Plain text, so neither "&" nor a backslash is taken for markup.
  auto* org = new QLabel(model.OrgName(), &view);
  org->setObjectName(QStringLiteral("lblAgency"));
  org->setTextFormat(Qt::PlainText);
  // The agency name is shown bold at 10 points in the label's own font family.
  org->setFont(QFont(org->font().family(), 10, QFont::Bold));
  layout->addWidget(org);
  auto* group = new QGroupBox(QStringLiteral("Agency Billing Report"), &view);
  auto* flags = new QVBoxLayout(group);
  const std::pair<QString, bool*> boxes[] = {
      {QStringLiteral("Charge For First Day In Jurisdiction"), &model.ChargeFirstDay},
      {QStringLiteral("Charge For Last Day In Jurisdiction"), &model.ChargeLastDay},
      {QStringLiteral("Charge For Check Out Day"), &model.ChargeCheckOut},
      {QStringLiteral("Charge For Check In Day"), &model.ChargeCheckIn}};
  // Pairs each box with the model flag it came from so Save can write the ticks back.
  std::vector<std::pair<QCheckBox*, bool*>> checks;
  for (const auto& [text, flag] : boxes) {
    auto* box = new QCheckBox(text, group);
    box->setChecked(*flag);
    flags->addWidget(box);
    checks.emplace_back(box, flag);
  }
  flags->addWidget(new QLabel(
      QStringLiteral("Jurisdiction Payment Per Day. (This value will be used to calculate "
                     "individual and global payment) :"),
      group));
  auto* amount = new QLineEdit(model.AmountText, group);
  amount->setObjectName(QStringLiteral("edtAmount"));
  flags->addWidget(amount);
  layout->addWidget(group);
  auto* buttons = new QDialogButtonBox(&view);
  buttons->addButton(QStringLiteral("Save"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &view, &QDialog::reject);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &view, [&] {
    // The edits are copied into the model before Save, so they stay in the model even when Save
    // refuses them and the dialog stays open.
    for (const auto& [box, flag] : checks) *flag = box->isChecked();
    model.AmountText = amount->text();
    const QString problem = model.Save();
    if (problem.isEmpty())
      view.accept();
    else
      UserPrompts().ShowWarning(problem);
  });
  // True only when Save succeeded. Cancel leaves the model's flags and amount as they were.
  return view.exec() == QDialog::Accepted;
}
