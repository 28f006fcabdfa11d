// A site report of 10,000 rows from its report file to a PDF file, against
// the same layout written in C++ on the same rows: the statement on the
// session's query, two passes of the engine and the PDF device in both, so
// the difference is what reading the file and building from it costs.
//
//   bench_SiteReportFile [--benchmark_filter=File]
//
// Target: the file within 1.2x of the C++ layout. Counters: pages.

#include "app/fmJBReportsMain.h"
#include "cli/HeadlessSession.h"
#include "core/ScriptedPrompts.h"
#include "data/KsDataSet.h"
#include "data/sqlite/EmbeddedDatabaseSupport.h"
#include "demo/DemoDatabase.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/framework/dialogs/ScriptedParameterDialogs.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/DataSetSource.h"
#include "reports/framework/run/ReportRun.h"
#include "reports/framework/run/ReportStatement.h"
#include "reports/sitefiles/SiteReportRun.h"
#include "security/ScriptedLoginDialogs.h"
#include "session/RunContext.h"
#include "session/dmJailAdminReports.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

constexpr int kRows = 10000;

const char* const kSql =
    "SELECT CLASS, ID, NAME, BOOKDATE, DAYS, AMOUNT FROM BenchRows WHERE CLASS >= :FromClass "
    "ORDER BY CLASS, ID";

const char* const kFile = R"(<report title="Bench Census" orientation="portrait">
  <parameters><parameter name="FromClass" type="text"/></parameters>
  <statement><![CDATA[
    SELECT CLASS, ID, NAME, BOOKDATE, DAYS, AMOUNT FROM BenchRows WHERE CLASS >= :FromClass
    ORDER BY CLASS, ID
  ]]></statement>
  <layout>
    <title-block/>
    <captions>
      <caption x="0" width="25">Number</caption>
      <caption x="26" width="70">Name</caption>
      <caption x="97" width="30">Booked</caption>
      <caption x="128" width="25" align="right">Days</caption>
      <caption x="154" width="35" align="right">Amount</caption>
    </captions>
    <group break="CLASS" keep-together="no">
      <header height="6"><field name="CLASS" x="0" y="1" width="60" height="4.5" size="10" bold="yes"/></header>
      <footer height="6"><count x="128" y="1" width="25" align="right" bold="yes"/>
        <sum field="AMOUNT" x="154" y="1" width="35" align="right" format="money" bold="yes"/></footer>
    </group>
    <detail height="4.2">
      <field name="ID" x="0" width="25"/>
      <field name="NAME" x="26" width="70"/>
      <field name="BOOKDATE" x="97" width="30" format="date"/>
      <field name="DAYS" x="128" width="25" format="integer" align="right"/>
      <field name="AMOUNT" x="154" width="35" format="money" align="right"/>
    </detail>
    <summary height="8"><count x="128" y="2" width="25" align="right" bold="yes"/>
      <sum field="AMOUNT" x="154" y="2" width="35" align="right" format="money" bold="yes"/></summary>
    <page-footer/>
  </layout>
</report>)";

// The file's layout, written with the builder as a built-in report is.
void BuildInCode(TReport& report, TReportPipeline* rows, const TRunContext& context) {
  TLayoutBuilder b(report);
  b.Letter().Portrait().Margins(6.35).TwoPass().Pipeline(rows).Title(
      QStringLiteral("Bench Census"));
  TBandBuilder header = b.PageHeader(1);
  TAgencyHeaderSettings settings = context.Agency->HeaderSettings(QStringLiteral("Bench Census"));
  settings.FacilityPipeline = nullptr;
  double top = AddAgencyHeader(header, settings).BottomMm + 0.5;
  AddColumnCaptions(header, top + 0.5,
                    {{QStringLiteral("Number"), 0, 25},
                     {QStringLiteral("Name"), 26, 70},
                     {QStringLiteral("Booked"), 97, 30},
                     {QStringLiteral("Days"), 128, 25, Qt::AlignRight},
                     {QStringLiteral("Amount"), 154, 35, Qt::AlignRight}});
  top += 3.7;
  header.Rule(top + 0.3);
  header.Height(top + 1);
  TGroupBuilder group = b.Group(QStringLiteral("CLASS"));
  group.Header(6).Font(Arial(10, fsBold)).DBText(QStringLiteral("CLASS")).At(0, 1, 60, 4.5);
  TBandBuilder footer = group.Footer(6).Font(Arial(8, fsBold));
  auto count = footer.Count(QStringLiteral("c")).Right().At(128, 1, 25, 3.5);
  count.Format(QStringLiteral("#,##0"));
  count->ResetType = TVariableReset::Group;
  count->ResetGroup = group.Group();
  auto sum = footer.Sum(QStringLiteral("s"), QStringLiteral("AMOUNT")).Right().At(154, 1, 35, 3.5);
  sum.Format(QStringLiteral("$#,##0.00"));
  sum->ResetType = TVariableReset::Group;
  sum->ResetGroup = group.Group();
  TBandBuilder detail = b.Detail(4.2).Font(Arial(8));
  detail.DBText(QStringLiteral("ID")).At(0, 0.3, 25, 3.5);
  detail.DBText(QStringLiteral("NAME")).At(26, 0.3, 70, 3.5);
  detail.DBText(QStringLiteral("BOOKDATE")).Format(QStringLiteral("ddddd")).At(97, 0.3, 30, 3.5);
  detail.DBText(QStringLiteral("DAYS"))
      .Format(QStringLiteral("#,##0"))
      .Right()
      .At(128, 0.3, 25, 3.5);
  detail.DBText(QStringLiteral("AMOUNT"))
      .Format(QStringLiteral("$#,##0.00"))
      .Right()
      .At(154, 0.3, 35, 3.5);
  TBandBuilder summary = b.Summary(8).Font(Arial(8, fsBold));
  summary.Count(QStringLiteral("tc")).Format(QStringLiteral("#,##0")).Right().At(128, 2, 25, 3.5);
  summary.Sum(QStringLiteral("ts"), QStringLiteral("AMOUNT"))
      .Format(QStringLiteral("$#,##0.00"))
      .Right()
      .At(154, 2, 35, 3.5);
  TBandBuilder pageFooter = b.PageFooter(8);
  AddStandardPageFooter(pageFooter, context.UserName);
}

class TCountingFile : public IReportOutput {
 public:
  void Deliver(const TReportDocument& document) override {
    Pages = int(document.Pages.size());
    if (File) File->Deliver(document);
  }
  int Pages = 0;
  std::unique_ptr<TFileReportOutput> File;
};

struct TWorld {
  TWorld() {
    InstallEmbeddedDatabaseSupport();
    const QString database = Dir.filePath(QStringLiteral("demo.db"));
    TDemoDatabaseOptions options;
    options.Scale = 0;
    CreateDemoDatabase(database, options);
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(database).constData(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE BenchRows (ID TEXT, NAME TEXT, CLASS TEXT, BOOKDATE TEXT, "
                 "DAYS INTEGER, AMOUNT REAL);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                 "INSERT INTO BenchRows SELECT printf('JB%06d', i), printf('INMATE %d, PAT', i), "
                 "printf('CLASS %d', i % 8), date('2024-01-01', printf('+%d days', i % 365)) || "
                 "' 00:00:00', i % 97, (i % 500) * 1.25 FROM n;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    FileName = Dir.filePath(QStringLiteral("BenchCensus.xml"));
    QFile file(FileName);
    file.open(QIODevice::WriteOnly);
    file.write(kFile);
    file.close();
    Prompts.AddAnswer(QStringLiteral("Select Your Facility"), QStringLiteral("MAIN"));
    THeadlessLogin login;
    login.Database = database;
    login.AsUser = QStringLiteral("DEMO");
    login.Level = QStringLiteral("FA");
    Session = std::make_unique<THeadlessSession>(login, Prompts, Logins, Dialogs, Output,
                                                 ReportCatalogue());
  }
  QTemporaryDir Dir;
  QString FileName;
  TScriptedPrompts Prompts;
  TScriptedLoginDialogs Logins;
  TScriptedParameterDialogs Dialogs;
  TCountingFile Output;
  std::unique_ptr<THeadlessSession> Session;
};

TWorld& World() {
  static TWorld world;
  return world;
}

void ToPdf(benchmark::State& state, bool fromFile) {
  TWorld& world = World();
  const TRunContext& context = frmJBReportsMain->RunContext();
  for (auto _ : state) {
    world.Output.File = std::make_unique<TFileReportOutput>(world.Dir.filePath("bench.pdf"));
    if (fromFile) {
      SiteReportRun::Run(context, SiteReportRun::LoadAndCheck(world.FileName),
                         {{QStringLiteral("FromClass"), QStringLiteral("A")}});
    } else {
      TRunQuery rows(context.Session->qryGeneric);
      rows.Set(TStatement{QString::fromLatin1(kSql)}.Bind(QStringLiteral("FromClass"),
                                                          QStringLiteral("A")));
      rows.Open();
      // Logged as a built-in entry's run is.
      WriteReportLog(context, TReportLogRow{QString(), QStringLiteral("Site report Bench Census")});
      TDataSetSource source(*rows);
      TReportPipeline pipeline(QStringLiteral("ppBench"), &source);
      TReport report{QStringLiteral("BenchCensus")};
      BuildInCode(report, &pipeline, context);
      PrintReport(context, report);
    }
    world.Output.File->Finish();
    world.Output.File.reset();
  }
  state.counters["pages"] = world.Output.Pages;
}

void BM_SiteReportFromFile(benchmark::State& state) {
  ToPdf(state, true);
}
void BM_SiteReportInCode(benchmark::State& state) {
  ToPdf(state, false);
}
BENCHMARK(BM_SiteReportInCode)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SiteReportFromFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
