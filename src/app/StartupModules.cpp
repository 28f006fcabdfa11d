#include "app/StartupModules.h"

#include "app/ReportFamilyRegistration.h"
#include "app/fmJBReportsMain.h"
#include "config/dmCharges.h"
#include "config/dmJAILCFG.h"
#include "config/dmJailAdminReportsConfig.h"
#include "config/dmJailConfigIni.h"
#include "config/dmMastCfg.h"
#include "config/dmSharedINI.h"
#include "data/utTransLog.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "security/dmAccess.h"
#include "session/dmJailAdminReports.h"
#include "signatures/dmSignatures.h"

#include <QCoreApplication>

namespace {
// The access module answers for the logged-in user while it exists.
QString AccessLoginPerNo(const QString& login) {
  return dtmAccess ? dtmAccess->GetLoginPERNO(login) : QString();
}

QString AccessUserAgency() {
  if (!dtmAccess || dtmAccess->UserName().isEmpty()) return {};
  return dtmAccess->GetUserPrimaryAgency(dtmAccess->UserName());
}
}  // namespace

std::vector<TStartupSlot> ProgramStartupSlots() {
  return {
      // Every transaction-log entry carries the personnel number of its
      // user. Ending the login session may fail; that is reported and the
      // shutdown goes on.
      GlobalSlot<TdtmAccess>(
          QStringLiteral("dtmAccess"), 1, dtmAccess, [] { return new TdtmAccess(); },
          [](TdtmAccess&) { SetTransLogPerNoLookup(AccessLoginPerNo); },
          [](TdtmAccess& access) {
            SetTransLogPerNoLookup({});
            access.Logout();
          }),
      GlobalSlot<TdtmJAILCFG>(QStringLiteral("dtmJAILCFG"), 1, dtmJAILCFG,
                              [] { return new TdtmJAILCFG(); }),
      GlobalSlot<TdtmSharedINI>(QStringLiteral("dtmSharedINI"), 1, dtmSharedINI,
                                [] { return new TdtmSharedINI(); }),
      // Report headers name the logged-in user's own agency when there is one.
      GlobalSlot<TdtmMastCfg>(
          QStringLiteral("dtmMastCfg"), 2, dtmMastCfg, [] { return new TdtmMastCfg(); },
          [](TdtmMastCfg& cfg) { cfg.OnGetUserAgency = AccessUserAgency; }),
      GlobalSlot<TdtmCharges>(QStringLiteral("dtmCharges"), 3, dtmCharges,
                              [] { return new TdtmCharges(); }),
      GlobalSlot<TdtmJailAdminReportsConfig>(QStringLiteral("dtmJailAdminReportsConfig"), 4,
                                             dtmJailAdminReportsConfig,
                                             [] { return new TdtmJailAdminReportsConfig(); }),
      GlobalSlot<TdtmJailConfigIni>(QStringLiteral("dtmJailConfigIni"), 5, dtmJailConfigIni,
                                    [] { return new TdtmJailConfigIni(); }),
      // The session module reads the master configuration and the report
      // configuration's facility table, created before it.
      GlobalSlot<TdtmJailAdminReports>(
          QStringLiteral("dtmJailAdminReports"), 6, dtmJailAdminReports,
          [] { return new TdtmJailAdminReports(); },
          [](TdtmJailAdminReports& session) { session.OnGetPersonnelNumber = AccessLoginPerNo; }),
      // The signature store on the session's jail connection; with witness
      // signatures switched off no witness box is offered.
      GlobalSlot<TdtmSignatures>(
          QStringLiteral("dtmSignatures"), 7, dtmSignatures, [] { return new TdtmSignatures(); },
          [](TdtmSignatures& signatures) {
            if (dtmJailAdminReports) signatures.SetConnection(&dtmJailAdminReports->dbJail);
            signatures.SetAttachmentTableName(QStringLiteral("JBAttachments"));
            signatures.SetSignatureTableName(QStringLiteral("AttachmentSignatures"));
            const bool witnesses =
                !dtmSharedINI || dtmSharedINI->GetBooleanValue(QStringLiteral("JailReports"),
                                                               QStringLiteral("ShowWitnessSignatures"),
                                                               true);
            if (!witnesses) signatures.SetExcludeSignatureTypes(QStringLiteral("4"));
            if (dtmJailAdminReports) dtmJailAdminReports->SetShowWitnessSignatures(witnesses);
          }),
      // The login, the access check and the facility choice run inside its
      // creation; its menus come from the catalogue with every family's
      // handlers in it.
      GlobalSlot<TfrmJBReportsMain>(QStringLiteral("frmJBReportsMain"), 8, frmJBReportsMain,
                                    [] {
                                      RegisterReportFamilies(ReportCatalogue());
                                      return new TfrmJBReportsMain(
                                          QCoreApplication::arguments().mid(1), ReportCatalogue());
                                    }),
  };
}

std::function<bool()> ProgramUserAbortedLogin() {
  // The window sets it in the session module, and keeps it itself for when
  // that module could not be reached.
  return [] {
    return (dtmJailAdminReports && dtmJailAdminReports->xbUserAbortLogin) ||
           (frmJBReportsMain && frmJBReportsMain->UserAbortedLogin());
  };
}
