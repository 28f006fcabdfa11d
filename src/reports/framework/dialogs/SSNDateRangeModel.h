#pragma once

#include "reports/framework/dialogs/ParameterDialogModel.h"
#include "reports/framework/dialogs/PickerValue.h"

#include <QStringList>

// TfrmSSNDateRange: "Enter IDs and Select Date Range". The IDs are kept in
// capitals and cut to their lengths as the edits would; no report type is
// chosen until the user picks one.
class TSSNDateRangeModel : public TParameterDialogModel {
 public:
  TSSNDateRangeModel();

  static QStringList ReportTypes();

  bool BeginShow() override;
  QString Validate() const override;

  void SetFacilityId(const QString& text) { FacilityId = text.toUpper().left(6); }
  void SetReporterId(const QString& text) { ReporterId = text.toUpper().left(4); }
  // By the entry's text or its first letter ("P"); false when none matches.
  bool ChooseReportType(const QString& text);

  TPickerValue FromDate{TPickerValue::pvDate}, ToDate{TPickerValue::pvDate};
  QString FacilityId, ReporterId;
  int ReportType = -1;

  // Results on OK: the two date texts (the session's xsSSNBookingDateStart
  // and xsSSNBookingDateEnd) and the dates they are.
  QString xsSSNBookingDateStart, xsSSNBookingDateEnd;
  QDate StartDate() const { return FromDate.Date(); }
  QDate EndDate() const { return ToDate.Date(); }
  // The chosen entry as the list shows it; empty when none.
  QString ReportTypeText() const;
  // Its letter for the file ("P"), empty when none.
  QString ReportTypeCode() const { return ReportTypeText().trimmed().left(1); }

 protected:
  void StoreResults() override;
};
