// Catalogue entries on the demo database at its default size, run as the
// window runs them after the dialog's OK: every answer is scripted, so the
// time is what the user waits for between OK and the first page on screen
// (the pages are generated in full, two passes, before the preview opens).
// The long roster with cases and charges for all facilities is also timed
// to a PDF file.
//
//   bench_ReportEntries [--benchmark_filter=LongReport1Click]
//   BENCH_DEMO_SCALE=10 bench_ReportEntries   (the demo jail at --scale 10)
//
// Targets: OK to first page under 1 s for each entry; the long roster for
// all facilities and the dispense log of all active inmates to PDF under
// 3 s. Ranges cover the demo's years of bookings, and the last 31 days of
// the jail log. Counters: pages and delivered reports.

#include "cli/HeadlessSession.h"
#include "core/ScriptedPrompts.h"
#include "data/sqlite/EmbeddedDatabaseSupport.h"
#include "demo/DemoDatabase.h"
#include "reports/engine/ReportDocument.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/framework/dialogs/ScriptedParameterDialogs.h"
#include "security/ScriptedLoginDialogs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Counts what a run delivers instead of showing it.
class TCountingOutput : public IReportOutput {
 public:
  void Deliver(const TReportDocument& document) override {
    ++Reports;
    Pages += int(document.Pages.size());
  }
  int Reports = 0;
  int Pages = 0;
};

// Switches deliveries to a PDF file for the runs that measure it.
class TSwitchableOutput : public IReportOutput {
 public:
  void Deliver(const TReportDocument& document) override {
    Counter.Deliver(document);
    if (File) File->Deliver(document);
  }
  TCountingOutput Counter;
  std::unique_ptr<TFileReportOutput> File;
};

const QStringList kAllFacilities = {QStringLiteral("MAIN,ANNX,WRC")};

struct TWorld {
  TWorld() {
    InstallEmbeddedDatabaseSupport();
    const QString database = Dir.filePath(QStringLiteral("demo.db"));
    TDemoDatabaseOptions options;
    options.Scale = qEnvironmentVariableIntValue("BENCH_DEMO_SCALE");
    if (options.Scale <= 0) options.Scale = 1;
    CreateDemoDatabase(database, options);
    Prompts.AddAnswer(QStringLiteral("Select Your Facility"), QStringLiteral("MAIN"));
    THeadlessLogin login;
    login.Database = database;
    login.AsUser = QStringLiteral("DEMO");
    login.Level = QStringLiteral("FA");
    Session = std::make_unique<THeadlessSession>(login, Prompts, Logins, Dialogs, Output,
                                                 ReportCatalogue());
    // Later questions of the facility picker take every facility.
    Prompts.AddAnswer(QStringLiteral("Select Your Facility"), kAllFacilities.first());
    Prompts.AddAnswer(QStringLiteral("Include checked out inmates?"), QStringLiteral("Yes"));
    Prompts.AddAnswer(QStringLiteral("Do you want to show the inmates on this report?"),
                      QStringLiteral("Yes"));
    Prompts.AddAnswer(QStringLiteral("Which Cases you want to print ?"), QStringLiteral("1"));
    Prompts.AddAnswer(QStringLiteral("Include Juveniles in the report? "), QStringLiteral("Yes"));
    Dialogs.SetAnswer(QStringLiteral("dorm-from"), QStringLiteral("A"));
    Dialogs.SetAnswer(QStringLiteral("dorm-to"), QStringLiteral("J"));
    // The dorm and cell listings: every cell with its empty beds, on one run of pages.
    Prompts.AddAnswer(
        QStringLiteral("Would you like the report to make a new page after a group is printed?"),
        QStringLiteral("No"));
    Prompts.AddAnswer(QStringLiteral("Include Empty Cells?"), QStringLiteral("Yes"));
    Dialogs.SetAnswer(QStringLiteral("all-cells"), QStringLiteral("yes"));
    // Billing: one billed agency; SCAAP: every stay, however short.
    Dialogs.SetAnswer(QStringLiteral("agency"), QStringLiteral("UNITED STATES MARSHALS SERVICE"));
    Prompts.AddAnswer(
        QStringLiteral("Print only inmates that have been in Jail four (4) days or more?"),
        QStringLiteral("No"));
  }

  QTemporaryDir Dir;
  TScriptedPrompts Prompts;
  TScriptedLoginDialogs Logins;
  TScriptedParameterDialogs Dialogs;
  TSwitchableOutput Output;
  std::unique_ptr<THeadlessSession> Session;
};

// Held until main ends it: the session's windows must go while the
// application still exists.
std::unique_ptr<TWorld>& WorldHolder() {
  static std::unique_ptr<TWorld> world;
  return world;
}

TWorld& World() {
  std::unique_ptr<TWorld>& world = WorldHolder();
  if (!world) world = std::make_unique<TWorld>();
  return *world;
}

const QStringList kJailLogEntries = {"btnSpecAllClick",
                                     "SpecifyDateByLogCodeClick",
                                     "SpecifyDateByOfficerClick",
                                     "JailLogNo1Click",
                                     "SpecifyDateByBookNoClick",
                                     "DormDateByDateClick",
                                     "DormDateByLogCodeClick",
                                     "SpecifyDormDateByOfficerClick",
                                     "SpecifyDormDateByJailLogNoClick",
                                     "SpecifyDormDateByBookNoClick",
                                     "Sup1Click"};

const QStringList kDateOnlyEntries = {"BannedByEntryDateClick",
                                      "ByExpirationDateClick",
                                      "FutureInmatesToBeRelease1Click",
                                      "ToBeReleasedLongClick",
                                      "Short2Click",
                                      "LongCasePictures1Click",
                                      "JuvenileReport2Click",
                                      "DJJActivesClick",
                                      "DJJActReport3Click",
                                      "DJJReleasedClick",
                                      "DJJRelReport3Click",
                                      "btnReleasesClick",
                                      "AverageDailyPopulation1Click",
                                      "AverageDailyPopulationChart1Click",
                                      "SSNActReport1Click"};

void RunEntry(benchmark::State& state, const char* handler, bool toPdf) {
  TWorld& world = World();
  const QDate day = QDate::currentDate();
  const bool log = kJailLogEntries.contains(QString::fromLatin1(handler));
  // The date range entry takes days alone.
  const bool days = kDateOnlyEntries.contains(QString::fromLatin1(handler));
  world.Dialogs.SetAnswer(QStringLiteral("from"),
                          (log ? day.addDays(-31) : QDate(2015, 1, 1)).toString("MM/dd/yyyy") +
                              (days ? QString() : QStringLiteral(" 12:00 AM")));
  world.Dialogs.SetAnswer(QStringLiteral("to"),
                          (log ? day : QDate(2030, 12, 31)).toString("MM/dd/yyyy") +
                              (days ? QString() : QStringLiteral(" 11:59 PM")));
  // The as-of dialogs take a moment, the single-day dialog a day alone.
  const QString today = day.toString("MM/dd/yyyy");
  world.Dialogs.SetAnswer(QStringLiteral("date"),
                          qstrcmp(handler, "mniRosterForSpecificDateClick") == 0
                              ? today
                              : today + QStringLiteral(" 11:59 PM"));
  const TReportCatalogueEntry& entry = ReportCatalogue().Resolve(QString::fromLatin1(handler));
  if (!entry.IsBuilt()) {
    state.SkipWithError("not built");
    return;
  }
  world.Output.Counter = TCountingOutput();
  for (auto _ : state) {
    if (toPdf)
      world.Output.File = std::make_unique<TFileReportOutput>(
          world.Dir.filePath(QStringLiteral("%1.pdf").arg(handler)));
    world.Session->Run(entry);
    world.Output.File.reset();
  }
  const double runs = double(state.iterations());
  state.counters["reports"] = world.Output.Counter.Reports / runs;
  state.counters["pages"] = world.Output.Counter.Pages / runs;
  if (world.Output.Counter.Reports == 0) {
    const QStringList messages = world.Prompts.Texts();
    static QByteArray error;
    error = ("nothing printed: " + messages.value(messages.size() - 1)).toUtf8();
    state.SkipWithError(error.constData());
  }
}

const char* const kEntries[] = {
    // Billing and state files (the reports; the files are timed with `tallyhouse run`)
    "OtherActive1Click",
    "JurisdicitionBillingBoth1Click",
    "SSNActReport1Click",
    "Report5Click",
    // Dorm and cell listings
    "ActDormWithCellGroupingClick",
    "ActivewithPictures1Click",
    "InactiveDormWithCellGroupingClick",
    "ActiveDormWithoutCellGroupingClick",
    "InactiveDormWithoutCellGroupingClick",
    "ByAlpha2Click",
    "ByBed2Click",
    "ByAlphaWithPicClick",
    "ByBedwithPicClick",
    // Rosters by name
    "ShortReport1Click",
    "ShortReportInactiveClick",
    "LongReport1Click",
    "LongReportInactiveClick",
    "SpecifyDateTimeRange1Click",
    "SpecifyInactiveDateTimeRange1Click",
    "mniRosterForSpecificDateClick",
    // Release-date and to-be-released lists
    "ShortRptClick",
    "LongRptClick",
    "ByReleaseDateGroupedbyJurisdictionShortClick",
    "ByReleaseDateGroupedbyJurisdictionLongClick",
    "FutureInmatesToBeRelease1Click",
    "ToBeReleasedLongClick",
    "Short2Click",
    "LongCasePictures1Click",
    // Head count and inmate count
    "HCAsofNowClick",
    "HCSpecifyDateClick",
    "Active4Click",
    "Inactive1Click",
    "BothActiveInactive1Click",
    "ActAsOfInmateCountClick",
    "InactAsOfInmateCountClick",
    "AsOfBothInmateCountClick",
    // Medical reports and the dispense log, all inmates
    "AllActMedVisClick",
    "PendMedAptAllClick",
    "CompletedMedAptAllClick",
    "AllActMedSvcsClick",
    "AllActiveLabSvcsClick",
    "AllActPresInfoClick",
    "AllInactiveMedVisClick",
    "InactMedAptAllClick",
    "AllInactMedSvcsClick",
    "AllInactiveLabSvcsClick",
    "AllInactPresInfoClick",
    "AllActMedDispLogClick",
    "AllInactMedDispLogClick",
    "AllMedScreenActiveClick",
    "AllMedScreenInactiveClick",
    // Visitor lists, bans and visit logs
    "btnListActiveByInmateClick",
    "btnListActiveByDormClick",
    "VisitorListSpecifyDormClick",
    "InactiveByInmateClick",
    "InactiveByDormClick",
    "InactiveSpecifyDormRange1Click",
    "AllBanVistorsClick",
    "BannedByEntryDateClick",
    "ByExpirationDateClick",
    "btnActiveLogSpecificDateClick",
    "ActiveVisitLogbyVisitorClick",
    "ActiveVisitLogbyInmateClick",
    "ActiveVisitLogDorm1Click",
    "btnActiveLogSpecificDormClick",
    "InactiveLogBySpecificDateClick",
    "InactiveVisitLogByVisitorClick",
    "InactiveVisitLogbyInmateClick",
    "RelVisitLogDorm1Click",
    "InactiveLogBySpecificDormDateClick",
    // Incident reports
    "UnapprovedAll1Click",
    "ApprovedAll1Click",
    // Moves and first appearance
    "ActiveMoveByDateClick",
    "UnscheduledMoves1Click",
    "InactiveMovebyDateClick",
    "btnFATodayCourtClick",
    "TodaysFAByDestClick",
    "ActiveFADateByCourt",
    "ActiveFADateByDestClick",
    "InactiveFADateByCourtClick",
    "InactiveFADateByDestClick",
    "InmateFirstAppereance1Click",
    // Sentence, release, media and reclassification lists
    "SentencedInmatesReport1Click",
    "SentencedInmateswithDOCCases1Click",
    "btnRelShortClick",
    "btnRelLongClick",
    "JuvRelShortClick",
    "Long2Click",
    "MediaReport1Click",
    "InmateswithCaseAdjustments1Click",
    "actXDaysReclass",
    // Juvenile lists and the juvenile-justice files
    "JuvenileReport2Click",
    "DJJActivesClick",
    "DJJActReport3Click",
    "DJJReleasedClick",
    "DJJRelReport3Click",
    // Configuration lists
    "btnCFGMedListClick",
    // Absences, weekenders, special requirements and other inmate lists
    "All2Click",
    "Both1Click",
    "ByRequirement1Click",
    "ByInmate1Click",
    "WorkRelease1Click",
    "InmateWorkers1Click",
    "InmatesOnHoldReport1Click",
    // Charts, average length of stay, average daily population, incarceration
    "btnAgeClick",
    "btnRaceClick",
    "btnGenderClick",
    "btnActFelByDateClick",
    "btnPretrialFelClick",
    "btnAllFeloniesClick",
    "btnAllMisdClick",
    "btnPretrialMisdClick",
    "btnActMisdByDateClick",
    "btnSentencedClick",
    "btnCustodyClick",
    "btnReleasesClick",
    "Offenses1Click",
    "PretrialOffensesClick",
    "btnPretrialOffensesClick",
    "FelOffense1Click",
    "miMisd_Active_All_GroupByOffenseClick",
    "miMisd_Active_Pretrial_GroupByOffenseClick",
    "btnRelFelByDateClick",
    "btnRelMisdByDateClick",
    "AverageLengthofStay1Click",
    "AverageDailyPopulation1Click",
    "AverageDailyPopulationChart1Click",
    "mniIncarcerationReportClick",
    "BookDateActClick",
    "BookDateRelClick",
    "mniRosterByBookDateShort_BothClick",
    "ActiveLong2",
    "InactiveLongwithCharges2",
    "BothLongwithCharges",
    "ActiveArrestDateShortClick",
    "InactArrestDateShor1Click",
    "ActiveArrestDateLongClick",
    "InactArrestDateLongClick",
    "FelActive5Click",
    "FelRelease2Click",
    "ActiveFelonybyArrestDateClick",
    "InactiveFeleonyByArrestDateClick",
    "MisdActive6Click",
    "MIsdRelease3Click",
    "ActiveMisdByArrestDateClick",
    "InactiveMisdByArrestDateClick",
    "DUIActiveClick",
    "DUIReleasedClick",
    "ActiveDUIByArrestDateClick",
    "InactiveDUIByArrestDateClick",
    "DVactive4Click",
    "DVRelease1Click",
    "WarrantReport1Click",
    "ViolationofProbationFailuretoAppearReport1Click",
};

void RegisterEntries() {
  static std::vector<QByteArray> logNames;
  for (const QString& name : kJailLogEntries) logNames.push_back(name.toLatin1());
  std::vector<const char*> handlers(std::begin(kEntries), std::end(kEntries));
  for (const QByteArray& name : logNames) handlers.push_back(name.constData());
  for (const char* handler : handlers)
    benchmark::RegisterBenchmark(handler,
                                 [handler](benchmark::State& s) { RunEntry(s, handler, false); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
  benchmark::RegisterBenchmark("LongReport1Click/AllFacilitiesToPdf",
                               [](benchmark::State& s) { RunEntry(s, "LongReport1Click", true); })
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(3);
  for (const char* handler :
       {"ActivewithPictures1Click", "ByBedwithPicClick", "BothLongwithCharges", "FelActive5Click"})
    benchmark::RegisterBenchmark((std::string(handler) + "/ToPdf").c_str(),
                                 [handler](benchmark::State& s) { RunEntry(s, handler, true); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
  benchmark::RegisterBenchmark("ApprovedAll1Click/ToPdf",
                               [](benchmark::State& s) { RunEntry(s, "ApprovedAll1Click", true); })
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(3);
  benchmark::RegisterBenchmark(
      "AllActMedDispLogClick/ToPdf",
      [](benchmark::State& s) { RunEntry(s, "AllActMedDispLogClick", true); })
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(3);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RegisterEntries();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  WorldHolder().reset();
  return 0;
}
