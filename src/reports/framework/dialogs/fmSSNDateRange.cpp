#include "reports/framework/dialogs/fmSSNDateRange.h"

#include "reports/framework/dialogs/SSNDateRangeModel.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

bool ShowSSNDateRangeView(TSSNDateRangeModel& model, QWidget* parent) {
  QDialog view(parent);
  view.setObjectName(QStringLiteral("frmSSNDateRange"));
  view.setWindowTitle(model.Caption);
  if (!model.BeginShow()) return false;
  auto* form = new QFormLayout;
  auto* from = new QLineEdit(model.FromDate.DisplayText(), &view);
  auto* to = new QLineEdit(model.ToDate.DisplayText(), &view);
  auto* facility = new QLineEdit(model.FacilityId, &view);
  auto* reporter = new QLineEdit(model.ReporterId, &view);
  facility->setMaxLength(6);
  reporter->setMaxLength(4);
  for (QLineEdit* id : {facility, reporter})
    QObject::connect(id, &QLineEdit::textEdited, id, [id](const QString& text) {
      const int at = id->cursorPosition();
      id->setText(text.toUpper());
      id->setCursorPosition(at);
    });
  auto* type = new QComboBox(&view);
  type->addItems(TSSNDateRangeModel::ReportTypes());
  type->setCurrentIndex(model.ReportType);
  from->setObjectName(QStringLiteral("dtpFrom"));
  to->setObjectName(QStringLiteral("dtpTo"));
  facility->setObjectName(QStringLiteral("edtFacilityID"));
  reporter->setObjectName(QStringLiteral("edtReporterID"));
  type->setObjectName(QStringLiteral("cboReportType"));
  form->addRow(QStringLiteral("From Date:"), from);
  form->addRow(QStringLiteral("To Date:"), to);
  form->addRow(QStringLiteral("Facility ID:"), facility);
  form->addRow(QStringLiteral("Reporter ID:"), reporter);
  form->addRow(QStringLiteral("Report Type:"), type);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &view);
  auto* layout = new QVBoxLayout(&view);
  layout->addLayout(form);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &view, &QDialog::reject);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &view, [&] {
    model.FromDate.SetText(from->text());
    model.ToDate.SetText(to->text());
    model.SetFacilityId(facility->text());
    model.SetReporterId(reporter->text());
    model.ReportType = type->currentIndex();
    if (model.Accept()) view.accept();
  });
  return view.exec() == QDialog::Accepted;
}
