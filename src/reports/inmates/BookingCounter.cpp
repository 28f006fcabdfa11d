#include "reports/inmates/BookingCounter.h"

#include <QSet>

#include <memory>

TItem<TReportVariable> BookingCount(TBandBuilder& band, const QString& name, TReportPipeline* rows,
                                    TReportGroup* group) {
  TItem<TReportVariable> item = band.Variable(name);
  TReportVariable* count = item;
  count->InitialValue = 0;
  count->ResetType = group ? TVariableReset::Group : TVariableReset::Report;
  count->ResetGroup = group;
  // The bookings seen live beside the value, which holds their number: a
  // count the engine has reset to 0 means none seen since, so the set starts
  // over with it. A set keeps the count linear in the rows of long runs.
  auto seen = std::make_shared<QSet<QString>>();
  count->OnCalc = [rows, seen](QVariant& value) {
    if (value.toInt() == 0) seen->clear();
    seen->insert(rows->GetFieldAsString(QStringLiteral("BOOKNO")));
    value = int(seen->size());
  };
  count->OnGetText = [count](QString& text) { text = QString::number(count->Value().toInt()); };
  return item;
}
