#include "reports/operations/PropertyEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/dialogs/LocationContainerModel.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/operations/PropertyRuns.h"

namespace {

namespace Q = PropertyQuestions;

const QString kActiveNote = QStringLiteral("Misc Reports, Inmate Property, Active Report");
const QString kBookRange = QStringLiteral("Select an Inmate Book Date/Time Range");
const QString kReceivedRange = QStringLiteral("Select a Property Received Date Date/Time Range");
const QString kNoInmateProperty = QStringLiteral("No property was found for this inmate.");

TEntryRow Row(const char* handler, const TPropertyEntry& entry, const QString& title,
              const TReportLogRow& log, const QString& noData) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  row.Title = title;
  row.Log = log;
  row.NoData = noData;
  row.Run = [entry](const TRunContext& context, const TEntryRow& self) {
    RunPropertyEntry(context, self, entry);
  };
  return row;
}

TEntryRow ByDate(const char* handler, bool active, bool byReceived) {
  TEntryRow row =
      Row(handler, {TPropertyFlow::pfByDate, active, byReceived},
          active ? QStringLiteral("Active Inmate Property Report")
                 : QStringLiteral("Inactive Inmate Property Report"),
          {QStringLiteral("JBIPROP"),
           active ? kActiveNote : QStringLiteral("Misc Reports, Inmate Property, Inactive Report")},
          active ? QStringLiteral(
                       "No property was found for any active inmates within the search criteria.")
                 : QStringLiteral("No property was found for any inactive inmates."));
  row.Dialogs = {{TEntryDialogKind::dkDateTimeRange, byReceived ? kReceivedRange : kBookRange}};
  return row;
}

// The picker, the choice, and the pick list of one record.
std::vector<TEntryQuestion> OneInmateQuestions(const QString& choice, const QString& picker) {
  return {{choice, QString(), Q::ChoiceButtons()}, {picker}};
}

TEntryRow OneInmate(const char* handler, bool active) {
  TEntryRow row =
      Row(handler, {TPropertyFlow::pfInmate, active},
          active ? QStringLiteral("Active Inmate Property Report")
                 : QStringLiteral("Inactive Inmate Property Report"),
          {QStringLiteral("JBIPROP"),
           active ? kActiveNote : QStringLiteral("Misc Reports, Inmate Property, InActive Report")},
          kNoInmateProperty);
  row.Dialogs = {{active ? TEntryDialogKind::dkActiveInmate : TEntryDialogKind::dkInactiveInmate}};
  row.Questions = OneInmateQuestions(Q::PropertyChoice(), Q::PropertyPicker());
  return row;
}

// Both disciplinary entries log the active note, as the suite does.
TEntryRow Disciplinary(const char* handler, bool active) {
  TEntryRow row = Row(
      handler, {TPropertyFlow::pfDisciplinary, active}, QStringLiteral("Disciplinary Report(s)"),
      {QStringLiteral("JBDISPLN"), QStringLiteral("Misc Reports, Disciplinary, Active Report")},
      QStringLiteral("No disciplinary reports were found for this inmate."));
  row.Dialogs = {{active ? TEntryDialogKind::dkActiveInmate : TEntryDialogKind::dkInactiveInmate}};
  row.Questions = OneInmateQuestions(Q::DisciplinaryChoice(), Q::ReportPicker());
  return row;
}

TEntryRow Storage(const char* handler, TPropertyFlow flow) {
  TEntryRow row = Row(handler, {flow}, QStringLiteral("Property Storage/Location Report"),
                      {QStringLiteral("Tallyhouse"),
                       QStringLiteral("Reports, Property, Location, By All Location")},
                      QStringLiteral("No property records availalble ."));
  if (flow == TPropertyFlow::pfLocationRange) {
    // The location dialog's boxes are answered under their labels, like
    // questions; the lookups behind its "..." buttons are pick lists.
    TLocationContainerModel model({}, {});
    row.Questions = {{model.Caption},
                     {TLocationContainerModel::LocationLabel()},
                     {TLocationContainerModel::StartLabel()},
                     {TLocationContainerModel::EndLabel()}};
  }
  row.Questions.push_back({Q::IncludeEmpty()});
  return row;
}

}  // namespace

std::vector<TEntryRow> PropertyRows() {
  return {
      ByDate("ByBookDate5Click", true, false),
      ByDate("ByReceivedDate1Click", true, true),
      ByDate("ByBookDate4Click", false, false),
      ByDate("ByReceiveDate1Click", false, true),
      OneInmate("ActiveXXPropertyClick", true),
      OneInmate("InactiveXXPropertyClick", false),
      Storage("AllLocations1Click", TPropertyFlow::pfAllLocations),
      Storage("LocationContainerrange1Click", TPropertyFlow::pfLocationRange),
      Disciplinary("ActXXDispciplinaryClick", true),
      Disciplinary("DispInactiveClick", false),
  };
}

void RegisterProperty(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::OperationsProperty), PropertyRows());
}
