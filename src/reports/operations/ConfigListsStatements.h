#pragma once

#include "reports/framework/run/ReportStatement.h"

// The statements of the configuration lists.
namespace ConfigListsStatements {

// The jail configuration's medication table as its module reads it: every
// column, in the order the database returns the rows.
TStatement CFGMedication();

}  // namespace ConfigListsStatements
