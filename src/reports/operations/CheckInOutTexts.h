#pragma once

#include <QDateTime>
#include <QString>

// The row texts of the check-in/out, cell history and checked-out layouts.
namespace CheckInOutTexts {

// "Male" for "M", "Female" for "F", other values as stored.
QString SexText(const QString& sex);
// A cell history date: "mm/dd/yyyy hh:mm", empty for none (still in the cell).
QString MoveDateText(const QDateTime& moment);

}  // namespace CheckInOutTexts
