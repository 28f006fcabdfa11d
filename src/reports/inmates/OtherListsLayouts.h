#pragma once

#include "reports/framework/run/ReportEntry.h"

class TReport;

// rptWorkers: work release inmates grouped by type.
void BuildWorkRelease(TReport& layout, const TEntryInputs& inputs);
// rptTrustyInmateWorkers: inmate workers grouped by classification.
void BuildInmateWorkers(TReport& layout, const TEntryInputs& inputs);
// rptOnHoldInmates: each inmate on hold with his cases and charges.
void BuildOnHold(TReport& layout, const TEntryInputs& inputs);
// rptKeepFrom: each inmate with the persons he is kept from.
void BuildKeepFrom(TReport& layout, const TEntryInputs& inputs);
