/*
 * Turns stored column values into printed row texts: an item's type looked up by its trimmed
 * GROUPID, fixed wording for NULL release and description values, and a container owner's name or
 * an unassigned note.
 */
#include "reports/operations/PropertyTexts.h"

#include "data/utJailDateTimeLib.h"

namespace PropertyTexts {

QString PropertyType(const TPropertyTypes& types, const QString& groupId) {
  // Trimmed to match the trimmed keys ReadPropertyTypes stores; an empty code returns empty
  // without a lookup, and an unknown code gets QHash::value's empty default.
  const QString code = groupId.trimmed();
  if (code.isEmpty()) return {};
  return types.value(code);
}

QString OrNotApplicable(bool null, const QString& stored) {
  return null ? QStringLiteral("Not applicable.") : stored;
}

QString DescriptionText(bool null, const QString& stored, bool saysNone) {
  return null && saysNone ? QStringLiteral("No description available.") : stored;
}

QString ContainerOwner(const QString& last, const QString& first, const QString& middle) {
  if (last.trimmed().isEmpty()) return QStringLiteral("Container is unassigned");
  return FormatFullName(first, middle, last);
}

}  // namespace PropertyTexts
