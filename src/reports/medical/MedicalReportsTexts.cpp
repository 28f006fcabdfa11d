#include "reports/medical/MedicalReportsTexts.h"

#include "core/RegionalFormats.h"

namespace MedicalReportsTexts {

QString CommentsOrNone(const QVariant& comments) {
  return comments.isNull() ? QStringLiteral("No comments available.") : comments.toString();
}

QString ForInmate(const QString& inmateName) {
  return QStringLiteral("For Inmate: ") + inmateName;
}

QString RangeDate(const QDate& day) {
  return day.isValid() ? FormatDateTime(QStringLiteral("mm/dd/yyyy"), day) : QString();
}

QString RangeTime(const QTime& time) {
  return time.isValid() ? TimeToStr(time) : QString();
}

}  // namespace MedicalReportsTexts
