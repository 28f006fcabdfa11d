#include "reports/medical/MedicalScreeningRuns.h"

#include "config/dmSharedINI.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPipeline.h"
#include "reports/framework/run/DataSetSource.h"
#include "reports/medical/MedicalScreeningLayouts.h"
#include "reports/medical/MedicalScreeningStatements.h"
#include "session/RunContext.h"
#include "session/dmJailAdminReports.h"
#include "signatures/SignatureDataSets.h"
#include "signatures/dmSignatures.h"
#include "signatures/frmSignatureReporting.h"

namespace {

const QString kSignatureReportKey = QStringLiteral("38");

bool CaptureSignatures() {
  // Other modules may have freed the shared settings; the run needs them.
  if (!dtmSharedINI) dtmSharedINI = new TdtmSharedINI();
  return dtmSharedINI->GetBooleanValue(QStringLiteral("JailReports"),
                                       QStringLiteral("CaptureSignatures"), false);
}

bool ReportUsesSignatures() {
  return dtmSignatures && dtmSignatures->ReportsUsed(kSignatureReportKey);
}

// The single-inmate form with its three signature tables, fed by the
// signature store for the booking set as its attachment key.
void PrintOneInmate(const TRunContext& context, const TEntryRow& row,
                    const TEntrySelection& selection, TKsCustomDataSet& rows, bool active) {
  TSignatureDataSets signatures;
  if (dtmSignatures) dtmSignatures->AddSignatureDataSets(signatures.All());
  const bool showWitness = context.Session->ShowWitnessSignatures();
  TReportPipeline inmate(QStringLiteral("ppInmateSig"), &signatures.Inmate.Data);
  TReportPipeline officer(QStringLiteral("ppOfficerSig"), &signatures.Officer.Data);
  TReportPipeline witness(QStringLiteral("ppWitnessSignature"), &signatures.Witness.Data);
  const TScreeningSignatures places{&inmate, &officer, &witness, showWitness};

  TDataSetSource source(rows);
  TReportPipeline pipeline(QStringLiteral("dbpGeneric"), &source);
  TReport report{row.Handler};
  BuildMedicalSelectOne(report,
                        TEntryInputs{rows, row.Title, context.UserName, context.Facility, selection,
                                     *context.Agency, &pipeline, context.Permissions.ViewSealed},
                        places);
  const bool signs = SignsScreening(active, true, CaptureSignatures(), ReportUsesSignatures());
  if (signs) {
    dtmSignatures->SetAttachedToFKey(selection.BookNo.trimmed());
    CreateRBSignatureReport(context, QStringLiteral("Jail Signature Reports"), kSignatureReportKey,
                            report, {});
  } else {
    PrintReport(context, report);
  }
  if (dtmSignatures) dtmSignatures->RemoveSignatureDataSets(signatures.All());
}

}  // namespace

bool SignsScreening(bool active, bool oneInmate, bool captureSignatures, bool reportUsed) {
  return active && oneInmate && captureSignatures && reportUsed;
}

void RunMedicalScreenings(const TRunContext& context, const TEntryRow& row, bool active) {
  // The closing question the row lists belongs to the signing form; only
  // the dialogs are shown here.
  TEntrySelection selection = NewSelection(context);
  if (!AskEntryDialogs(context, row.Dialogs, selection)) return;
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    TRunQuery rows(context.Session->qryGeneric);
    rows.Set(MedicalScreeningStatements::ScreeningStatement(active, selection));
    rows.Open();
    PrintWhenRows(
        *rows, [&] { WriteReportLog(context, row.Log); },
        [&] {
          if (selection.BookNo.trimmed().isEmpty())
            PrintEntryLayout(context, row, selection, *rows, BuildMedicalScreen);
          else
            PrintOneInmate(context, row, selection, *rows, active);
        },
        row.NoData);
  });
}
