/*
 * Runs the property, property storage and disciplinary report entries. RunPropertyEntry dispatches
 * on the entry's flow to one printer. That printer asks its questions: a date window, an inmate,
 * all or one record, a location and container range, or whether to include empty containers. It
 * then opens a statement from PropertyStatements on one of the session's generic queries and feeds
 * the rows through a named report pipeline into a layout builder. Work that touches the database
 * runs inside RunReportEntry with the row's handler and error style, and an empty result shows the
 * row's no-data message instead of a report.
 */
#include "reports/operations/PropertyRuns.h"

#include "core/UserPrompts.h"
#include "data/KsDataSet.h"
#include "data/KsField.h"
#include "data/KsLookupDialog.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPipeline.h"
#include "reports/framework/dialogs/DialogListProvider.h"
#include "reports/framework/dialogs/InmatePicker.h"
#include "reports/framework/dialogs/LocationContainerModel.h"
#include "reports/framework/dialogs/ParameterDialogs.h"
#include "reports/framework/dialogs/ReportOptionDialogs.h"
#include "reports/framework/run/DataSetSource.h"
#include "reports/framework/run/ReportRun.h"
#include "reports/operations/DisciplinaryLayouts.h"
#include "reports/operations/PropertyLayouts.h"
#include "reports/operations/PropertyStatements.h"
#include "session/dmJailAdminReports.h"

#include <optional>

using namespace PropertyStatements;

namespace PropertyQuestions {

QString PropertyChoice() {
  return QStringLiteral(
      "Do you want to print a specific property item report or all property items for this "
      "inmate?");
}
QString DisciplinaryChoice() {
  return QStringLiteral(
      "Do you want to print a specific disciplinary report or all disciplinary reports for this "
      "inmate?");
}
QStringList ChoiceButtons() {
  return {QStringLiteral(" Cancel "), QStringLiteral(" All Records "),
          QStringLiteral(" Specific Record ")};
}
QString PropertyPicker() {
  return QStringLiteral("Select a Property Record to Print");
}
QString ReportPicker() {
  return QStringLiteral("Pick a record");
}
QString IncludeEmpty() {
  return QStringLiteral("Include empty containers?");
}

}  // namespace PropertyQuestions

namespace {

namespace Q = PropertyQuestions;

// Values ShowChoiceDialog is compared against, in the order of ChoiceButtons: 1 for Cancel, 2 for
// All Records, 3 for Specific Record; the callers treat any value other than 2 or 3 like Cancel.
enum TChoice { chCancel = 1, chAll = 2, chSpecific = 3 };

// The picker over the facility's active or released bookings; the chosen
// booking with its name, or false on Cancel.
bool PickInmate(const TRunContext& context, bool active, TInmateRow& inmate) {
  TDialogListQueries lists(context.Jail, context.Facility.Code);
  TInmatePickerModel picker(&lists);
  picker.LoadInmatesPopulation(active ? QStringLiteral("Active") : QStringLiteral("Inactive"));
  if (!context.Dialogs->ShowInmatePicker(picker)) return false;
  // Looks the chosen booking number up in the loaded population so the choice dialog's caption can
  // show the inmate's name.
  for (const TInmateRow& row : picker.Population())
    if (row.BookNo == picker.Result) {
      inmate = row;
      return true;
    }
  // A booking missing from the population still counts as chosen: only the booking number is set
  // and the names stay empty, so the caption reads "Inmate: , ".
  inmate = {picker.Result, {}, {}, {}};
  return true;
}

PropertyTexts::TPropertyTypes ReadPropertyTypes(TKsCustomDataSet& query) {
  // Maps ChoiceID to LongDescr over every row of PropertyTypes. Keys are trimmed so
  // PropertyTexts::PropertyType, which trims GROUPID, can match them. A failed or empty open
  // returns an empty map, and every type then prints blank.
  PropertyTexts::TPropertyTypes types;
  TRunQuery choices(query);
  if (!choices.Set(PropertyTypes()).Open()) return types;
  for (choices->First(); !choices->Eof(); choices->Next())
    types.insert(choices->FieldByName(QStringLiteral("ChoiceID")).AsString().trimmed(),
                 choices->FieldByName(QStringLiteral("LongDescr")).AsString());
  return types;
}

TPropertyLayoutInputs LayoutInputs(const TRunContext& context, const TEntryRow& row,
                                   const TEntrySelection& selection, TReportPipeline* pipeline,
                                   const TPropertyEntry& entry) {
  TPropertyLayoutInputs inputs;
  // Only Rows, pointing at the caller's pipeline, and Active are set here; Types, FacilityDesc and
  // StorageTitle are left for the caller to fill.
  inputs.Common = VisitInputs(context, row, selection);
  inputs.Common.Rows = pipeline;
  inputs.Active = entry.Active;
  return inputs;
}

// Runs a property statement on `rowsQuery` and prints its rows with `build`,
// the property types read beside them; the no-data message without rows.
void PrintPropertyRows(const TRunContext& context, const TEntryRow& row,
                       const TEntrySelection& selection, const TPropertyEntry& entry,
                       TKsMSQuery& rowsQuery, TKsMSQuery& typesQuery, const TStatement& statement,
                       void (*build)(TReport&, const TPropertyLayoutInputs&)) {
  // The rows and the type list are read on two different session queries so the rows stay open
  // while the types are read; typesQuery must not be the same query as rowsQuery.
  TRunQuery rows(rowsQuery);
  if (!rows.Set(statement).Open()) return context.Prompts->ShowInformation(row.NoData);
  const PropertyTexts::TPropertyTypes types = ReadPropertyTypes(typesQuery);
  TDataSetSource source(*rows);
  TReportPipeline pipeline(QStringLiteral("ppGenericPipeline"), &source);
  TPropertyLayoutInputs inputs = LayoutInputs(context, row, selection, &pipeline, entry);
  inputs.Types = &types;
  // inputs.Types and inputs.Common.Rows point at locals of this function (types, pipeline, and
  // through it rows), which live only until it returns.
  PrintEntryReport(context, row, [&](TReport& report) { build(report, inputs); });
}

void PrintByDate(const TRunContext& context, const TEntryRow& row, const TPropertyEntry& entry) {
  TEntrySelection selection;
  // The date window is asked before RunReportEntry; Cancel returns without running anything.
  if (!AskEntry(context, row, selection)) return;
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    TdtmJailAdminReports& session = *context.Session;
    // PropertyByDate throws EReportRunAbandoned when the selection gives no SQL range; building it
    // here keeps that throw inside RunReportEntry.
    PrintPropertyRows(context, row, selection, entry, session.qryGeneric, session.qryGeneric2,
                      PropertyByDate({entry.Active, entry.ByReceived}, selection),
                      &BuildPropertyByDate);
  });
}

void PrintInmateProperty(const TRunContext& context, const TEntryRow& row,
                         const TPropertyEntry& entry) {
  TInmateRow inmate;
  if (!PickInmate(context, entry.Active, inmate)) return;
  // The selection comes from NewSelection rather than a dialog, so the inmate picker is the only
  // question asked before the run.
  const TEntrySelection selection = NewSelection(context);
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    TdtmJailAdminReports& session = *context.Session;
    // The records query on qryGeneric is both the check that the booking has any property and the
    // lookup dialog's table, so the items are read on qryGeneric2 and the types on qryGeneric3.
    TRunQuery records(session.qryGeneric);
    if (!records.Set(PropertyRecords(inmate.BookNo)).Open())
      return context.Prompts->ShowInformation(row.NoData);
    const int choice = context.Prompts->ShowChoiceDialog(
        QStringLiteral("Inmate: ") + inmate.LName + QStringLiteral(", ") + inmate.FName,
        Q::PropertyChoice(), Q::ChoiceButtons());
    // Cancel, or any other value than the two print buttons, ends the run without a report.
    if (choice != chAll && choice != chSpecific) return;
    QString propertyNo;
    if (choice == chSpecific) {
      TKsLookupDialog picker(QStringLiteral("dlgJBIPROP"));
      picker.Caption = Q::PropertyPicker();
      picker.LookupTable = &*records;
      picker.Columns = {{QStringLiteral("PROPERTYNO"), 15, QStringLiteral("Property No")},
                        {QStringLiteral("LOCATIONCODE"), 5, QStringLiteral("Location Code")},
                        {QStringLiteral("LOCATION"), 30, QStringLiteral("Location")},
                        {QStringLiteral("ECSOID"), 15, QStringLiteral("MNI No")},
                        {QStringLiteral("BOOKNO"), 15, QStringLiteral("Booking No")}};
      picker.MaxHeight = 209;
      if (!picker.Execute()) return;
      // Read after Execute from the records query's current row; an empty propertyNo (All Records)
      // makes PropertyOfInmate list every record of the booking.
      propertyNo = records->FieldByName(QStringLiteral("PROPERTYNO")).AsString();
    }
    PrintPropertyRows(context, row, selection, entry, session.qryGeneric2, session.qryGeneric3,
                      PropertyOfInmate(entry.Active, inmate.BookNo, propertyNo),
                      &BuildPropertyOfInmate);
  });
}

void PrintDisciplinary(const TRunContext& context, const TEntryRow& row,
                       const TPropertyEntry& entry) {
  TInmateRow inmate;
  if (!PickInmate(context, entry.Active, inmate)) return;
  const TEntrySelection selection = NewSelection(context);
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    TdtmJailAdminReports& session = *context.Session;
    TRunQuery reports(session.qryGeneric);
    if (!reports.Set(DisciplinaryReports(inmate.BookNo)).Open())
      return context.Prompts->ShowInformation(row.NoData);
    QString caption =
        QStringLiteral("Inmate: ") + inmate.LName + QStringLiteral(", ") + inmate.FName;
    // Only the active entry adds the middle name, e.g. "Inmate: LAST, FIRST, MIDDLE".
    if (entry.Active) caption += QStringLiteral(", ") + inmate.MName;
    const int choice =
        context.Prompts->ShowChoiceDialog(caption, Q::DisciplinaryChoice(), Q::ChoiceButtons());
    if (choice != chAll && choice != chSpecific) return;
    // Owns the single-report query; it is declared outside the if so the data set that printed
    // points into stays alive until the report has printed.
    std::optional<TRunQuery> one;
    TKsCustomDataSet* printed = &*reports;
    if (choice == chSpecific) {
      TKsLookupDialog picker(QStringLiteral("dlgJBDISPLN"));
      picker.Caption = Q::ReportPicker();
      picker.LookupTable = &*reports;
      picker.Columns = {{QStringLiteral("EVENTNO"), 15, QStringLiteral("Event No")},
                        {QStringLiteral("DISPLNNO"), 15, QStringLiteral("Disciplinary No")},
                        {QStringLiteral("BOOKNO"), 15, QStringLiteral("Booking No")},
                        {QStringLiteral("INMATE_NAME"), 60, QStringLiteral("Inmate Name")}};
      picker.MaxHeight = 209;
      if (!picker.Execute()) return;
      // Reads columns of the reports query's current row after the lookup.
      const auto field = [&](const char* name) {
        return reports->FieldByName(QString::fromLatin1(name)).AsString();
      };
      one.emplace(session.qryGeneric2);
      (*one).Set(DisciplinaryReport(field("BOOKNO"), field("EVENTNO"), field("DISPLNNO")));
      // The single-report query can still come back empty, which shows the no-data message even
      // though the list had rows.
      if (!(*one).Open()) return context.Prompts->ShowInformation(row.NoData);
      printed = &**one;
    } else {
      // Rewinds the full list so the pipeline starts from its first report.
      reports->First();
    }
    TDataSetSource source(*printed);
    TReportPipeline pipeline(QStringLiteral("ppJBDISPLN"), &source);
    // Disciplinary reports use the plain visit inputs and BuildDisciplinaryReport, not
    // TPropertyLayoutInputs.
    TVisitInputs inputs = VisitInputs(context, row, selection);
    inputs.Rows = &pipeline;
    PrintEntryReport(context, row,
                     [&](TReport& report) { BuildDisciplinaryReport(report, inputs); });
  });
}

// The location dialog over the configured locations; its container lists
// are read when a location is chosen.
bool AskLocationRange(const TRunContext& context, TStorageRange& range, QString& title) {
  TdtmJailAdminReports& session = *context.Session;
  std::vector<TLocationContainerModel::TLocation> locations;
  {
    TRunQuery query(session.qryGeneric2);
    if (query.Set(StorageLocations()).Open())
      for (query->First(); !query->Eof(); query->Next())
        locations.push_back({query->FieldByName(QStringLiteral("LOCATIONCODE")).AsString(),
                             query->FieldByName(QStringLiteral("LOCATION")).AsString()});
  }
  // The callback passes the code as the model gives it; StorageContainers trims it.
  TLocationContainerModel model(std::move(locations), [&session](const QString& code) {
    QStringList containers;
    TRunQuery query(session.qryGeneric3);
    if (query.Set(StorageContainers(code)).Open())
      for (query->First(); !query->Eof(); query->Next())
        containers << query->FieldByName(QStringLiteral("CONTAINER")).AsString();
    return containers;
  });
  if (!ReportOptionDialogs().ShowLocationContainer(model)) return false;
  // The range keeps the dialog's values untrimmed, as they are quoted into the statement; only the
  // title trims them. For example, location "Main  " with containers "A1" to "A9" gives "Location:
  // Main   Containers: A1 - A9".
  range.OneLocation = true;
  range.Location = model.xsLocation;
  range.StartContainer = model.xsStartContainer;
  range.EndContainer = model.xsEndContainer;
  title = QStringLiteral("Location: ") + model.xsLocation.trimmed() +
          QStringLiteral("   Containers: ") + model.xsStartContainer.trimmed() +
          QStringLiteral(" - ") + model.xsEndContainer.trimmed();
  return true;
}

void PrintStorage(const TRunContext& context, const TEntryRow& row, const TPropertyEntry& entry) {
  TStorageRange range;
  QString title = QStringLiteral("All Locations");
  RunReportEntry(row.Handler, row.ErrorStyle, [&] {
    // Unlike the other entries, the location dialog is asked inside RunReportEntry. pfAllLocations
    // skips it and keeps the "All Locations" title, with OneLocation left false.
    if (entry.Flow == TPropertyFlow::pfLocationRange && !AskLocationRange(context, range, title))
      return;
    TPromptMessage question;
    question.Kind = TMessageKind::mkInformation;
    question.Text = Q::IncludeEmpty();
    question.Buttons = {TPromptButton::pbYes, TPromptButton::pbNo};
    // Yes leaves the facility clause out of PropertyStorage; No binds this facility.
    range.IncludeEmpty = context.Prompts->ShowMessage(question) == TPromptButton::pbYes;
    // The session's facility as it holds it, trailing blanks included.
    range.FacilityId = context.Session->xsFacilityID;
    TRunQuery rows(context.Session->qryGeneric);
    if (!rows.Set(PropertyStorage(range)).Open())
      return context.Prompts->ShowInformation(row.NoData);
    const TEntrySelection selection = NewSelection(context);
    TDataSetSource source(*rows);
    TReportPipeline pipeline(QStringLiteral("dbpPropertyLocation"), &source);
    TPropertyLayoutInputs inputs = LayoutInputs(context, row, selection, &pipeline, entry);
    // Only the storage layout gets the facility description and the title line.
    inputs.FacilityDesc = context.Facility.Description;
    inputs.StorageTitle = title;
    PrintEntryReport(context, row, [&](TReport& report) { BuildPropertyLocation(report, inputs); });
  });
}

}  // namespace

void RunPropertyEntry(const TRunContext& context, const TEntryRow& row,
                      const TPropertyEntry& entry) {
  // pfAllLocations and pfLocationRange share PrintStorage, which reads Flow again to decide
  // whether to ask for a range; a flow value outside the listed cases prints nothing.
  switch (entry.Flow) {
    case TPropertyFlow::pfByDate:
      return PrintByDate(context, row, entry);
    case TPropertyFlow::pfInmate:
      return PrintInmateProperty(context, row, entry);
    case TPropertyFlow::pfDisciplinary:
      return PrintDisciplinary(context, row, entry);
    case TPropertyFlow::pfAllLocations:
    case TPropertyFlow::pfLocationRange:
      return PrintStorage(context, row, entry);
  }
}
