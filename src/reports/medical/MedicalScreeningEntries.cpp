#include "reports/medical/MedicalScreeningEntries.h"

#include "reports/medical/MedicalScreeningRuns.h"

std::vector<TEntryRow> MedicalScreeningRows() {
  struct TEntryCase {
    const char* Handler;
    bool Active;
    bool OneInmate;
  };
  const TEntryCase entries[] = {
      {"AllMedScreenActiveClick", true, false},
      {"Sel1MedScreenActiveClick", true, true},
      {"AllMedScreenInactiveClick", false, false},
      {"Sel1MedScreenInactiveClick", false, true},
  };
  std::vector<TEntryRow> rows;
  for (const TEntryCase& entry : entries) {
    TEntryRow row;
    row.Handler = QString::fromLatin1(entry.Handler);
    if (entry.OneInmate)
      row.Dialogs.push_back(
          {entry.Active ? TEntryDialogKind::dkActiveInmate : TEntryDialogKind::dkInactiveInmate});
    row.Dialogs.push_back({TEntryDialogKind::dkDateTimeEntry,
                           QStringLiteral("Select a Medical Screening Date/Time Range")});
    row.Title = entry.Active ? QStringLiteral("Medical Screenings for Active Inmates")
                             : QStringLiteral("Medical Screenings for Inactive Inmates");
    row.Log = {QStringLiteral("JBMEDI"),
               entry.Active ? QStringLiteral("Medical Reports, Medical Screening, Active")
                            : QStringLiteral("Medical Reports, Medical Screening, Inactive")};
    row.NoData = QStringLiteral("There are no medical visit records that match your criteria.");
    // The signing form's closing question is asked only for a signed form.
    if (entry.Active && entry.OneInmate)
      row.Questions.push_back(
          {QStringLiteral("The file has been successfully created and saved as an attachment.  "
                          "Do you want to close this form?")});
    row.Run = [active = entry.Active](const TRunContext& context, const TEntryRow& self) {
      RunMedicalScreenings(context, self, active);
    };
    rows.push_back(row);
  }
  return rows;
}
