#pragma once

#include "reports/framework/run/ReportStatement.h"

#include <QDate>
#include <QString>

namespace SsnScaapStatements {

// The SSN file's rows: the facility's bookings (current and released)
// booked between the two dates, parameters bound.
TStatement SsnFile(const QString& facilityCode, const QDate& from, const QDate& to);

// The SSN report's rows: the same bookings by a statement built as text,
// the facility and the dialog's two date texts quoted as literals.
TStatement SsnReport(const QString& facilityCode, const QString& fromText, const QString& toText);

// The SCAAP rows: bookings of the facility born abroad whose stay overlaps
// the period; with `fourDays`, only those held four days or more.
TStatement Scaap(const QString& facilityCode, const QDate& from, const QDate& to, bool fourDays);

// The four-day clause for the booking alias ("j" or "jh").
QString FourDayClause(const QString& alias);

}  // namespace SsnScaapStatements
