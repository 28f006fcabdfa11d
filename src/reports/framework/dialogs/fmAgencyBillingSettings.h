#pragma once

class QWidget;
class TAgencyBillingSettingsModel;

// TfrmAgencyBillingSettings as a Qt view; true for Save.
bool ShowAgencyBillingSettingsView(TAgencyBillingSettingsModel& model, QWidget* parent);
