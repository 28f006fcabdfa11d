#include "reports/operations/FirstAppearanceRuns.h"

#include "config/dmSharedINI.h"
#include "core/Exception.h"
#include "core/UserPrompts.h"
#include "data/KsDataSet.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPipeline.h"
#include "reports/framework/run/DataSetSource.h"
#include "reports/framework/run/ReportRun.h"
#include "reports/operations/FirstAppearanceLayouts.h"
#include "reports/operations/FirstAppearanceStatements.h"
#include "session/dmJailAdminReports.h"

using namespace FirstAppearanceStatements;

namespace {

QString SharedText(const char* section, const char* name, const char* fallback) {
  const QString none = QString::fromLatin1(fallback);
  return dtmSharedINI ? dtmSharedINI->GetStringValue(QString::fromLatin1(section),
                                                     QString::fromLatin1(name), none)
                      : none;
}

TCutOff CutOffSetting() {
  TCutOff cutOff;
  cutOff.Used = dtmSharedINI && dtmSharedINI->GetBooleanValue(
                                    QStringLiteral("Booking"),
                                    QStringLiteral("FirsAppereanceReportCutOffTimeUsed"), false);
  cutOff.Time = SharedText("Booking", "FirsAppereanceReportCutOffTime", "00:00");
  return cutOff;
}

// T-SQL converts the cut-off text to a time of day or fails; refuse what it
// could not convert before anything runs.
void CheckCutOff(const TCutOff& cutOff) {
  if (!cutOff.Used) return;
  const QString text = cutOff.Time.trimmed();
  for (const char* format : {"H:mm", "H:mm:ss", "h:mm AP", "h:mm:ss AP", "h:mmAP"})
    if (QTime::fromString(text, QString::fromLatin1(format)).isValid()) return;
  throw Exception(QStringLiteral("The first appearance cut-off time \"%1\" is not a valid time.")
                      .arg(cutOff.Time));
}

// The hidden sums: every charge's bond added to its case and its booking.
void SumBonds(TKsCustomDataSet& charges, TFirstAppearanceInputs& inputs) {
  for (charges.First(); !charges.Eof(); charges.Next()) {
    const QString bookNo = charges.FieldByName(QStringLiteral("BookNo")).AsString();
    const QString caseNo = charges.FieldByName(QStringLiteral("CaseNo")).AsString();
    const double bond = charges.FieldByName(QStringLiteral("BondChargeAmount")).AsFloat();
    inputs.CaseTotals[FirstAppearanceCaseKey(bookNo, caseNo)] += bond;
    inputs.InmateTotals[FirstAppearanceBookingKey(bookNo)] += bond;
  }
  charges.First();
}

void RunFirstAppearance(const TRunContext& context, const TEntryRow& row) {
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    TdtmJailAdminReports& session = *context.Session;
    const TCutOff cutOff = CutOffSetting();
    CheckCutOff(cutOff);
    const QString facility = context.Facility.Code;
    TRunQuery bookings(session.qryGeneric);
    if (!bookings.Set(Bookings(facility, cutOff)).Open())
      return context.Prompts->ShowInformation(row.NoData);
    TRunQuery cases(session.qryGeneric2);
    cases.Set(Cases(facility, cutOff)).Open();
    TRunQuery charges(session.qryGeneric3);
    charges.Set(Charges(facility, cutOff)).Open();

    TDataSetSource bookingSource(*bookings), caseSource(*cases), chargeSource(*charges);
    TReportPipeline ppBooking(QStringLiteral("ppBooking"), &bookingSource);
    TReportPipeline ppCases(QStringLiteral("ppCases"), &caseSource);
    TReportPipeline ppCharges(QStringLiteral("ppCharges"), &chargeSource);
    ppCases.SetMaster(&ppBooking, {{QStringLiteral("BookNo"), QStringLiteral("BookNo")}});
    ppCharges.SetMaster(&ppCases, {{QStringLiteral("BookNo"), QStringLiteral("BookNo")},
                                   {QStringLiteral("CaseNo"), QStringLiteral("CaseNo")}});
    TFirstAppearanceInputs inputs;
    TEntrySelection selection = NewSelection(context);
    inputs.Heading = VisitInputs(context, row, selection);
    inputs.Heading.Rows = &ppBooking;
    inputs.Cases = &ppCases;
    inputs.Charges = &ppCharges;
    inputs.BondByLabel = SharedText("UserStrings", "BondByLabel", "LEO");
    SumBonds(*charges, inputs);
    PrintEntryReport(context, row, [&](TReport& report) { BuildFirstAppearance(report, inputs); });
  });
}

}  // namespace

TEntryRow FirstAppearanceRow() {
  TEntryRow row;
  row.Handler = QStringLiteral("InmateFirstAppereance1Click");
  row.Title = QStringLiteral("Inmates With First Appearance Pending");
  row.Log = {QStringLiteral("JAILBOOK"), QStringLiteral("Misc Reports, First Appearance Report")};
  row.NoData = QStringLiteral("There are no inmates with first appearance pending.");
  row.Run = RunFirstAppearance;
  return row;
}
