#pragma once

#include "reports/framework/run/ReportEntry.h"

// The screening member's run: the family's steps, then the form of every
// inmate in the range, or one inmate's form, signed when the settings ask.
void RunMedicalScreenings(const TRunContext& context, const TEntryRow& row, bool active);

// Whether a one-inmate screening goes to the signing form: only for an
// active booking, with signature capture switched on and report "38" using
// signatures. Released and "All" runs are always printed directly.
bool SignsScreening(bool active, bool oneInmate, bool captureSignatures, bool reportUsed);
