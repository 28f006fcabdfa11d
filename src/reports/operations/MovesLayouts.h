#pragma once

#include "reports/operations/VisitorListsLayoutParts.h"

#include <QHash>

class TReport;

// Each booking's location line, read once per run before the pages are
// made: BOOKNO to its text (no entry: no line).
using TMoveLocations = QHash<QString, QString>;

// rptMoveDate (byDestination false) and rptMoveDateDest: one group per
// scheduled date, one per booking with its location line, one body per move.
void BuildMoveDate(TReport& report, const TVisitInputs& inputs, const TMoveLocations& locations,
                   bool byDestination);
// rptUnschMove: one line per unscheduled move under the column heads.
void BuildUnschMove(TReport& report, const TVisitInputs& inputs);
// rptAllFirstAppearCourt / rptAllFirstAppearDest: by date, then by court or
// destination; `window` shows the window's bounds in the title.
void BuildFirstAppear(TReport& report, const TVisitInputs& inputs, bool byCourt, bool window);
