#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

// The medical screening entries of the medical reports: all inmates of the
// range or one picked, active or released.
std::vector<TEntryRow> MedicalScreeningRows();
