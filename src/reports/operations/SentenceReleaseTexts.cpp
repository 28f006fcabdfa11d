#include "reports/operations/SentenceReleaseTexts.h"

#include "core/RegionalFormats.h"
#include "data/utJailDateTimeLib.h"

#include <QDateTime>

namespace SentenceReleaseTexts {

QString Duration(const QVariant& days) {
  if (days.isNull() || !days.isValid()) return {};
  int d = 0, h = 0, m = 0;
  DecodeDuration(days.toDouble(), d, h, m);
  return QString::asprintf("%dd %dh %dm", d, h, m);
}

QString TimeWorked(const QVariant& days) {
  if (days.isNull() || !days.isValid()) return {};
  int d = 0, h = 0, m = 0;
  DecodeDuration(days.toDouble(), d, h, m);
  return QString::asprintf("%dh %dm", d * 24 + h, m);
}

QString WeekTime(const QVariant& value) {
  if (value.isNull() || !value.isValid()) return {};
  return WeekTimeToText(value.toDouble());
}

QString AdjustmentKind(const QVariant& kind) {
  if (kind.isNull() || !kind.isValid()) return {};
  switch (kind.toInt()) {
    case 1:
      return QStringLiteral("Extra time EARNED from case time worked.");
    case 2:
      return QStringLiteral("Extra time EARNED because of any incident.");
    case 3:
      return QStringLiteral("Good conduct time EARNED from case time served.");
    case 4:
      return QStringLiteral("General time LOST because of any incident.");
    case 5:
      return QStringLiteral("Good conduct time LOST because of any incident.");
    default:
      return QString::number(kind.toInt());
  }
}

QString Address(const QString& text, bool officer) {
  return officer ? QString() : text;
}

QString MediaReleaseDate(const QVariant& value) {
  const QDateTime at = value.toDateTime();
  // The zero date stands for "no date" as NULL does.
  if (value.isNull() || !at.isValid() || at.date() == QDate(1899, 12, 30))
    return QStringLiteral("N/A");
  return FormatDateTime(QStringLiteral("ddddd"), at);
}

QString ReclassTitle(int days) {
  return QStringLiteral("[") + QString::number(days) +
         QStringLiteral("] Days Reclassification Report");
}

}  // namespace SentenceReleaseTexts
