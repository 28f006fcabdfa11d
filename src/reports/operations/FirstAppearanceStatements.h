#pragma once

#include "reports/framework/run/ReportStatement.h"

#include <QString>

// The first-appearance sheet's statements: the facility's active bookings
// with a case awaiting its first appearance, those cases, and their charges.
// Each names the macros &Where and &CutOffSubQuery and binds FaciCode.
namespace FirstAppearanceStatements {

// The cut-off of the shared settings: whether it applies, and its time of day.
struct TCutOff {
  bool Used = false;
  QString Time = QStringLiteral("00:00");
};

// Only bookings whose case entry time is not later than today at the
// cut-off time; empty when the cut-off does not apply. The time is quoted.
QString CutOffSubQuery(const TCutOff& cutOff);

TStatement Bookings(const QString& facility, const TCutOff& cutOff);
TStatement Cases(const QString& facility, const TCutOff& cutOff);
TStatement Charges(const QString& facility, const TCutOff& cutOff);

}  // namespace FirstAppearanceStatements
