#pragma once

class QWidget;
class TSSNDateRangeModel;

// TfrmSSNDateRange as a Qt view on its model; true for OK.
bool ShowSSNDateRangeView(TSSNDateRangeModel& model, QWidget* parent);
