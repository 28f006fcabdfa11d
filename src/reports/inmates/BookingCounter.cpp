#include "reports/inmates/BookingCounter.h"

#include <QStringList>

TItem<TReportVariable> BookingCount(TBandBuilder& band, const QString& name, TReportPipeline* rows,
                                    TReportGroup* group) {
  TItem<TReportVariable> item = band.Variable(name);
  TReportVariable* count = item;
  count->InitialValue = QStringList();
  count->ResetType = group ? TVariableReset::Group : TVariableReset::Report;
  count->ResetGroup = group;
  count->OnCalc = [rows](QVariant& value) {
    QStringList seen = value.toStringList();
    const QString bookNo = rows->GetFieldAsString(QStringLiteral("BOOKNO"));
    if (!seen.contains(bookNo)) seen << bookNo;
    value = seen;
  };
  count->OnGetText = [count](QString& text) {
    text = QString::number(count->Value().toStringList().size());
  };
  return item;
}
