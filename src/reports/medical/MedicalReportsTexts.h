#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

// The texts the medical layouts print that are not a field as stored.
namespace MedicalReportsTexts {

// A comment column's text, or "No comments available." when it is NULL.
QString CommentsOrNone(const QVariant& comments);
// The title's second line of a one-inmate run: "For Inmate: " and the name.
QString ForInmate(const QString& inmateName);
// A bound of the entered range as the title's "From:"/"To:" rows print it:
// the date as the dialog gave it ("mm/dd/yyyy") and the time in the
// regional long form; empty for a value that is not given.
QString RangeDate(const QDate& day);
QString RangeTime(const QTime& time);

}  // namespace MedicalReportsTexts
