/*
 * Runs the SSN and SCAAP entries. Each asks its dialog before RunReportEntry, so cancelling there
 * runs nothing and logs nothing. Inside RunReportEntry it opens the bookings and shows the row's
 * NoData text when there are none. Otherwise it writes the log row, then writes fixed-width lines
 * or prints a layout. The readers turn each dataset row into a TSsnRow or TScaapRow and pass it to
 * SsnScaapTexts for the record text.
 */
#include "reports/billing/SsnScaapRuns.h"

#include "core/UserPrompts.h"
#include "data/KsDataSet.h"
#include "data/KsField.h"
#include "reports/billing/AnsiFixedText.h"
#include "reports/billing/SsnScaapLayouts.h"
#include "reports/billing/SsnScaapStatements.h"
#include "reports/billing/SsnScaapTexts.h"
#include "reports/framework/dialogs/BillingDialogs.h"
#include "reports/framework/dialogs/SSNDateRangeModel.h"
#include "reports/framework/run/ReportOutput.h"
#include "session/RunContext.h"
#include "session/dmJailAdminReports.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString Text(const TKsCustomDataSet& rows, const char* field) {
  return rows.FieldByName(QString::fromLatin1(field)).AsString();
}

QDate Date(const TKsCustomDataSet& rows, const char* field) {
  const TField& f = rows.FieldByName(QString::fromLatin1(field));
  // A null field gives an invalid QDate, which is left for the record formatter to handle.
  return f.IsNull() ? QDate() : f.AsDateTime().date();
}

QStringList SsnLines(TKsCustomDataSet& rows, const TSsnFileHeader& header) {
  QStringList lines;
  // Walks the whole dataset from its first row, producing one record line per row.
  for (rows.First(); !rows.Eof(); rows.Next()) {
    TSsnRow r;
    r.Ssn = Text(rows, "SSN");
    r.LName = Text(rows, "LNAME");
    r.FName = Text(rows, "FNAME");
    r.MName = Text(rows, "MNAME");
    r.Dob = Date(rows, "DOB");
    r.Sex = Text(rows, "SEX");
    r.BookDate = Date(rows, "BOOKDATE");
    r.RelDate = Date(rows, "RELDATE");
    r.InmateStatus = Text(rows, "INMATESTATUS");
    r.BookNo = Text(rows, "BOOKNO");
    // Every record is given the same header built from the dialog.
    lines << SsnScaapTexts::SsnRecord(r, header);
  }
  return lines;
}

QStringList ScaapLines(TKsCustomDataSet& rows) {
  QStringList lines;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    TScaapRow r;
    r.InsNumber = Text(rows, "INSNUMBER");
    r.LName = Text(rows, "LNAME");
    r.FName = Text(rows, "FNAME");
    r.MName = Text(rows, "MNAME");
    r.Dob = Date(rows, "DOB");
    r.EcsoId = Text(rows, "ECSOID");
    r.CountryCode = Text(rows, "INSCOUNTRYCODE");
    r.BookDate = Date(rows, "BOOKDATE");
    r.RelDate = Date(rows, "RELDATE");
    r.FbiId = Text(rows, "FBI_ID");
    lines << SsnScaapTexts::ScaapRecord(r);
  }
  return lines;
}

QString DocumentsFile(const QString& name) {
  // The name is joined onto the user's Documents folder.
  return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name);
}

void WriteLines(const TRunContext& context, const QStringList& lines, const QString& fileName) {
  // The lines are joined without a break after the last one and handed to the output as bytes
  // under fileName.
  context.Output->DeliverBytes(AnsiFixedText::LinesWithoutTrailingBreak(lines), fileName);
}

}  // namespace

QString ScaapFourDayQuestion() {
  return QStringLiteral("Print only inmates that have been in Jail four (4) days or more?");
}

void RunSsnFile(const TRunContext& context, const TEntryRow& row) {
  TSSNDateRangeModel dialog;
  if (!BillingDialogs().ShowSSNDateRange(dialog)) return;
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    TRunQuery rows(context.Session->qryGeneric);
    rows.Set(
        SsnScaapStatements::SsnFile(context.Facility.Code, dialog.StartDate(), dialog.EndDate()));
    if (!rows.Open()) {
      context.Prompts->ShowInformation(row.NoData);
      return;
    }
    // The log row is written before the save dialog, so cancelling the save still leaves it.
    WriteReportLog(context, row.Log);
    // Report type code, today's date, the window, the facility and reporter IDs, and the facility
    // code make up the header each record carries.
    const TSsnFileHeader header{dialog.ReportTypeCode(), QDate::currentDate(), dialog.StartDate(),
                                dialog.EndDate(),        dialog.FacilityId,    dialog.ReporterId,
                                context.Facility.Code};
    const QStringList lines = SsnLines(*rows, header);
    const QString fileName = BillingDialogs().ChooseSaveFile(
        {QStringLiteral("Print to File"), {}, DocumentsFile(QStringLiteral("Report.pdf"))});
    if (fileName.isEmpty()) return;
    WriteLines(context, lines, fileName);
  });
}

void RunSsnReport(const TRunContext& context, const TEntryRow& row) {
  TSSNDateRangeModel dialog;
  if (!BillingDialogs().ShowSSNDateRange(dialog)) return;
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    TRunQuery rows(context.Session->qryGeneric);
    // These texts are quoted into the SQL by SsnReport rather than bound.
    rows.Set(SsnScaapStatements::SsnReport(context.Facility.Code, dialog.xsSSNBookingDateStart,
                                           dialog.xsSSNBookingDateEnd));
    if (!rows.Open()) {
      context.Prompts->ShowInformation(row.NoData);
      return;
    }
    WriteReportLog(context, row.Log);
    const TSsnReportHeading heading{dialog.FacilityId, dialog.ReporterId, dialog.ReportTypeText(),
                                    dialog.xsSSNBookingDateStart, dialog.xsSSNBookingDateEnd};
    PrintEntryLayout(context, row, NewSelection(context), *rows,
                     [&heading](TReport& report, const TEntryInputs& inputs) {
                       BuildSSNActRpt(report, inputs, heading);
                     });
  });
}

void RunScaap(const TRunContext& context, const TEntryRow& row, bool file) {
  TEntrySelection selection = NewSelection(context);
  if (!AskEntryDialogs(context, row.Dialogs, selection)) return;
  // Asked once, after the dates and before the query; a "no" leaves the four-day filter off.
  const bool fourDays = context.Prompts->ConfirmYes(ScaapFourDayQuestion());
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    TRunQuery rows(context.Session->qryGeneric);
    rows.Set(SsnScaapStatements::Scaap(context.Facility.Code, selection.DateFrom, selection.DateTo,
                                       fourDays));
    bool found = false;
    // An exception from Open is caught here and shown as a warning, and the entry returns without
    // logging.
    try {
      found = rows.Open();
    } catch (const std::exception& e) {
      // Told as an empty result is, with the reason beside it.
      context.Prompts->ShowWarning(QStringLiteral("No records found for this date range.") +
                                   QStringLiteral("\n\n") + QString::fromUtf8(e.what()));
      return;
    }
    if (!found) {
      context.Prompts->ShowInformation(row.NoData);
      return;
    }
    WriteReportLog(context, row.Log);
    if (file) {
      WriteLines(context, ScaapLines(*rows),
                 DocumentsFile(SsnScaapTexts::ScaapFileName(QDate::currentDate())));
      return;
    }
    // The same selection whose dates filtered the rows also heads the report.
    PrintEntryLayout(context, row, selection, *rows, BuildSCAAPRpt);
  });
}
