#include "reports/framework/dialogs/fmJBDOCFacCountyEntry.h"

#include "core/RegionalFormats.h"
#include "core/UserPrompts.h"
#include "reports/framework/dialogs/DocReportEntryModel.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

bool ShowDocReportEntryView(TDocReportEntryModel& model, QWidget* parent) {
  QDialog view(parent);
  view.setObjectName(QStringLiteral("frmJBDOCFacCountyEntry"));
  view.setWindowTitle(model.Caption);
  auto* layout = new QVBoxLayout(&view);
  auto* info = new QHBoxLayout;
  auto* icon = new QLabel(&view);
  icon->setPixmap(view.style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  auto* infoText = new QLabel(TDocReportEntryModel::InfoText(), &view);
  infoText->setWordWrap(true);
  info->addWidget(icon);
  info->addWidget(infoText, 1);
  layout->addLayout(info);

  auto* form = new QFormLayout;
  auto* facilityId = new QLineEdit(model.FacilityId, &view);
  auto* countyId = new QLineEdit(model.CountyId, &view);
  facilityId->setMaxLength(TDocReportEntryModel::kIdLength);
  countyId->setMaxLength(TDocReportEntryModel::kIdLength);
  auto* month = new QComboBox(&view);
  for (int m = 1; m <= 12; ++m) month->addItem(LongMonthName(m));
  month->setCurrentIndex(model.Month - 1);
  auto* year = new QComboBox(&view);
  for (int y = TDocReportEntryModel::kFirstYear; y <= TDocReportEntryModel::kLastYear; ++y)
    year->addItem(QString::number(y));
  year->setCurrentIndex(model.Year ? model.Year - TDocReportEntryModel::kFirstYear : -1);
  form->addRow(QStringLiteral("Facility ID"), facilityId);
  form->addRow(QStringLiteral("County ID"), countyId);
  form->addRow(QStringLiteral("Month"), month);
  form->addRow(QStringLiteral("Year"), year);
  layout->addLayout(form);

  layout->addWidget(new QLabel(QStringLiteral("Select Facilities"), &view));
  auto* facilities = new QListWidget(&view);
  facilities->setObjectName(QStringLiteral("lstFacilities"));
  for (const TDocFacility& facility : model.Facilities) {
    auto* item = new QListWidgetItem(facility.Description, facilities);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(facility.Checked ? Qt::Checked : Qt::Unchecked);
  }
  layout->addWidget(facilities);
  auto* selection = new QHBoxLayout;
  auto* selectAll = new QPushButton(QStringLiteral("Select All"), &view);
  auto* clearAll = new QPushButton(QStringLiteral("Clear All"), &view);
  selection->addWidget(selectAll);
  selection->addWidget(clearAll);
  selection->addStretch();
  layout->addLayout(selection);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &view);
  layout->addWidget(buttons);

  const auto pull = [&] {
    model.SetFacilityId(facilityId->text());
    model.SetCountyId(countyId->text());
    // A change with nothing selected selects the first entry.
    if (month->currentIndex() < 0) month->setCurrentIndex(0);
    if (year->currentIndex() < 0) year->setCurrentIndex(0);
    model.SetMonth(month->currentIndex() + 1);
    model.SetYear(year->currentText().toInt());
    for (int i = 0; i < facilities->count(); ++i)
      model.Facilities[i].Checked = facilities->item(i)->checkState() == Qt::Checked;
    buttons->button(QDialogButtonBox::Ok)->setEnabled(model.OkEnabled());
  };
  QObject::connect(facilityId, &QLineEdit::textChanged, &view, pull);
  QObject::connect(countyId, &QLineEdit::textChanged, &view, pull);
  QObject::connect(month, &QComboBox::currentIndexChanged, &view, pull);
  QObject::connect(year, &QComboBox::currentIndexChanged, &view, pull);
  QObject::connect(facilities, &QListWidget::itemChanged, &view, pull);
  const auto checkAll = [&](bool on) {
    for (int i = 0; i < facilities->count(); ++i)
      facilities->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    pull();
  };
  QObject::connect(selectAll, &QPushButton::clicked, &view, [&] { checkAll(true); });
  QObject::connect(clearAll, &QPushButton::clicked, &view, [&] { checkAll(false); });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &view, &QDialog::reject);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &view, [&] {
    pull();
    const QString problem = model.OkProblem();
    if (!problem.isEmpty()) {
      UserPrompts().ShowInformation(problem);
      return;
    }
    view.accept();
  });
  pull();
  return view.exec() == QDialog::Accepted;
}
