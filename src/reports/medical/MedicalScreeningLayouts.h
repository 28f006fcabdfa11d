#pragma once

#include "reports/framework/run/ReportEntry.h"

class TReport;
class TReportPipeline;

// The signatures the single-inmate form prints in its summary band: the
// pipelines over the inmate's, officer's and witness's rows (column
// SIGNATUREIMAGE), and whether the witness's part is shown.
struct TScreeningSignatures {
  TReportPipeline* Inmate = nullptr;
  TReportPipeline* Officer = nullptr;
  TReportPipeline* Witness = nullptr;
  bool ShowWitness = true;
};

// rptMedicalScreen: every screening of the range, the run's title in the
// title band and on every page.
void BuildMedicalScreen(TReport& report, const TEntryInputs& inputs);
// rptMedicalSelectOne: one inmate's form with the signature block.
void BuildMedicalSelectOne(TReport& report, const TEntryInputs& inputs,
                           const TScreeningSignatures& signatures);
