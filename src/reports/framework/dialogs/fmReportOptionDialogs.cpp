#include "reports/framework/dialogs/fmReportOptionDialogs.h"

#include "core/RegionalFormats.h"
#include "reports/framework/dialogs/CellHistoryModel.h"
#include "reports/framework/dialogs/CheckedOutModel.h"
#include "reports/framework/dialogs/LocationContainerModel.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

QDateEdit* DatePicker(QWidget* parent, const QDate& day) {
  auto* edit = new QDateEdit(parent);
  edit->setCalendarPopup(true);
  edit->setDisplayFormat(RegionalFormats().ShortDateFormat);
  edit->setDate(day.isValid() ? day : QDate::currentDate());
  return edit;
}

QWidget* WithButton(QWidget* parent, QLineEdit* edit, const std::function<void()>& onClick) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(edit);
  auto* button = new QToolButton(row);
  button->setText(QStringLiteral("..."));
  QObject::connect(button, &QToolButton::clicked, row, onClick);
  layout->addWidget(button);
  return row;
}

void FillList(QListWidget* list, const std::vector<TCheckLine>& lines) {
  const int scroll = list->verticalScrollBar()->value();
  if (list->count() != int(lines.size())) {
    list->clear();
    for (const TCheckLine& line : lines) {
      auto* item = new QListWidgetItem(line.Text, list);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
  }
  for (size_t i = 0; i < lines.size(); ++i)
    list->item(int(i))->setCheckState(lines[i].Checked ? Qt::Checked : Qt::Unchecked);
  // Ticking a dorm keeps the list where it was.
  list->verticalScrollBar()->setValue(scroll);
}

// "Select All" and "Clear All" over a check list: each changes the model,
// then shows its checks again.
template <typename TModel>
void AddSelectButtons(QDialogButtonBox* buttons, TModel& model,
                      const std::function<void()>& pushChecks) {
  auto* all = buttons->addButton(QStringLiteral("Select All"), QDialogButtonBox::ActionRole);
  auto* none = buttons->addButton(QStringLiteral("Clear All"), QDialogButtonBox::ActionRole);
  QObject::connect(all, &QPushButton::clicked, buttons, [&model, pushChecks] {
    model.SelectAll();
    pushChecks();
  });
  QObject::connect(none, &QPushButton::clicked, buttons, [&model, pushChecks] {
    model.ClearAll();
    pushChecks();
  });
}

}  // namespace

TfrmPropLocationContainerEntry::TfrmPropLocationContainerEntry(TLocationContainerModel& model,
                                                               QWidget* parent)
    : QDialog(parent), FModel(model) {
  setWindowTitle(model.Caption);
  setModal(true);
  auto* body = new QVBoxLayout(this);
  body->addWidget(new QLabel(model.Instructions(), this));
  auto* form = new QFormLayout();
  FLocation = new QLineEdit(this);
  FLocation->setObjectName(QStringLiteral("edtLocation"));
  FStart = new QLineEdit(this);
  FStart->setObjectName(QStringLiteral("edtStartContainer"));
  FEnd = new QLineEdit(this);
  FEnd->setObjectName(QStringLiteral("edtEndContainer"));
  form->addRow(model.LocationLabel(), WithButton(this, FLocation, [this] {
                 Pull();
                 FModel.PickLocation();
                 Push();
               }));
  form->addRow(model.StartLabel(), WithButton(this, FStart, [this] {
                 Pull();
                 FModel.PickStartContainer();
                 Push();
               }));
  form->addRow(model.EndLabel(), WithButton(this, FEnd, [this] {
                 Pull();
                 FModel.PickEndContainer();
                 Push();
               }));
  body->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  body->addWidget(buttons);
  Push();
}

void TfrmPropLocationContainerEntry::Pull() {
  if (FLocation->text() != FModel.Location) FModel.SetLocation(FLocation->text());
  FModel.StartContainer = FStart->text();
  FModel.EndContainer = FEnd->text();
}

void TfrmPropLocationContainerEntry::Push() {
  FLocation->setText(FModel.Location);
  FStart->setText(FModel.StartContainer);
  FEnd->setText(FModel.EndContainer);
}

void TfrmPropLocationContainerEntry::accept() {
  Pull();
  // The warning is shown by the model; the dialog stays open.
  if (FModel.Accept()) QDialog::accept();
}

TfrmCellHistoryRpt::TfrmCellHistoryRpt(TCellHistoryModel& model, QWidget* parent)
    : QDialog(parent), FModel(model) {
  setWindowTitle(model.Caption());
  setModal(true);
  auto* body = new QVBoxLayout(this);
  auto* form = new QFormLayout();
  FFrom = DatePicker(this, model.FromDate.Date());
  FTo = DatePicker(this, model.ToDate.Date());
  form->addRow(model.FromLabel(), FFrom);
  form->addRow(model.ToLabel(), FTo);
  body->addLayout(form);
  for (QDateEdit* edit : {FFrom, FTo})
    connect(edit, &QDateEdit::editingFinished, this, [this] {
      Pull();
      FModel.DatesLeft();
      FTo->setDate(FModel.ToDate.Date());
    });
  body->addWidget(new QLabel(model.CellsLabel(), this));
  FList = new QListWidget(this);
  FList->setObjectName(QStringLiteral("chklstCells"));
  body->addWidget(FList);
  connect(FList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (FPushing) return;
    FModel.SetChecked(size_t(FList->row(item)), item->checkState() == Qt::Checked);
    PushChecks();
  });
  auto* buttons = new QDialogButtonBox(this);
  AddSelectButtons(buttons, FModel, [this] { PushChecks(); });
  auto* print = buttons->addButton(QStringLiteral("&Print"), QDialogButtonBox::AcceptRole);
  print->setDefault(true);
  buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
  connect(print, &QPushButton::clicked, this, [this] {
    Pull();
    hide();
    if (FModel.PressPrint()) return QDialog::accept();
    show();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  body->addWidget(buttons);
  PushChecks();
}

void TfrmCellHistoryRpt::Pull() {
  FModel.FromDate.SetDate(FFrom->date());
  FModel.ToDate.SetDate(FTo->date());
}

void TfrmCellHistoryRpt::PushChecks() {
  FPushing = true;
  FillList(FList, FModel.Lines);
  FPushing = false;
}

TfrmCheckedOutReport::TfrmCheckedOutReport(TCheckedOutModel& model, QWidget* parent)
    : QDialog(parent), FModel(model) {
  setWindowTitle(model.Caption());
  setModal(true);
  auto* body = new QVBoxLayout(this);
  body->addWidget(new QLabel(model.ReasonsLabel(), this));
  FList = new QListWidget(this);
  FList->setObjectName(QStringLiteral("chklstReasons"));
  body->addWidget(FList);
  connect(FList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    FModel.Lines[size_t(FList->row(item))].Checked = item->checkState() == Qt::Checked;
  });
  auto* form = new QFormLayout();
  FStart = DatePicker(this, model.StartDate.Date());
  FEnd = DatePicker(this, model.EndDate.Date());
  form->addRow(model.StartLabel(), FStart);
  form->addRow(model.EndLabel(), FEnd);
  body->addLayout(form);
  auto* buttons = new QDialogButtonBox(this);
  AddSelectButtons(buttons, FModel, [this] { PushChecks(); });
  auto* print = buttons->addButton(QStringLiteral("&Print"), QDialogButtonBox::ActionRole);
  print->setDefault(true);
  buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
  connect(print, &QPushButton::clicked, this, [this] {
    Pull();
    FModel.PressPrint();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  body->addWidget(buttons);
  PushChecks();
}

void TfrmCheckedOutReport::Pull() {
  FModel.StartDate.SetDate(FStart->date());
  FModel.EndDate.SetDate(FEnd->date());
}

void TfrmCheckedOutReport::PushChecks() {
  const QSignalBlocker block(FList);
  FillList(FList, FModel.Lines);
}
