#pragma once

#include <QString>
#include <QVariant>

// The texts the two screening layouts print in place of empty values. The
// layouts were drawn apart and say different things for some columns; both
// are kept as they print.
namespace MedicalScreeningTexts {

enum class TScreeningLayout {
  slAll,        // rptMedicalScreen: every inmate of the range
  slSelectOne,  // rptMedicalSelectOne: one inmate's signed form
};

// The text `layout` prints for the column's value: the value itself, or the
// layout's text for a NULL (and for some columns an empty) value.
QString FieldText(TScreeningLayout layout, const QString& field, const QVariant& value);

// Whether the layout prints a text of its own for the column when it is
// empty; the column prints as stored otherwise.
bool HasEmptyText(TScreeningLayout layout, const QString& field);

// The next-of-kin or emergency contact name: first, middle and last without
// a title, or "N/A" when the last name is empty.
QString ContactName(const QVariant& first, const QVariant& middle, const QVariant& last);

}  // namespace MedicalScreeningTexts
