#include "reports/operations/CheckInOutTexts.h"

namespace CheckInOutTexts {

QString SexText(const QString& sex) {
  const QString code = sex.trimmed();
  if (code == QLatin1String("M")) return QStringLiteral("Male");
  if (code == QLatin1String("F")) return QStringLiteral("Female");
  return sex;
}

QString MoveDateText(const QDateTime& moment) {
  if (!moment.isValid()) return {};
  return moment.toString(QStringLiteral("MM/dd/yyyy HH:mm"));
}

}  // namespace CheckInOutTexts
