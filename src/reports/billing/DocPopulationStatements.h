#pragma once

#include "reports/framework/run/ReportStatement.h"

#include <QDateTime>
#include <QString>

namespace DocPopulationStatements {

// The call of JAIL.dbo.spks_jbDocSummary as the stored procedure component
// holds it.
QString ProcedureCall();
// qryJBDocSummary: the whole summary table in the form's order.
TStatement Summary();
// qryCFGAgncy: the primary agency's record.
TStatement PrimaryAgency();
// qryFacilities: the facilities "Select Facilities" lists.
TStatement Facilities();

}  // namespace DocPopulationStatements
