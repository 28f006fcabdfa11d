#pragma once

#include "reports/operations/PropertyTexts.h"
#include "reports/operations/VisitorListsLayoutParts.h"

class TReport;

// What a property or storage layout prints besides its rows and the
// common inputs (title, user, facility, agency, selection).
struct TPropertyLayoutInputs {
  TVisitInputs Common;
  const PropertyTexts::TPropertyTypes* Types = nullptr;
  bool Active = true;
  // The storage report: the session facility's description and the line
  // under the title ("All Locations", or the location and containers).
  QString FacilityDesc;
  QString StorageTitle;
};

// rptActiveProp / rptInactiveProp: the window in the title, one group per
// booking, one per property record, one line per item.
void BuildPropertyByDate(TReport& report, const TPropertyLayoutInputs& inputs);
// rptActPropInmate / rptInactPropInmate: one booking's records and items.
void BuildPropertyOfInmate(TReport& report, const TPropertyLayoutInputs& inputs);
// rptPropertyLocation: by location and container, the container's first
// inmate in its heading.
void BuildPropertyLocation(TReport& report, const TPropertyLayoutInputs& inputs);
