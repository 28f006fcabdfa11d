#include "reports/inmates/IdLabelsRun.h"

#include "config/dmSharedINI.h"
#include "core/Exception.h"
#include "core/ScriptedPrompts.h"
#include "core/UserPrompts.h"
#include "data/KsDataSet.h"
#include "reports/engine/LabelSheet.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPipeline.h"
#include "reports/framework/run/DataSetSource.h"
#include "reports/inmates/IdLabelsInput.h"
#include "reports/inmates/IdLabelsLayout.h"
#include "reports/inmates/IdLabelsStatements.h"
#include "session/RunContext.h"
#include "session/dmJailAdminReports.h"

#include <exception>

using namespace IdLabelsInput;

namespace {

// The wristband's second line and bar code, as the shared settings say.
TWristBand WristBandSettings() {
  TWristBand band;
  if (!dtmSharedINI) return band;
  const QString section = QStringLiteral("VedaVavi");
  if (dtmSharedINI->GetBooleanValue(section, QStringLiteral("ShowICENumberOnWristBand"), false)) {
    band.Caption = QStringLiteral("ICE No:");
    band.Field = QStringLiteral("INSNUMBER");
  } else if (dtmSharedINI->GetBooleanValue(section, QStringLiteral("ShowPhonePinOnWristBand"),
                                           false)) {
    band.Caption = QStringLiteral("Phone PIN:");
    band.Field = QStringLiteral("InmatePhonePinNumber");
  }
  band.BarcodeField = dtmSharedINI->GetStringValue(
      section, QStringLiteral("ShowXFieldAsBarcodeOnWristBand"), QStringLiteral("BOOKNO"));
  return band;
}

double Inches(const TKsCustomDataSet& row, const char* field) {
  return row.FieldByName(QString::fromLatin1(field)).AsVariant().toDouble();
}

// The current label printer row; false (after the paper message) when
// there is none.
bool ReadLabelSheet(const TRunContext& context, TLabelSheet& sheet) {
  TRunQuery printer(context.Session->qryGeneric2);
  printer.Set(IdLabelsStatements::LabelPrinter());
  if (!printer.Open()) {
    context.Prompts->ShowInformation(
        QStringLiteral("The configured height of the page is too short for the size of the "
                       "document to print."));
    return false;
  }
  const TKsCustomDataSet& row = *printer;
  sheet.PageWidthIn = Inches(row, "PageWidth");
  sheet.PageHeightIn = Inches(row, "PageHeight");
  sheet.MarginTopIn = Inches(row, "MarginTop");
  sheet.MarginBottomIn = Inches(row, "MarginBottom");
  sheet.MarginLeftIn = Inches(row, "MarginLeft");
  sheet.MarginRightIn = Inches(row, "MarginRight");
  sheet.ColumnCount = row.FieldByName(QStringLiteral("ColumnCount")).AsInteger();
  sheet.ColumnPositions = row.FieldByName(QStringLiteral("ColumnPositions")).AsString();
  sheet.RowSpacingIn = Inches(row, "RowSpacing");
  sheet.Portrait = row.FieldByName(QStringLiteral("Portrait")).AsVariant().toBool();
  return true;
}

// One inmate: the lookup (a cancelled one leaves the first row), then the
// confirmation. False when the user says No.
bool ChooseInmate(const TRunContext& context, TKsCustomDataSet& rows) {
  TPickList list;
  list.Caption = kPickCaption;
  list.Columns = {{QStringLiteral("Booking No"), 15}, {QStringLiteral("Name"), 40}};
  for (rows.First(); !rows.Eof(); rows.Next())
    list.Rows.push_back({rows.FieldByName(QStringLiteral("BOOKNO")).AsString(),
                         rows.FieldByName(QStringLiteral("LNAME")).AsString().trimmed() +
                             QStringLiteral(", ") +
                             rows.FieldByName(QStringLiteral("FNAME")).AsString().trimmed()});
  rows.First();
  const int picked = context.Prompts->PickFromList(list);
  if (picked > 0) rows.SetRecNo(picked + 1);
  const auto field = [&rows](const char* name) {
    return rows.FieldByName(QString::fromLatin1(name)).AsString();
  };
  const QString question = QStringLiteral("An arm band will be printed for Inmate [ ") +
                           field("BOOKNO") + QStringLiteral(":") + field("LNAME") +
                           QStringLiteral(", ") + field("FNAME") + QStringLiteral(" ") +
                           field("MNAME") + QStringLiteral(" ]") + QStringLiteral("\n") +
                           QStringLiteral(" Do you want to continue?");
  return context.Prompts->AskYesNo(question) == TPromptButton::pbYes;
}

void PrintLabels(const TRunContext& context, const TEntryRow& row, const QString& skipEntry,
                 const QString& countEntry, bool one) {
  const int skip = ToInteger(skipEntry);
  const int count = ToInteger(countEntry);
  if (count > KMaxLabelsPerInmate) {
    context.Prompts->ShowInformation(
        QStringLiteral("No more than %1 labels can be printed for one inmate.")
            .arg(KMaxLabelsPerInmate));
    return;
  }
  // Nothing to print is not printed, nor logged.
  if (count <= 0) return;

  TWristBand wristBand = WristBandSettings();
  const QString barcodeColumn = IdLabelsStatements::BookingColumn(wristBand.BarcodeField);
  if (barcodeColumn.isEmpty())
    throw Exception(QStringLiteral("The wristband bar code column \"%1\" is not a booking column.")
                        .arg(wristBand.BarcodeField));
  wristBand.BarcodeField = barcodeColumn;

  TLabelSheet sheet;
  if (!ReadLabelSheet(context, sheet)) return;

  TRunQuery rows(context.Session->qryGeneric);
  rows.Set(IdLabelsStatements::Labels(context.Facility.Code, barcodeColumn));
  if (!rows.Open()) {
    context.Prompts->ShowInformation(QStringLiteral("There are no active inmates to print."));
    return;
  }
  if (one && !ChooseInmate(context, *rows)) return;

  TDataSetSource source(*rows);
  TReportPipeline pipeline(QStringLiteral("ppJailBook"), &source);
  pipeline.SetRecordRange(one ? TRecordRange::CurrentRecord : TRecordRange::AllRecords);
  TReport report{row.Handler};
  BuildIdLabels(report, &pipeline, wristBand);
  TReportBand* detail = report.DetailBand();
  detail->CopiesPerRecord = count;
  // The labels are an inch high: the first starts that many labels down.
  if (skip > 0) detail->FirstPositionUm = skip * KUmPerInch + KUmPerInch / 2;
  const QString problem = ApplyLabelSheet(report, sheet, static_cast<int>(KLabelWidthMm * 1000));
  if (!problem.isEmpty()) {
    context.Prompts->ShowInformation(problem);
    return;
  }
  if (sheet.PageHeightIn * KUmPerInch <= detail->FirstPositionUm || !(sheet.PageHeightIn > 0)) {
    context.Prompts->ShowInformation(
        skip == 0 ? QStringLiteral("The configured height of the page is too short for the size "
                                   "of the document to print.")
                  : QStringLiteral("The number of labels to skip is invalid with this printer "
                                   "setup.  Either increase the height of the page or reduce the "
                                   "number of labels to skip."));
    return;
  }
  TReportLogRow log = row.Log;
  if (one) {
    log.Key1 = rows->FieldByName(QStringLiteral("BOOKNO")).AsString();
    log.Key2 = rows->FieldByName(QStringLiteral("ECSOID")).AsString();
  }
  WriteReportLog(context, log);
  PrintReport(context, report);
}

}  // namespace

void RunIdLabels(const TRunContext& context, const TEntryRow& row) {
  // A scripted answer refused in an input box cannot be corrected: it ends
  // the run outside the handler's error handling, which would log it.
  std::exception_ptr refused;
  RunReportEntry(row.Handler, TRunErrorStyle::rsLoggedWarning, [&] {
    try {
      QString skip, count;
      if (!AskLabelsToSkip(*context.Prompts, skip)) return;
      if (!AskNumberOfLabels(*context.Prompts, count)) return;
      const bool one = context.Prompts->AskDecision(QStringLiteral("What do you want to do?"),
                                                    kDecisionText, QStringLiteral("Selected One"),
                                                    QStringLiteral("All Inmates")) == 1;
      PrintLabels(context, row, skip, count, one);
    } catch (const EScriptedPromptError&) {
      refused = std::current_exception();
    }
  });
  if (refused) std::rethrow_exception(refused);
}
