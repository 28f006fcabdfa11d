#pragma once

#include "reports/operations/VisitorListsLayoutParts.h"

class TReport;

// The visitor-list layouts. The module lists read one row per visitor-list
// entry (inmate fields IM_LNAME...), grouped by booking; the form's
// dorm-range lists read the inmates (Rows) with their visitors (Visitors, a
// detail on INM_BOOKNO) in a sub-report.
void BuildAllInmVisitors(TReport& report, const TVisitInputs& inputs);   // rptAllInmVisitors
void BuildModuleVisByDorm(TReport& report, const TVisitInputs& inputs);  // rptAllInmVisByDorm
void BuildFormVisByDorm(TReport& report, const TVisitInputs& inputs);    // the form's two

// The banned visitors: the heading on every page with the sub-title, one
// body per visitor (VECSOID group footer); by entry date under an outer
// StartDate group; the expiration-date list hides "Permanent Ban".
enum class TBannedLayout { blAll, blByEntry, blByExpiration };
void BuildBannedVisitors(TReport& report, const TVisitInputs& inputs, TBannedLayout kind);
