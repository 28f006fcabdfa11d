#include "reports/framework/dialogs/BillingDialogs.h"

#include "core/ScriptedPrompts.h"
#include "reports/framework/dialogs/ScriptedBillingDialogs.h"
#include "reports/framework/dialogs/fmAgencyBilling.h"
#include "reports/framework/dialogs/fmAgencyBillingSettings.h"
#include "reports/framework/dialogs/fmJBDOCFacCountyEntry.h"
#include "reports/framework/dialogs/fmSSNDateRange.h"

#include <QApplication>
#include <QFileDialog>

#include <memory>

namespace {

// The Qt views, parented to the active window.
class TQtBillingDialogs : public IBillingDialogs {
 public:
  bool ShowSSNDateRange(TSSNDateRangeModel& model) override {
    return ShowSSNDateRangeView(model, QApplication::activeWindow());
  }
  bool ShowDocReportEntry(TDocReportEntryModel& model) override {
    return ShowDocReportEntryView(model, QApplication::activeWindow());
  }
  void ShowAgencyBilling(TAgencyBillingEditor& editor) override {
    ShowAgencyBillingView(editor, QApplication::activeWindow());
  }
  bool ShowAgencyBillingSettings(TAgencyBillingSettingsModel& model) override {
    return ShowAgencyBillingSettingsView(model, QApplication::activeWindow());
  }
  QString ChooseSaveFile(const TSaveFileRequest& request) override {
    // "PDF|*.pdf" as the suite writes filters; Qt wants "PDF (*.pdf)".
    const QStringList parts = request.Filter.split(QLatin1Char('|'));
    const QString filter = parts.size() == 2
                               ? parts[0] + QStringLiteral(" (") + parts[1] + QLatin1Char(')')
                               : QString();
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), request.Caption,
                                        request.DefaultName, filter);
  }
};

IBillingDialogs* GDialogs = nullptr;

}  // namespace

IBillingDialogs& BillingDialogs() {
  if (GDialogs) return *GDialogs;
  if (auto* scripted = dynamic_cast<TScriptedPrompts*>(&UserPrompts())) {
    static TScriptedPrompts* bound = nullptr;
    static std::unique_ptr<TScriptedBillingDialogs> dialogs;
    if (bound != scripted) {
      dialogs = std::make_unique<TScriptedBillingDialogs>(*scripted);
      bound = scripted;
    }
    return *dialogs;
  }
  static TQtBillingDialogs qt;
  return qt;
}

void SetBillingDialogs(IBillingDialogs* dialogs) {
  GDialogs = dialogs;
}
