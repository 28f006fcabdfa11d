/*
 * Holds the inputs and results of the form for entering IDs and a date range, with a fixed list of
 * four report types. BeginShow clears the results, Validate checks both dates, and StoreResults
 * copies the pickers' texts into the two result strings.
 */
#include "reports/framework/dialogs/SSNDateRangeModel.h"

TSSNDateRangeModel::TSSNDateRangeModel() {
  Caption = QStringLiteral("Enter IDs and Select Date Range");
}

QStringList TSSNDateRangeModel::ReportTypes() {
  return {QStringLiteral("P      Periodic Review"), QStringLiteral("R      Regular File"),
          QStringLiteral("C      Census File"), QStringLiteral("H      Historical File")};
}

bool TSSNDateRangeModel::BeginShow() {
  // Cleared on each show so a cancelled dialog leaves no texts from an earlier run.
  xsSSNBookingDateStart.clear();
  xsSSNBookingDateEnd.clear();
  return true;
}

// Three tests per entry, all case-insensitive, and the first entry that passes wins. For "r", the
// first letter of "R      Regular File" matches, so ReportType becomes 1. "regular file" matches
// the text after the letter. Empty text matches none and returns false.
bool TSSNDateRangeModel::ChooseReportType(const QString& text) {
  const QString wanted = text.trimmed();
  const QStringList types = ReportTypes();
  for (int i = 0; i < types.size(); ++i)
    if (types[i].compare(wanted, Qt::CaseInsensitive) == 0 ||
        types[i].left(1).compare(wanted, Qt::CaseInsensitive) == 0 ||
        types[i].mid(1).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
      ReportType = i;
      return true;
    }
  return false;
}

QString TSSNDateRangeModel::ReportTypeText() const {
  const QStringList types = ReportTypes();
  // The range test covers the preset -1 and any index outside the list.
  return ReportType >= 0 && ReportType < types.size() ? types[ReportType] : QString();
}

QString TSSNDateRangeModel::Validate() const {
  // Emptiness is checked first and reported with one message for both dates; after that, the From
  // problem is reported before the To problem.
  if (FromDate.IsEmpty() || ToDate.IsEmpty())
    return QStringLiteral("Range of days must be entered.");
  for (const TPickerValue* picker : {&FromDate, &ToDate})
    if (!picker->IsValid()) return picker->Problem();
  return {};
}

void TSSNDateRangeModel::StoreResults() {
  // The results take the pickers' display texts, not the raw answers.
  xsSSNBookingDateStart = FromDate.DisplayText();
  xsSSNBookingDateEnd = ToDate.DisplayText();
}
