/*
 * Builds the catalogue rows of the charges menu and registers them all under one family. The
 * felony, misdemeanor and DUI rows come from ModuleRow, which gives each row its own Run from
 * ChargesRuns; that Run builds the statement at run time. The domestic-violence and probation rows
 * give a Statement and a Layout and set no Run. The warrant row sets Statement, Layout and Run.
 * Every layout except the warrant list goes through Layout(), which binds one TChargesLayout to
 * BuildCharges.
 */
#include "reports/operations/ChargesEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/operations/ChargesLayouts.h"
#include "reports/operations/ChargesRuns.h"
#include "reports/operations/ChargesStatements.h"

namespace {

using namespace ChargesStatements;
using ChargesLayouts::TChargesLayout;

// Shared by the twelve felony, misdemeanor and DUI rows. The other rows carry messages of their
// own.
const QString kNoMatch = QStringLiteral("There are no records that match your search.");

// `options` is captured by value, so each row keeps its own flags after the caller's local
// TChargesLayout is gone.
TEntryLayout Layout(TChargesLayout options) {
  return [options](TReport& report, const TEntryInputs& inputs) {
    ChargesLayouts::BuildCharges(report, inputs, options);
  };
}

// One felony, misdemeanor or DUI entry: the date/time entry dialog (the
// felony's juvenile question before it), logged as the class's active run
// whichever population it lists.
TEntryRow ModuleRow(const char* handler, TOffence offence, bool active, bool byArrest) {
  // Indexed by the offence's integer value, so this array's order must follow TOffence's
  // enumerators.
  const char* names[] = {"Felony", "Misdemeanor", "DUI"};
  const QString name = QString::fromLatin1(names[int(offence)]);
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  row.Dialogs = {{TEntryDialogKind::dkDateTimeEntry, QStringLiteral("Select a Date/Time Range")}};
  // Only the felony rows carry the juveniles question. ModuleRun asks it before the range dialog.
  if (offence == TOffence::Felony) row.Questions = {{ChargesRuns::kJuvenilesQuestion}};
  // For example, (Misdemeanor, false, true) gives "Misdemeanor Report for Inactive Inmates by
  // Arrest Date".
  row.Title = name + QStringLiteral(" Report for ") +
              (active ? QStringLiteral("Active") : QStringLiteral("Inactive")) +
              QStringLiteral(" Inmates") +
              (byArrest ? QStringLiteral(" by Arrest Date") : QString());
  row.Log = {QStringLiteral("JBCHARGE"),
             QStringLiteral("Reports w/Charges, ") + name + QStringLiteral(", Active")};
  row.NoData = kNoMatch;
  row.ErrorStyle = TRunErrorStyle::rsLoggedWarning;
  // Felony uses the case bond total column and an inmate total. Misdemeanor sums the charge bonds
  // and keeps the inmate total. DUI sums the charge bonds and has no summary band.
  TChargesLayout layout;
  layout.CaseBondTotalColumn = offence == TOffence::Felony;
  layout.InmateTotal = offence != TOffence::Dui;
  row.Layout = Layout(layout);
  row.Run = ChargesRuns::ModuleRun({offence, active, byArrest});
  return row;
}

// The domestic-violence list drops the quadrant and the case flags, shows SENTEND as the release
// date, and has no inmate total. Range stays on, so its heading shows From/To. Its dialog kind is
// dkDateTimeRange, where the module rows use dkDateTimeEntry.
TEntryRow DomesticViolenceRow(const char* handler, bool active) {
  const QString which = active ? QStringLiteral("Active") : QStringLiteral("Inactive");
  TChargesLayout layout;
  layout.Quadrant = false;
  layout.CaseFlags = false;
  layout.ReleaseField = "SENTEND";
  layout.InmateTotal = false;
  // These are designated initializers, so the fields must appear in TEntryRow's declaration order.
  // For an inactive run NoData reads "There are no inactive inmates with Domestic Violence
  // charges."
  return {
      .Handler = QString::fromLatin1(handler),
      .Dialogs = {{TEntryDialogKind::dkDateTimeRange, QStringLiteral("Select a Date/Time Range")}},
      .Title = QStringLiteral("Domestic Violence Report for ") + which + QStringLiteral(" Inmates"),
      .Log = {QStringLiteral("JBCHARGE"),
              QStringLiteral("Reports w/Charges, Domestic Violence, ") + which},
      .NoData = QStringLiteral("There are no ") + which.toLower() +
                QStringLiteral(" inmates with Domestic Violence charges."),
      .Statement = [active](const TEntrySelection& s) { return DomesticViolence(active, s); },
      .Layout = Layout(layout)};
}

std::vector<TEntryRow> Rows() {
  using O = TOffence;
  // The probation layout has Range off, because ProbationViolations takes no date range. It has no
  // quadrant and no case flags, and shows SENTEND as the release date. Address and inmate total
  // stay on by default.
  TChargesLayout probation;
  probation.Range = false;
  probation.Quadrant = false;
  probation.CaseFlags = false;
  probation.ReleaseField = "SENTEND";
  return {
      ModuleRow("FelActive5Click", O::Felony, true, false),
      ModuleRow("FelRelease2Click", O::Felony, false, false),
      ModuleRow("ActiveFelonybyArrestDateClick", O::Felony, true, true),
      ModuleRow("InactiveFeleonyByArrestDateClick", O::Felony, false, true),
      ModuleRow("MisdActive6Click", O::Misdemeanor, true, false),
      ModuleRow("MIsdRelease3Click", O::Misdemeanor, false, false),
      ModuleRow("ActiveMisdByArrestDateClick", O::Misdemeanor, true, true),
      ModuleRow("InactiveMisdByArrestDateClick", O::Misdemeanor, false, true),
      ModuleRow("DUIActiveClick", O::Dui, true, false),
      ModuleRow("DUIReleasedClick", O::Dui, false, false),
      ModuleRow("ActiveDUIByArrestDateClick", O::Dui, true, true),
      ModuleRow("InactiveDUIByArrestDateClick", O::Dui, false, true),
      DomesticViolenceRow("DVactive4Click", true),
      DomesticViolenceRow("DVRelease1Click", false),
      {.Handler = QStringLiteral("WarrantReport1Click"),
       .Title = QStringLiteral("Warrant Report"),
       .Log = {QStringLiteral("MNI"),
               QStringLiteral("Reports w/Charges, Inmates With Warrants Report")},
       .NoData = QStringLiteral("There are no inmates with warrants."),
       .Statement = Warrants,
       .Layout = ChargesLayouts::BuildWarrants,
       .Run = ChargesRuns::RunWarrants},
      {.Handler = QStringLiteral("ViolationofProbationFailuretoAppearReport1Click"),
       .Title = QStringLiteral("Violation of Probation/Failure to Appear Report"),
       .Log = {QStringLiteral("JBCHARGE"),
               QStringLiteral("Reports w/Charges, Violation of Probation/Failure to Appear "
                              "Report")},
       .NoData = QStringLiteral("There are no inmates with these charges."),
       .Statement = ProbationViolations,
       .Layout = Layout(probation)},
  };
}

}  // namespace

// Rows() builds fresh rows at each call and hands them to the catalogue in this list's order.
void RegisterCharges(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::OperationsCharges), Rows());
}
