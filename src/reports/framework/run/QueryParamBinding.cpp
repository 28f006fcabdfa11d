#include "reports/framework/run/QueryParamBinding.h"

#include "data/KsDataSet.h"

namespace {
TParam& TypedParam(TKsCustomDataSet& query, const QString& name, TFieldType type) {
  TParam* param = query.FindParam(name);
  if (!param) param = &query.Params().CreateParam(type, name, ptInput);
  param->SetDataType(type);
  return *param;
}
}  // namespace

void BindDateTimeParam(TKsCustomDataSet& query, const QString& name, const QDateTime& value) {
  TypedParam(query, name, ftDateTime).SetAsDateTime(value);
}

void BindStringParam(TKsCustomDataSet& query, const QString& name, const QString& value) {
  TypedParam(query, name, ftString).SetAsString(value);
}

void BindParam(TKsCustomDataSet& query, const QString& name, const QVariant& value) {
  TFieldType type = ftString;
  switch (value.typeId()) {
    case QMetaType::QDateTime:
      type = ftDateTime;
      break;
    case QMetaType::QDate:
      type = ftDate;
      break;
    case QMetaType::Int:
    case QMetaType::LongLong:
      type = ftInteger;
      break;
    case QMetaType::Double:
      type = ftFloat;
      break;
    case QMetaType::Bool:
      type = ftBoolean;
      break;
    default:
      break;
  }
  TParam& param = TypedParam(query, name, type);
  if (value.isNull()) {
    param.Clear();
    return;
  }
  switch (type) {
    case ftDateTime:
      param.SetAsDateTime(value.toDateTime());
      break;
    case ftDate:
      param.SetAsDate(value.toDate());
      break;
    case ftInteger:
      param.SetAsInteger(value.toLongLong());
      break;
    case ftFloat:
      param.SetAsFloat(value.toDouble());
      break;
    case ftBoolean:
      param.SetAsBoolean(value.toBool());
      break;
    default:
      param.SetAsString(value.toString());
      break;
  }
}
