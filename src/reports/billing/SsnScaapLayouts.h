#pragma once

#include "reports/framework/run/ReportEntry.h"

class TReport;

// What the SSN report's heading prints from the dialog.
struct TSsnReportHeading {
  QString FacilityId, ReporterId, ReportType;
  QString From, To;  // the dialog's date texts
};

// rptSSNActRpt: the SSN file's bookings for checking.
void BuildSSNActRpt(TReport& report, const TEntryInputs& inputs, const TSsnReportHeading& heading);

// rptSCAAPRpt (landscape): the SCAAP file's bookings for checking.
void BuildSCAAPRpt(TReport& report, const TEntryInputs& inputs);

namespace SsnScaapLayouts {
// "N/A" for a release date that is null or zero; the short date otherwise.
QString ReleaseText(const QVariant& relDate);
// "N/A" for a null inmate status.
QString StatusText(const QVariant& status);
}  // namespace SsnScaapLayouts
