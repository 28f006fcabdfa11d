#pragma once

#include "reports/framework/dialogs/RequirementOptionsModel.h"
#include "reports/framework/run/ReportStatement.h"

#include <QString>
#include <QStringList>

// The statements of the special requirements reports.
namespace SpecialRequirementsStatements {

enum class TRequirementOrder { ByRequirement, ByInmate };

// The requirements the options dialog lists: every one not served as a meal.
TStatement RequirementList();

// The date condition of a status (the DateMacro): empty for all.
QString DateCondition(TRequirementStatus status);

// qrySpecialRequirements: one row per active booking of the facility and
// matching assignment; `keys` are the chosen requirements (none: every one
// not served as a meal), bound as :x0..:xN. InmateCount counts the distinct
// bookings these rows list.
TStatement Requirements(const QString& facility, TRequirementOrder order, const QStringList& keys,
                        TRequirementStatus status);

// qryJailBook: the facility's inmates, whose number the headings print.
TStatement FacilityInmates(const QString& facility);

// The by-dorm rows of the chosen requirements (at least one), the keys
// quoted into the Where macro. Dorms are matched in the cell's facility.
TStatement RequirementsByDorm(const QString& facility, const QStringList& keys,
                              TRequirementStatus status);

}  // namespace SpecialRequirementsStatements
