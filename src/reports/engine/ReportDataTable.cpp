#include "reports/engine/ReportDataTable.h"

#include "reports/engine/DisplayFormat.h"

#include <QRegularExpression>

namespace {

const QDate kSerialEpoch(1899, 12, 30);

// "$1,234.50", "-$5.00", "($5.00)" in the program's currency settings.
bool ReadsAsMoney(const QString& text, double& amount) {
  const TFormatSettings& s = FormatSettings();
  if (s.CurrencyString.isEmpty() || !text.contains(s.CurrencyString)) return false;
  const QString symbol = QRegularExpression::escape(s.CurrencyString);
  const QString thousands = QRegularExpression::escape(QString(s.ThousandSeparator));
  const QString decimals = s.CurrencyDecimals > 0
                               ? QRegularExpression::escape(QString(s.DecimalSeparator)) +
                                     QStringLiteral("\\d{%1}").arg(s.CurrencyDecimals)
                               : QString();
  static thread_local QString pattern;
  static thread_local QRegularExpression money;
  const QString wanted = QStringLiteral("^(-|\\()?%1(\\d{1,3}(?:%2\\d{3})*|\\d+)(%3)\\)?$")
                             .arg(symbol, thousands, decimals);
  if (wanted != pattern) {
    pattern = wanted;
    money = QRegularExpression(pattern);
  }
  const QRegularExpressionMatch match = money.match(text.trimmed());
  if (!match.hasMatch()) return false;
  const bool open = match.captured(1) == QLatin1String("(");
  if (open != text.trimmed().endsWith(QLatin1Char(')'))) return false;
  QString digits = match.captured(2);
  digits.remove(s.ThousandSeparator);
  QString fraction = match.captured(3);
  if (!fraction.isEmpty()) fraction[0] = QLatin1Char('.');
  bool ok = false;
  amount = (digits + fraction).toDouble(&ok);
  if (!match.captured(1).isEmpty()) amount = -amount;
  return ok;
}

bool IsDateTimeType(const QVariant& value) {
  const int type = value.typeId();
  return type == QMetaType::QDateTime || type == QMetaType::QDate || type == QMetaType::QTime;
}

}  // namespace

double DateSerial(const QDateTime& value) {
  return static_cast<double>(kSerialEpoch.daysTo(value.date())) +
         value.time().msecsSinceStartOfDay() / 86400000.0;
}

TDataCell MakeDataCell(const QString& text, const QVariant& raw, bool rawAsPrinted,
                       const QString& displayFormat) {
  TDataCell cell;
  cell.Text = text;
  if (text.isEmpty()) return cell;
  if (raw.typeId() == QMetaType::Bool && rawAsPrinted) {
    cell.Kind = TDataCellKind::Boolean;
    cell.Value = raw.toBool() ? 1 : 0;
    return cell;
  }
  const TFormatSettings& settings = FormatSettings();
  if (IsNumericValue(raw) && rawAsPrinted) {
    const bool money =
        !settings.CurrencyString.isEmpty() && displayFormat.contains(settings.CurrencyString);
    cell.Kind = money ? TDataCellKind::Money : TDataCellKind::Number;
    cell.Value = raw.toDouble();
    return cell;
  }
  double amount = 0;
  if (ReadsAsMoney(text, amount)) {
    cell.Kind = TDataCellKind::Money;
    cell.Value = amount;
    return cell;
  }
  QDateTime moment;
  // Text that merely looks like a date stays text unless a date format
  // printed it.
  if (rawAsPrinted && (IsDateTimeType(raw) || !displayFormat.isEmpty()) &&
      ToDateTimeValue(raw, moment)) {
    cell.Kind = TDataCellKind::Date;
    cell.Value = DateSerial(moment);
  }
  return cell;
}
