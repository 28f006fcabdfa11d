#include "reports/framework/dialogs/ReportOptionDialogs.h"

#include "reports/framework/dialogs/ScriptedOptionDialogs.h"

namespace {

IReportOptionDialogs* gDialogs = nullptr;

}  // namespace

IReportOptionDialogs& ReportOptionDialogs() {
  static TScriptedOptionDialogs unanswered;
  return gDialogs ? *gDialogs : unanswered;
}

void SetReportOptionDialogs(IReportOptionDialogs* dialogs) {
  gDialogs = dialogs;
}

TReportOptionDialogsScope::TReportOptionDialogsScope(IReportOptionDialogs& dialogs)
    : FPrevious(gDialogs) {
  gDialogs = &dialogs;
}

TReportOptionDialogsScope::~TReportOptionDialogsScope() {
  gDialogs = FPrevious;
}
