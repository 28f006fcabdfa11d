#pragma once

class QWidget;
class TAgencyBillingEditor;

// TfrmAgencyBilling as a Qt view on the editor: the grid, the count, Add
// (Insert), Edit (or a double click) and Delete (Delete).
void ShowAgencyBillingView(TAgencyBillingEditor& editor, QWidget* parent);
