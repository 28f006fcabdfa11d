#pragma once

#include "reports/framework/dialogs/DialogListProvider.h"
#include "reports/framework/dialogs/ParameterDialogModel.h"
#include "reports/framework/dialogs/PickerValue.h"

#include <QDateTime>
#include <QStringList>

#include <vector>

// TfrmDateTimeRange: From/To dates, times and dorms, and a destination; the
// mode decides which are shown.
class TDateTimeRangeModel : public TParameterDialogModel {
 public:
  enum TMode {
    dmDesign,  // everything shown, as the form was designed
    dmDateAndTimeOnly,
    dmDateOnly,
    dmDateTimeAndDormOnly,
    dmDateTimeAndDestinationOnly,
    dmDormOnly,  // the date-only form with its dates hidden and the dorms shown
  };

  // The lists come from the provider (not owned); facilityDescription names
  // the facility in the message about unassigned dorms.
  explicit TDateTimeRangeModel(IDialogListProvider* lists = nullptr,
                               const QString& facilityDescription = QString());

  void ShowDateAndTimeOnly() { FMode = dmDateAndTimeOnly; }
  void ShowDateOnly() { FMode = dmDateOnly; }
  void ShowDateTimeAndDormOnly() { FMode = dmDateTimeAndDormOnly; }
  void ShowDateTimeAndDestinationOnly() { FMode = dmDateTimeAndDestinationOnly; }
  void ShowDormOnly() { FMode = dmDormOnly; }
  TMode Mode() const { return FMode; }
  // The form's height in pixels for the mode.
  int Height() const;
  bool DatesShown() const { return FMode != dmDormOnly; }
  bool TimesShown() const { return FMode != dmDateOnly && FMode != dmDormOnly; }
  bool DormsShown() const {
    return FMode == dmDesign || FMode == dmDateTimeAndDormOnly || FMode == dmDormOnly;
  }
  bool DestinationShown() const {
    return FMode == dmDesign || FMode == dmDateTimeAndDestinationOnly;
  }

  // Fills both dorm lists from the jail log instead of the population; the
  // next showing keeps them. False (after the message) when the log has none.
  bool PopulateLogDormComboBox();
  const QStringList& Dorms() const { return FDorms; }
  bool FDormPopulatedFromLog = false;

  // The destination search: its list, and the row picked (-1 for Cancel,
  // which empties the edit).
  std::vector<TDestinationRow> Destinations();
  void ApplyDestinationPick(const std::vector<TDestinationRow>& rows, int row);
  // The destination edit upper-cases what is typed.
  void SetDestination(const QString& text) { Destination = text.toUpper(); }

  bool BeginShow() override;
  QString Validate() const override;

  // What the controls hold.
  TPickerValue DateFrom{TPickerValue::pvDate}, DateTo{TPickerValue::pvDate};
  TPickerValue TimeFrom{TPickerValue::pvTime}, TimeTo{TPickerValue::pvTime};
  QString DormFrom, DormTo;
  QString Destination;

  // Results, cleared each time the dialog is shown: the values, and the
  // texts the pickers displayed for them.
  QDate DateStart, DateEnd;
  QTime TimeStart, TimeEnd;
  QString xsDateStart, xsDateEnd;
  QDateTime xdDateStart, xdDateEnd;
  QString xsTimeStart, xsTimeEnd;
  QDateTime xdTimeStart, xdTimeEnd;
  QString xsDormStart, xsDormEnd;
  QString xsDestToPrint;

 protected:
  void StoreResults() override;

 private:
  bool FillDorms(const QStringList& dorms);
  void ClearResults();

  IDialogListProvider* FLists;
  QString FFacilityDescription;
  TMode FMode = dmDesign;
  QStringList FDorms;
  bool FDormFillFailed = false;
};
