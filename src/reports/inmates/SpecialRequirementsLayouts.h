#pragma once

#include "reports/framework/run/ReportEntry.h"

class TReport;

// What the requirement layouts print besides their rows: the number of
// inmates in the facility.
struct TRequirementHeadings {
  int FacilityInmates = 0;
};

// rptSpecialRequirementsReport: grouped by requirement.
void BuildRequirementsByRequirement(TReport& layout, const TEntryInputs& inputs,
                                    const TRequirementHeadings& headings);
// rptRequirementsByInmate: grouped by booking.
void BuildRequirementsByInmate(TReport& layout, const TEntryInputs& inputs,
                               const TRequirementHeadings& headings);
// rptRequirementsByDorm: dorm, then inmate, then his requirements.
void BuildRequirementsByDorm(TReport& layout, const TEntryInputs& inputs);
