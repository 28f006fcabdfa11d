#pragma once

#include "reports/operations/VisitorListsLayoutParts.h"

class TReport;

// What an incident run hands its layout: the incidents (Rows of Base) and
// their persons, charges and narratives, each a detail linked to the
// incidents on INCIDENTNO.
struct TIncidentInputs {
  TVisitInputs Base;
  TReportPipeline* Persons = nullptr;
  TReportPipeline* Charges = nullptr;
  TReportPipeline* Narratives = nullptr;
  // The dialog's window: the title shows "By Specific Date/Time" and its
  // "From:"/"To:" rows.
  bool Window = false;
};

// rptIncident: one incident per page group (INCIDENTNO), its block in the
// group header, narratives, persons and charges stacked in the detail, the
// signature block in the group footer.
void BuildIncident(TReport& report, const TIncidentInputs& inputs);
// rptIncidentByDate: incident dates (a new page each), incidents kept
// together, block and sections in the detail.
void BuildIncidentByDate(TReport& report, const TIncidentInputs& inputs);
