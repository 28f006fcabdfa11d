/*
 * Shows agency billing as a modal Qt dialog over the editor, with a read-only grid, a count label
 * and Add, Edit, Delete and Close buttons. Every action first points the editor at the grid's
 * current row where needed and runs the change through Guarded. It then calls `show`, which
 * rebuilds the grid from the editor's rows. The editor holds the data and the selection, and the
 * grid only mirrors them. The widgets are owned by the stack dialog, and the lambdas capture by
 * reference, which is valid because exec() blocks inside this function.
 */
#include "reports/framework/dialogs/fmAgencyBilling.h"

#include "core/Exception.h"
#include "core/UserPrompts.h"
#include "reports/framework/dialogs/AgencyBillingEditor.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

// The texts the grid shows for the four charge flags.
QString Flag(bool on) {
  return on ? QStringLiteral("True") : QStringLiteral("False");
}

// A change that failed left the row as it was; the user is told why.
template <typename F>
void Guarded(F change) {
  // Only std::exception is caught, and its message is shown as an error; other exceptions pass
  // through.
  try {
    change();
  } catch (const std::exception& e) {
    UserPrompts().ShowError(QString::fromUtf8(e.what()));
  }
}

}  // namespace

void ShowAgencyBillingView(TAgencyBillingEditor& editor, QWidget* parent) {
  QDialog view(parent);
  view.setObjectName(QStringLiteral("frmAgencyBilling"));
  view.setWindowTitle(editor.Caption);
  auto* layout = new QVBoxLayout(&view);
  auto* grid = new QTableWidget(&view);
  grid->setObjectName(QStringLiteral("grdAgencies"));
  grid->setColumnCount(6);
  grid->setHorizontalHeaderLabels(
      {QStringLiteral("Agency"), QStringLiteral("Charge For Last Day"),
       QStringLiteral("Charge For First Day"), QStringLiteral("Charge For Check Out"),
       QStringLiteral("Charge For Check In"), QStringLiteral("Amount")});
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Widths are in average characters; at 7 pixels per character the Agency column is 350 pixels.
  const int widths[] = {50, 20, 20, 25, 25, 10};
  const int charWidth = grid->fontMetrics().averageCharWidth();
  for (int c = 0; c < 6; ++c) grid->setColumnWidth(c, widths[c] * charWidth);
  auto* count = new QLabel(&view);
  count->setObjectName(QStringLiteral("lblCount"));
  layout->addWidget(grid);
  layout->addWidget(count);
  auto* buttons = new QHBoxLayout;
  auto* add = new QPushButton(QStringLiteral("Add"), &view);
  auto* edit = new QPushButton(QStringLiteral("Edit"), &view);
  auto* remove = new QPushButton(QStringLiteral("Delete"), &view);
  auto* close = new QPushButton(QStringLiteral("Close"), &view);
  for (QPushButton* b : {add, edit, remove}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);

  const auto show = [&] {
    const auto& rows = editor.Rows();
    // The whole grid is rebuilt from the editor's rows on each call, replacing the items that were
    // there before.
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
      const QStringList cells{rows[r].Org,
                              Flag(rows[r].ChargeLastDay),
                              Flag(rows[r].ChargeFirstDay),
                              Flag(rows[r].ChargeCheckOut),
                              Flag(rows[r].ChargeCheckIn),
                              rows[r].Amount.ToFixedText()};
      for (int c = 0; c < cells.size(); ++c) grid->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // A negative current index means no row is selected.
    if (editor.Current() >= 0) grid->selectRow(editor.Current());
    count->setText(editor.CountText());
    // Edit and Delete share one enable test from the editor.
    remove->setEnabled(editor.CanDelete());
    edit->setEnabled(editor.CanDelete());
  };
  // Copies the grid's row into the editor before Edit or Delete so they act on the row the user is
  // on.
  const auto current = [&] { editor.SetCurrent(grid->currentRow()); };
  QObject::connect(add, &QPushButton::clicked, &view, [&] {
    Guarded([&] { editor.Add(); });
    // Redrawn even after a failed change so the grid always matches the editor.
    show();
  });
  QObject::connect(edit, &QPushButton::clicked, &view, [&] {
    current();
    Guarded([&] { editor.Edit(); });
    show();
  });
  QObject::connect(grid, &QTableWidget::cellDoubleClicked, &view, [&] {
    current();
    Guarded([&] { editor.Edit(); });
    show();
  });
  QObject::connect(remove, &QPushButton::clicked, &view, [&] {
    current();
    Guarded([&] { editor.Delete(); });
    show();
  });
  QObject::connect(close, &QPushButton::clicked, &view, &QDialog::accept);
  auto* insertKey = new QAction(&view);
  insertKey->setShortcut(QKeySequence(Qt::Key_Insert));
  // The keys click the buttons, so a disabled Delete button also ignores the Delete key.
  QObject::connect(insertKey, &QAction::triggered, add, &QPushButton::click);
  auto* deleteKey = new QAction(&view);
  deleteKey->setShortcut(QKeySequence(Qt::Key_Delete));
  QObject::connect(deleteKey, &QAction::triggered, remove, &QPushButton::click);
  view.addAction(insertKey);
  view.addAction(deleteKey);
  show();
  // Sized after the first fill: wide enough for every column plus a margin, and as tall as the
  // layout asks.
  view.resize(grid->horizontalHeader()->length() + 40, view.sizeHint().height());
  view.exec();
}
