#pragma once

#include "reports/operations/VisitorListsLayoutParts.h"

class TReport;

// rptActiveDispRept1: the hearing form, a page per event, each report in
// six sections (charge and investigation, other facts, committee action,
// plea and findings, corrective action, checklist and reviews).
void BuildDisciplinaryReport(TReport& report, const TVisitInputs& inputs);
