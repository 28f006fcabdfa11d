#pragma once

#include <QString>

class TSSNDateRangeModel;
class TDocReportEntryModel;
class TAgencyBillingEditor;
class TAgencyBillingSettingsModel;

// What a save dialog asks: its caption, filter ("PDF|*.pdf"), and the name
// it opens on (empty: none).
struct TSaveFileRequest {
  QString Caption;
  QString Filter;
  QString DefaultName;
};

// The dialogs of the billing and state-file entries, behind one seam as the
// parameter dialogs are: the window shows the Qt views; where the prompts
// are scripted (tests, headless runs) the same models are filled from the
// script's answers, keyed by the dialogs' labels.
class IBillingDialogs {
 public:
  virtual ~IBillingDialogs() = default;

  virtual bool ShowSSNDateRange(TSSNDateRangeModel& model) = 0;
  // True when OK went through (the run was made); false for Cancel.
  virtual bool ShowDocReportEntry(TDocReportEntryModel& model) = 0;
  virtual void ShowAgencyBilling(TAgencyBillingEditor& editor) = 0;
  virtual bool ShowAgencyBillingSettings(TAgencyBillingSettingsModel& model) = 0;
  // The file chosen; empty for Cancel.
  virtual QString ChooseSaveFile(const TSaveFileRequest& request) = 0;
};

// The installed dialogs; by default the Qt views, or the scripted answers
// while the user prompts are scripted.
IBillingDialogs& BillingDialogs();
void SetBillingDialogs(IBillingDialogs* dialogs);

// The labels the scripted dialogs read their answers by.
namespace BillingDialogLabels {
inline const QString FromDate = QStringLiteral("From Date");
inline const QString ToDate = QStringLiteral("To Date");
inline const QString FacilityId = QStringLiteral("Facility ID");
inline const QString ReporterId = QStringLiteral("Reporter ID");
inline const QString ReportType = QStringLiteral("Report Type");
inline const QString CountyId = QStringLiteral("County ID");
inline const QString Month = QStringLiteral("Month");
inline const QString Year = QStringLiteral("Year");
inline const QString Facilities = QStringLiteral("Select Facilities");
inline const QString FileName = QStringLiteral("File Name");
}  // namespace BillingDialogLabels
