#include "reports/inmates/RostersByDateTexts.h"

#include "data/utJailDateTimeLib.h"
#include "reports/engine/ReportPipeline.h"

namespace RostersByDateTexts {

QString RosterName(const TReportPipeline& rows) {
  return FormatFullName(rows.GetFieldAsString(QStringLiteral("FNAME")),
                        rows.GetFieldAsString(QStringLiteral("MNAME")),
                        rows.GetFieldAsString(QStringLiteral("LNAME")), 24,
                        rows.GetFieldAsString(QStringLiteral("TITLE")));
}

QString ClassificationOrNotApplicable(const QString& description) {
  return description.trimmed().isEmpty() ? QStringLiteral("Not Applicable") : description;
}

bool IsActiveRow(const TReportPipeline& rows) {
  return rows.GetFieldAsString(QStringLiteral("IsActiveInmate")).trimmed() == QLatin1String("1");
}

}  // namespace RostersByDateTexts
