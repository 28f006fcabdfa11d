#include "reports/operations/VisitorListsTexts.h"

#include "core/RegionalFormats.h"
#include "data/utJailDateTimeLib.h"
#include "reports/engine/ReportPipeline.h"

#include <QStringList>

namespace VisitorListsTexts {

QString PersonName(const QString& last, const QString& first, const QString& middle,
                   const QString& title) {
  return FormatFullName(first, middle, last, 0, title);
}

QString RowName(const TReportPipeline& rows, const QString& prefix, bool titled) {
  const auto field = [&](const char* name) {
    return rows.GetFieldAsString(prefix + QString::fromLatin1(name));
  };
  return PersonName(field("LNAME"), field("FNAME"), field("MNAME"),
                    titled ? field("TITLE") : QString());
}

QString CellText(const QString& cellNo) {
  if (cellNo.trimmed().isEmpty()) return QStringLiteral("Cell not assigned.");
  const qsizetype star = cellNo.lastIndexOf(QLatin1Char('*'));
  return star < 0 ? cellNo : cellNo.left(star);
}

QString AddressText(const QString& houseNo, const QString& quad, const QString& street) {
  QStringList parts;
  for (const QString& part : {houseNo, quad, street})
    if (!part.trimmed().isEmpty()) parts << part.trimmed();
  return parts.join(QLatin1Char(' '));
}

QString CommentText(bool null, const QString& stored) {
  return null ? QStringLiteral("No comments available.") : stored;
}

QString DormHeading(bool null, const QString& pod) {
  return null ? QStringLiteral(
                    "These cells are not assigned to a dorm or a cell has not been assigned.")
              : pod;
}

QString YesNo(bool value) {
  return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString ScheduledText(const QDateTime& scheduled) {
  return QStringLiteral("Scheduled Date/Time: ") +
         (scheduled.isValid() ? FormatDateTime(QStringLiteral("ddddd hh:nn AM/PM"), scheduled)
                              : QStringLiteral("None"));
}

}  // namespace VisitorListsTexts
