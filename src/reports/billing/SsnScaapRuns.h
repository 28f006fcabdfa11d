#pragma once

#include "reports/framework/run/ReportEntry.h"

// SSN > Generate File: the dialog, the bookings, the log row, then the file
// named in the save dialog, written byte for byte.
void RunSsnFile(const TRunContext& context, const TEntryRow& row);
// SSN > Report: the dialog, the bookings, rptSSNActRpt.
void RunSsnReport(const TRunContext& context, const TEntryRow& row);
// SCAAP > Text File and Report: the dates, the four-day question, the
// bookings, then the file under "SCAAP mm dd yyyy.txt" or rptSCAAPRpt.
void RunScaap(const TRunContext& context, const TEntryRow& row, bool file);

// The SCAAP entries' question.
QString ScaapFourDayQuestion();
