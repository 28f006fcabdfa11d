#include "reports/medical/DispenseLogEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/medical/DispenseLogLayouts.h"
#include "reports/medical/DispenseLogRuns.h"
#include "reports/medical/DispenseLogStatements.h"

namespace {

TEntryRow Row(const char* handler, bool active, bool oneInmate) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  if (oneInmate)
    row.Dialogs.push_back(
        {active ? TEntryDialogKind::dkActiveInmate : TEntryDialogKind::dkInactiveInmate});
  row.Dialogs.push_back(
      {TEntryDialogKind::dkDateTimeEntry, QStringLiteral("Select a Date/Time Range")});
  row.Title = active ? QStringLiteral("Active Inmate Medication Dispensed Report")
                     : QStringLiteral("Inactive Inmate Medication Dispensed Report");
  row.Log = {QStringLiteral("JBMDLOG"),
             active ? QStringLiteral("Medical Reports, Active, Specify Date/Time, Medication "
                                     "Dispense Log")
                    : QStringLiteral("Medical Reports, Inactive, Specify Date/Time, Medication "
                                     "Dispense Log")};
  row.NoData =
      QStringLiteral("There are no prescription dispense log records that match your criteria.");
  row.Statement = [active](const TEntrySelection& selection) {
    return DispenseLogStatements::DispenseStatement(active, selection);
  };
  row.Layout = BuildMedDispDate;
  row.Run = [active](const TRunContext& context, const TEntryRow& self) {
    RunDispenseLog(context, self, active);
  };
  return row;
}

}  // namespace

std::vector<TEntryRow> DispenseLogRows() {
  return {
      Row("AllActMedDispLogClick", true, false),
      Row("Sel1ActMedDispLogClick", true, true),
      Row("AllInactMedDispLogClick", false, false),
      Row("Sel1InactMedDispLogClick", false, true),
  };
}

void RegisterDispenseLog(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::MedicalDispenseLog),
                 DispenseLogRows());
}
