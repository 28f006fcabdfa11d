/*
 * Runs the state DOC population report. The dialog picks the facilities and dates, the stored
 * procedure rebuilds JBDOCSUMMARY, and that table plus the primary agency record feed one of four
 * outputs. The preview and the PDF go through the rptJBDocSummary layout. The text line and the
 * CSV are built from TDocSummaryRow values read from the same query. qryGeneric holds the summary
 * rows, while qryGeneric2 serves the facility list before the dialog and the agency record after
 * the procedure.
 */
#include "reports/billing/DocPopulationRuns.h"

#include "config/MastConfigIniProvider.h"
#include "core/UserPrompts.h"
#include "data/KsDataSet.h"
#include "data/KsField.h"
#include "data/KsMSAccess.h"
#include "reports/billing/AnsiFixedText.h"
#include "reports/billing/DocPopulationLayouts.h"
#include "reports/billing/DocPopulationStatements.h"
#include "reports/billing/DocPopulationTexts.h"
#include "reports/engine/PdfFileDevice.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportGenerator.h"
#include "reports/engine/ReportPipeline.h"
#include "reports/framework/dialogs/BillingDialogs.h"
#include "reports/framework/dialogs/DocReportEntryModel.h"
#include "reports/framework/run/DataSetSource.h"
#include "reports/framework/run/ReportOutput.h"
#include "session/RunContext.h"
#include "session/dmJailAdminReports.h"

#include <QDir>
#include <QFileInfo>

namespace {

using namespace DocPopulationTexts;

// Facility IDs are trimmed, and the third member of each entry is set to true. A query that fails
// to open gives an empty list rather than an error.
std::vector<TDocFacility> ReadFacilities(const TRunContext& context) {
  TRunQuery query(context.Session->qryGeneric2);
  query.Set(DocPopulationStatements::Facilities());
  std::vector<TDocFacility> facilities;
  if (!query.Open()) return facilities;
  for (query->First(); !query->Eof(); query->Next())
    facilities.push_back({query->FieldByName(QStringLiteral("FACILITYID")).AsString().trimmed(),
                          query->FieldByName(QStringLiteral("FACILITYDESC")).AsString(), true});
  return facilities;
}

// A non-zero return value is a failure: the summary may be the last run's.
void RunProcedure(const TRunContext& context, const TDocReportEntryModel& dialog) {
  TKsMSStoredProc procedure(QStringLiteral("stpUpdateJbDocSummary"));
  procedure.SetConnection(context.Jail);
  procedure.SQL().SetText(DocPopulationStatements::ProcedureCall());
  // Both dates go in as midnight UTC of the dialog's days, so any time of day the dialog holds is
  // dropped.
  procedure.ParamByName(QStringLiteral("RptBeginingDate"))
      .SetAsDateTime(QDateTime(dialog.StartDate().date(), QTime(0, 0), Qt::UTC));
  procedure.ParamByName(QStringLiteral("RptEndingDate"))
      .SetAsDateTime(QDateTime(dialog.EndDate().date(), QTime(0, 0), Qt::UTC));
  procedure.ParamByName(QStringLiteral("Agency")).SetAsString(context.Facility.Code);
  procedure.ParamByName(QStringLiteral("FacilityIds")).SetAsString(dialog.FacilitiesXml());
  // RETURN_VALUE starts at 0 and is read back after ExecProc. Any other value throws
  // EReportRunError, which ends the run before the summary is queried.
  procedure.ParamByName(QStringLiteral("RETURN_VALUE")).SetAsInteger(0);
  procedure.ExecProc();
  const int result = procedure.ParamByName(QStringLiteral("RETURN_VALUE")).AsInteger();
  if (result != 0)
    throw EReportRunError(
        QStringLiteral("The DOC summary could not be built (spks_jbDocSummary returned %1).")
            .arg(result));
}

// Walks the whole dataset from First, leaving the cursor at Eof. The 31 Day fields are read by
// name into Days[0] through Days[30].
std::vector<TDocSummaryRow> SummaryRows(TKsCustomDataSet& rows) {
  std::vector<TDocSummaryRow> summary;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    TDocSummaryRow row;
    row.PrtLineNo = rows.FieldByName(QStringLiteral("PrtLineNo")).AsInteger();
    row.CaseLevelType = rows.FieldByName(QStringLiteral("Case_Level_Type")).AsInteger();
    row.StatusDesc = rows.FieldByName(QStringLiteral("StatusDesc")).AsString();
    row.Adult = rows.FieldByName(QStringLiteral("Adult")).AsBoolean();
    row.Juvenile = rows.FieldByName(QStringLiteral("Juvenile")).AsBoolean();
    row.Sex = rows.FieldByName(QStringLiteral("Sex")).AsString();
    for (int d = 0; d < 31; ++d)
      row.Days[d] = rows.FieldByName(QStringLiteral("Day%1").arg(d + 1)).AsInteger();
    summary.push_back(row);
  }
  return summary;
}

// The IDs and dates come from the dialog even when the agency query found nothing; only then are
// the organisation fields left empty.
TDocHeading Heading(TKsCustomDataSet& agency, const TDocReportEntryModel& dialog) {
  TDocHeading heading;
  heading.FacilityId = dialog.FacilityId;
  heading.CountyId = dialog.CountyId;
  heading.Start = dialog.StartDate();
  heading.End = dialog.EndDate();
  if (agency.IsEmpty()) return heading;
  agency.First();
  const auto field = [&](const char* name) {
    return agency.FieldByName(QString::fromLatin1(name)).AsString().trimmed();
  };
  heading.Org = field("ORG");
  heading.Head = field("ORG_HEAD");
  heading.Phone = field("ORG_PHONE");
  // The mailing address takes the form "street, city state zip".
  heading.MailingAddress = field("ORG_MADD") + QStringLiteral(", ") + field("ORG_MCITY") +
                           QLatin1Char(' ') + field("ORG_MSTATE") + QLatin1Char(' ') +
                           field("ORG_MZIP");
  return heading;
}

// The data source and pipeline live in this frame, and the layout's callbacks point at the
// pipeline, so generation finishes here before they go out of scope.
std::shared_ptr<TReportDocument> Form(const TRunContext& context, const TEntryRow& row,
                                      TKsCustomDataSet& rows, const TDocHeading& heading) {
  TDataSetSource source(rows);
  TReportPipeline pipeline(QStringLiteral("ppJBDocSummary"), &source);
  TReport report{row.Handler};
  const TEntrySelection selection = NewSelection(context);
  BuildJBDocSummary(report,
                    TEntryInputs{rows, row.Title, context.UserName, context.Facility, selection,
                                 *context.Agency, &pipeline, false},
                    heading);
  THourglass hourglass;
  return TReportGenerator(report).Generate();
}

}  // namespace

void RunDocPopulation(const TRunContext& context, const TEntryRow& row, TKsReportType kind) {
  // The dialog starts from the facility list and the configured facility and county IDs. A
  // cancelled dialog ends the run before the procedure is called.
  TDocReportEntryModel dialog(ReadFacilities(context), MastConfigIniProvider::GetFacilityId(),
                              MastConfigIniProvider::GetCountyId());
  if (!BillingDialogs().ShowDocReportEntry(dialog)) return;
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    {
      THourglass hourglass;
      RunProcedure(context, dialog);
    }
    TRunQuery rows(context.Session->qryGeneric);
    rows.Set(DocPopulationStatements::Summary());
    TRunQuery agency(context.Session->qryGeneric2);
    agency.Set(DocPopulationStatements::PrimaryAgency());
    // The agency query is opened even when no summary rows come back; only the summary decides
    // whether the no-data message shows.
    const bool found = rows.Open();
    agency.Open();
    if (!found) {
      context.Prompts->ShowInformation(row.NoData);
      return;
    }
    // The heading is read once and shared by the preview and PDF forms; the text and CSV outputs
    // do not use it.
    const TDocHeading heading = Heading(*agency, dialog);
    switch (kind) {
      case TKsReportType::rtPreview: {
        const std::shared_ptr<TReportDocument> form = Form(context, row, *rows, heading);
        if (form) context.Output->Deliver(*form);
        break;
      }
      case TKsReportType::rtText: {
        // The text output is a single line with one total per summary row in the table's sort
        // order, encoded to code page 1252.
        const QString line = SubmissionLine(dialog.FacilityId, dialog.CountyId,
                                            dialog.EndDate().date(), SummaryRows(*rows));
        const QString file = BillingDialogs().ChooseSaveFile({QStringLiteral("Save As"), {}, {}});
        if (!file.isEmpty()) context.Output->DeliverBytes(AnsiFixedText::ToWindows1252(line), file);
        break;
      }
      case TKsReportType::rtPDF: {
        QString file = BillingDialogs().ChooseSaveFile(
            {QStringLiteral("Save As"), QStringLiteral("PDF|*.pdf"), {}});
        if (file.isEmpty()) break;
        const QFileInfo info(file);
        // Whatever extension was typed is replaced by .pdf in the same folder, so report.txt
        // becomes report.pdf.
        file = info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
        const std::shared_ptr<TReportDocument> form = Form(context, row, *rows, heading);
        if (form) context.Output->DeliverFile(*form, TPdfFileDevice::Name(), file);
        break;
      }
      case TKsReportType::rtCSV: {
        // The suggested CSV name comes from the start date's month and year; a cancelled save
        // writes nothing.
        const QString file = BillingDialogs().ChooseSaveFile(
            {QStringLiteral("Save As"), QStringLiteral("CSV (Comma delimited)|*.csv"),
             CsvDefaultName(dialog.StartDate().date())});
        if (!file.isEmpty())
          context.Output->DeliverBytes(AnsiFixedText::ToWindows1252(CsvText(SummaryRows(*rows))),
                                       file);
        break;
      }
    }
  });
}
