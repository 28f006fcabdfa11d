#pragma once

#include "reports/operations/VisitorListsLayoutParts.h"
#include "reports/operations/VisitorLogsStatements.h"

class TReport;

// The visit-log layouts. The titles come in the inputs; the title band
// prints the window and, for the dorm-range layouts, the dorm range.

// The three-query layouts: the visits (Rows, dbpVisitLog) grouped by the
// order, each visitor group followed by the address lines of the visitor's
// list entries (Visitors, a detail on VECSOID).
void BuildVisitLog(TReport& report, const TVisitInputs& inputs,
                   VisitorLogsStatements::TVisitLogOrder order, const QString& name);

// rptVistLogByDormXX: the dorm range's inmates (Rows) by dorm, under each
// its visits of the window (Visits, a detail on BOOKNO) by visitor with the
// visitor's address lines (Visitors, a detail of the visits on VECSOID).
void BuildVistLogByDormXX(TReport& report, const TVisitInputs& inputs);

// rptVistLogByDorm / rptInactiveVistLogByDorm: one joined row per visit
// (Rows) by dorm, inmate and visitor; the visitor's name fields carry
// `visitorPrefix` ("VIS" active, "V" inactive).
void BuildVistLogByDorm(TReport& report, const TVisitInputs& inputs, const QString& visitorPrefix,
                        const QString& name);
