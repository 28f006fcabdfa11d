#include "stats/StatsChartsEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "stats/ChartStatements.h"
#include "stats/StatsChartsRuns.h"

namespace {

const QString kNoData = QStringLiteral("There is no data available within the search parameters.");

TEntryRow Counted(const char* handler, TChartRows rows, const TChartForm& form,
                  const char* labelColumn, const char* table, const char* note,
                  const char* title = "", bool dated = false,
                  TPointOrder order = TPointOrder::poCountDescending) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  if (dated)
    row.Dialogs = {{TEntryDialogKind::dkDateTimeRange, QStringLiteral("Select a Date/Time Range")}};
  row.Title = QString::fromLatin1(title);
  row.Log = {QString::fromLatin1(table), QString::fromLatin1(note)};
  row.NoData = kNoData;
  row.Statement = [rows](const TEntrySelection& s) { return ChartStatements::Rows(rows, s); };
  const bool offenses = QByteArray(labelColumn) == "GROUPID";
  row.Run = CountedChartRun({&form, QString::fromLatin1(labelColumn), order, offenses});
  return row;
}

TEntryRow Generating(const char* handler, TEntryDialog dialog, const char* table, const char* note,
                     TEntryRun run) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  row.Dialogs = {std::move(dialog)};
  row.Log = {QString::fromLatin1(table), QString::fromLatin1(note)};
  row.Run = std::move(run);
  return row;
}

}  // namespace

std::vector<TEntryRow> StatsChartsRows() {
  using namespace ChartForms;
  using R = TChartRows;
  constexpr bool kDated = true;
  return {
      Counted("btnAgeClick", R::crAge, Age(), "AGE", "JAILBOOK", "RaziVorova, Demographics, Age"),
      Counted("btnRaceClick", R::crRace, Race(), "RACE", "JAILBOOK",
              "RaziVorova, Demographics, Race"),
      Counted("btnGenderClick", R::crGender, Gender(), "SEX", "JAILBOOK",
              "RaziVorova, Demographics, Gender"),
      Counted("btnActFelByDateClick", R::crFeloniesByDate, FeloniesByDate(), "STATUS", "JBCASE",
              "RaziVorova, Felonies, Active, Specify Date", "", kDated),
      Counted("btnPretrialFelClick", R::crFeloniesPretrial, FeloniesPretrial(), "STATUS", "JBCASE",
              "RaziVorova, Felonies, Active, Pretrial, Group By Status"),
      Counted("btnAllFeloniesClick", R::crFeloniesAll, FeloniesAll(), "STATUS", "JBCASE",
              "RaziVorova, Felonies, Active, All, Group By Status"),
      Counted("btnAllMisdClick", R::crMisdemeanorsAll, MisdemeanorsAll(), "STATUS", "JBCASE",
              "RaziVorova, Misdemeaners, Active, All, Group By Status"),
      Counted("btnPretrialMisdClick", R::crMisdemeanorsPretrial, MisdemeanorsPretrial(), "STATUS",
              "JBCASE", "RaziVorova, Misdemeaners, Active, Pretrial, Group By Status"),
      Counted("btnActMisdByDateClick", R::crMisdemeanorsByDate, MisdemeanorsByDate(), "STATUS",
              "JBCASE", "RaziVorova, Misdemeaners, Active, Specify Date", "", kDated),
      Generating("btnSentencedClick",
                 {TEntryDialogKind::dkDateTimeRange, QStringLiteral("Select a Date/Time Range")},
                 "JBCASE", "RaziVorova, Misc. Charts, Sentenced", SentencedChartRun()),
      Counted("btnCustodyClick", R::crCustodyByDate, CustodyStatus(), "STATUSDESC", "JAILBOOK",
              "RaziVorova, Misc. Charts, Custody Status", "", kDated),
      Generating("btnReleasesClick",
                 {TEntryDialogKind::dkDateRange, QStringLiteral("Select a Date Range")}, "JBHISTO",
                 "RaziVorova, Misc. Charts, Releases", ReleaseChartRun()),
      Counted("Offenses1Click", R::crOffensesAll, Offenses(), "ACL", "JBCHARGE",
              "RaziVorova, Misc. Charts, Offenses, All", "Offenses by Felonies/Misdemeanors", false,
              TPointOrder::poQueryOrder),
      Counted("PretrialOffensesClick", R::crOffensesPretrial, Offenses(), "ACL", "JBCHARGE",
              "RaziVorova, Misc. Charts, Offenses, Pretrial",
              "Pretrial Offenses by Felonies/Misdemeanors", false, TPointOrder::poQueryOrder),
      // Hidden in the window; the command line reaches them.
      Counted("btnPretrialOffensesClick", R::crFelonyOffensesPretrial, FelonyOffenses(), "GROUPID",
              "JBCHARGE", "RaziVorova, Felonies, Active, Pretrial, Group By Offense",
              "Active Pretrial Felonies by Offense"),
      Counted("FelOffense1Click", R::crFelonyOffensesAll, FelonyOffenses(), "GROUPID", "JBCHARGE",
              "RaziVorova, Felonies, Active, All, Group By Offense"),
      Counted("miMisd_Active_All_GroupByOffenseClick", R::crMisdemeanorOffensesAll,
              MisdemeanorOffenses(), "GROUPID", "JBCHARGE",
              "RaziVorova, Misdemeaners, Active, All, Group By Offense"),
      Counted("miMisd_Active_Pretrial_GroupByOffenseClick", R::crMisdemeanorOffensesPretrial,
              MisdemeanorOffenses(), "GROUPID", "JBCHARGE",
              "RaziVorova, Misdemeaners, Active, Pretrial, Group By Offense",
              "Active Pretrial Misdemeanors by Offense"),
      Counted("btnRelFelByDateClick", R::crFeloniesReleasedByDate, FeloniesReleased(), "GROUPID",
              "JBCASE", "RaziVorova, Felonies, InActive, Specify Date", "", kDated),
      Counted("btnRelMisdByDateClick", R::crMisdemeanorsReleasedByDate, MisdemeanorsReleased(),
              "GROUPID", "JBCASE", "RaziVorova, Misdemeaners, InActive, Specify Date", "", kDated),
  };
}

void RegisterStatsCharts(TReportCatalogue& catalogue, std::vector<TEntryRow> moreRows) {
  std::vector<TEntryRow> rows = StatsChartsRows();
  for (TEntryRow& row : moreRows) rows.push_back(std::move(row));
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::StatsCharts), rows);
}
