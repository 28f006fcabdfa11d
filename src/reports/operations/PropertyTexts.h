#pragma once

#include <QHash>
#include <QString>

// The row texts of the property, storage and disciplinary layouts.
namespace PropertyTexts {

// Item types: a choice's ChoiceID to its LongDescr, read once per run.
using TPropertyTypes = QHash<QString, QString>;

// The type of an item's GROUPID: empty for an empty or unknown code.
QString PropertyType(const TPropertyTypes& types, const QString& groupId);
// The release columns: "Not applicable." for NULL.
QString OrNotApplicable(bool null, const QString& stored);
// An item's description: "No description available." for NULL, except in
// the inactive one-inmate list, where it prints as stored (empty).
QString DescriptionText(bool null, const QString& stored, bool saysNone = true);
// The container heading's inmate: "Last, First Middle" without title, or
// "Container is unassigned" when the last name is empty.
QString ContainerOwner(const QString& last, const QString& first, const QString& middle);

}  // namespace PropertyTexts
