#include "reports/medical/MedicalReportsEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/medical/MedicalReportsLayouts.h"
#include "reports/medical/MedicalReportsStatements.h"
#include "reports/medical/MedicalScreeningEntries.h"

using MedicalReportsStatements::TMedicalMember;
using MedicalReportsStatements::TMedicalRun;

namespace {

using TMedicalLayout = void (*)(TReport&, const TEntryInputs&, bool);

// What a member prints, says and logs; the statement comes from its pieces.
struct TMemberRow {
  TMedicalMember Member;
  TMedicalLayout Layout;
  const char* ActiveTitle;
  const char* InactiveTitle;
  const char* NoData;
  const char* LogTable;
  const char* ActiveNote;
  const char* InactiveNote;
};

const TMemberRow kMembers[] = {
    {TMedicalMember::mmVisits, BuildMedVisitName, "Active Inmate Medical Visits",
     "Inactive Inmate Medical Visits",
     "There are no medical visit records that match your criteria.", "JBMEDVIS",
     "Reports, Active, Specify Date/Time, Medical Visits By Name",
     "Reports, Inactive, Specify Date/Time, Medical Visits By Name"},
    {TMedicalMember::mmPrescriptions, BuildPrescbyName, "Active Inmate Prescription Information",
     "Inactive Inmate Prescription Information",
     "There are no prescription records that match your criteria.", "",
     "Medical Reports, Active, Specify Date/Time, Prescription Information",
     "Medical Reports, Inactive, Specify Date/Time, Prescription Information"},
    {TMedicalMember::mmLabTests, BuildLabTest, "Active Inmate Lab Tests Report",
     "Inactive Inmate Lab Tests Report",
     "There are no laboratory service records that match your criteria.", "",
     "Medical Reports, Active, Specify Date/Time, Laboratory Services",
     "Medical Reports, Inactive, Specify Date/Time, Laboratory Services"},
    {TMedicalMember::mmServices, BuildMedServices, "Active Inmate Medical Services",
     "Inactive Inmate Medical Services",
     "There are no medical service records that match your criteria.", "",
     "Medical Reports, Active, Specify Date/Time, Medical Services",
     "Medical Reports, Inactive, Specify Date/Time, Medical Services"},
    // The active notes name the appointments' state; the inactive entries
    // list completed appointments only.
    {TMedicalMember::mmFollowUps, BuildFUAptDate, "Active Inmate Follow-Up Appointments",
     "Inactive Inmate Follow-Up Appointments",
     "There are no medical visit records that match your criteria.", "",
     "Medical Reports, Active, Specify Date/Time, Follow-Up Appointments",
     "Medical Reports, Inactive, Specify Date/Time, Follow-Up Appointments"},
};

const TMemberRow& Member(TMedicalMember member) {
  for (const TMemberRow& row : kMembers)
    if (row.Member == member) return row;
  return kMembers[0];
}

// One catalogue entry: its member, population, all inmates or one, and for
// follow-ups whether it lists pending appointments.
struct TEntryCase {
  const char* Handler;
  TMedicalMember Member;
  bool Active;
  bool OneInmate;
  bool Pending = false;
};

TEntryRow Row(const TEntryCase& entry) {
  const TMemberRow& member = Member(entry.Member);
  const TMedicalRun run{entry.Member, entry.Active, entry.Pending};
  TEntryRow row;
  row.Handler = QString::fromLatin1(entry.Handler);
  if (entry.OneInmate)
    row.Dialogs.push_back(
        {entry.Active ? TEntryDialogKind::dkActiveInmate : TEntryDialogKind::dkInactiveInmate});
  row.Dialogs.push_back(
      {TEntryDialogKind::dkDateTimeEntry, QStringLiteral("Select a Date/Time Range")});
  row.Title = QString::fromLatin1(entry.Active ? member.ActiveTitle : member.InactiveTitle);
  QString note = QString::fromLatin1(entry.Active ? member.ActiveNote : member.InactiveNote);
  if (entry.Member == TMedicalMember::mmFollowUps && entry.Active)
    note += entry.Pending ? QStringLiteral(", Pending") : QStringLiteral(", Completed");
  row.Log = {QString::fromLatin1(member.LogTable), note};
  row.LogsWithoutTable = true;
  row.NoData = QString::fromLatin1(member.NoData);
  row.Statement = [run](const TEntrySelection& selection) {
    return MedicalReportsStatements::MedicalStatement(run, selection);
  };
  row.Layout = [layout = member.Layout, active = entry.Active](
                   TReport& report, const TEntryInputs& inputs) { layout(report, inputs, active); };
  return row;
}

}  // namespace

std::vector<TEntryRow> MedicalReportsRows() {
  using M = TMedicalMember;
  const TEntryCase entries[] = {
      {"AllActMedVisClick", M::mmVisits, true, false},
      {"ActSel1MedVisClick", M::mmVisits, true, true},
      {"PendMedAptAllClick", M::mmFollowUps, true, false, true},
      {"ActPendMedApt1Click", M::mmFollowUps, true, true, true},
      {"CompletedMedAptAllClick", M::mmFollowUps, true, false},
      {"ActCompleteMedAptClick", M::mmFollowUps, true, true},
      {"AllActMedSvcsClick", M::mmServices, true, false},
      {"Sel1ActMedSvcsClick", M::mmServices, true, true},
      {"AllActiveLabSvcsClick", M::mmLabTests, true, false},
      {"Sel1ActiveLabSvcsClick", M::mmLabTests, true, true},
      {"AllActPresInfoClick", M::mmPrescriptions, true, false},
      {"Sel1ActPresInfoClick", M::mmPrescriptions, true, true},
      {"AllInactiveMedVisClick", M::mmVisits, false, false},
      {"InactSel1MedVisClick", M::mmVisits, false, true},
      {"InactMedAptAllClick", M::mmFollowUps, false, false},
      {"InactCompletedMedAptClick", M::mmFollowUps, false, true},
      {"AllInactMedSvcsClick", M::mmServices, false, false},
      {"Sel1InactMedSvcsClick", M::mmServices, false, true},
      {"AllInactiveLabSvcsClick", M::mmLabTests, false, false},
      {"Sel1InactiveLabSvcsClick", M::mmLabTests, false, true},
      {"AllInactPresInfoClick", M::mmPrescriptions, false, false},
      {"Sel1InactPresInfoClick", M::mmPrescriptions, false, true},
  };
  std::vector<TEntryRow> rows;
  for (const TEntryCase& entry : entries) rows.push_back(Row(entry));
  for (TEntryRow& screening : MedicalScreeningRows()) rows.push_back(std::move(screening));
  return rows;
}

void RegisterMedicalReports(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::MedicalReports),
                 MedicalReportsRows());
}
