#include "reports/framework/run/RunContextHolder.h"

#include "core/RegionalFormats.h"
#include "core/UserPrompts.h"
#include "reports/framework/dialogs/ParameterDialogs.h"
#include "reports/framework/run/ReportOutput.h"
#include "security/JailPermissions.h"
#include "session/dmJailAdminReports.h"

TRunContextHolder::TRunContextHolder(TdtmJailAdminReports& session) {
  FContext.UserName = session.xsJBUserName;
  FContext.Permissions.AccessLevel = session.xsJBAccessLevel;
  FContext.Permissions.ViewJuvenileInfoLevel = session.xsJBViewJuvenileInfoAccessLevel;
  FContext.Permissions.PrintMedicalLevel = session.xsPrintMedicalAccess;
  FContext.Permissions.ViewSealed = JailPermissionsReader::HasViewSealedFullAccess();
  FContext.Permissions.SetSealed = JailPermissionsReader::HasSetSealedFullAccess();
  FContext.Facility = {session.xsFacilityID.trimmed(), session.xsFacilityDesc};
  FContext.Jail = &session.dbJail;
  FContext.Session = &session;
  FContext.Prompts = &UserPrompts();
  FContext.Dialogs = &ParameterDialogs();
  FContext.Output = &ReportOutput();
  FContext.Formats = &RegionalFormats();
  FContext.Agency = &FAgency;
}
