#include "fixtures/ReportRunFixture.h"
#include "reports/billing/AdpEntries.h"
#include "reports/billing/AdpTexts.h"
#include "reports/billing/IncarcerationForm.h"
#include "reports/billing/IncarcerationStatements.h"
#include "reports/framework/run/RunContextHolder.h"
#include "stats/StatsChartsEntries.h"

namespace {

TEST(AdpTextsTest, RangeAverageRoundsHalvesToEven) {
  struct TCase {
    std::vector<int> Totals;
    long long Average;
  } cases[] = {
      {{10, 10, 10, 10, 10, 11, 11}, 10},
      {{10, 11}, 10},  // 10.5
      {{11, 12}, 12},  // 11.5
      {{12, 13}, 12},  // 12.5
      {{}, 0},
  };
  for (const TCase& c : cases) {
    double sum = 0;
    for (int total : c.Totals) sum += total;
    EXPECT_EQ(AdpTexts::RangeAverage(sum, int(c.Totals.size())), c.Average) << sum;
  }
}

TEST(AdpTextsTest, PresetIsThePreviousMonth) {
  EXPECT_EQ(AdpTexts::PreviousMonth(QDate(2026, 3, 15)),
            std::make_pair(QDate(2026, 2, 1), QDate(2026, 2, 28)));
  EXPECT_EQ(AdpTexts::PreviousMonth(QDate(2024, 1, 1)),
            std::make_pair(QDate(2023, 12, 1), QDate(2023, 12, 31)));
}

class AdpIncarcerationTest : public ReportRunFixture {
 protected:
  void SetUp() override {
    ReportRunFixture::SetUp();
    RegisterAdpIncarceration(Catalogue);
    RegisterStatsCharts(Catalogue, {AverageDailyPopulationChartRow()});
  }

  void AddInmate(const QString& bookNo, int daysAgo, const QVariant& judge,
                 const QVariant& caseGroup = QVariant()) {
    const QString day = QDate::currentDate().addDays(-daysAgo).toString("yyyy-MM-dd 00:00:00");
    Exec(
        "INSERT INTO JAILBOOK (BOOKNO, FNAME, LNAME, SEX, FACICODE, FACILITY, BOOKDATE, "
        "NAMERELEAS, UNIQUEKEY) VALUES (?1, 'PAT', ?2, 'M', 'MAIN  ', 'Main Jail', ?3, 0, ?1)",
        {bookNo, "DOE" + bookNo, day});
    Exec(
        "INSERT INTO JBCASE (BOOKNO, CASENO, COURTCASENUM, BONJUDNAME, CASEGROUP, UNIQUEKEY) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        {bookNo, "C" + bookNo, "CC-" + bookNo, judge, caseGroup, "K" + bookNo});
  }

  TReportCatalogue Catalogue;
};

// The range is swapped when reversed; the routine's days are listed and
// averaged; no log row.
TEST_F(AdpIncarcerationTest, AverageDailyPopulationTable) {
  AddInmate("1", 400, "SMITH");
  Dialogs.SetAnswer("from", "03/05/2026");
  Dialogs.SetAnswer("to", "03/01/2026");
  Run(Catalogue, "AverageDailyPopulation1Click");
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
  const QStringList texts = Output.AllTexts();
  EXPECT_TRUE(texts.contains("Average Daily Population Report"));
  EXPECT_TRUE(texts.contains("Inmates between 03/01/2026 and 03/05/2026"));
  EXPECT_TRUE(texts.contains("Average of Range:"));
  EXPECT_TRUE(texts.contains("03/05/2026"));
  EXPECT_TRUE(Statements.join("\n").contains("kssp_UpdateDailyPopulation"));
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(AdpIncarcerationTest, AverageDailyPopulationChart) {
  Dialogs.SetAnswer("from", "03/01/2026");
  Dialogs.SetAnswer("to", "03/03/2026");
  Run(Catalogue, "AverageDailyPopulationChart1Click");
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
  EXPECT_TRUE(Output.AllTexts().contains("Average Daily Population Chart"));
  EXPECT_EQ(Output.Documents.at(0).Orientation, QPageLayout::Landscape);
  EXPECT_GE(Output.CountCommands<TImageCommand>(), 1);
  EXPECT_TRUE(LogRows().isEmpty());
}

struct TClauseCase {
  const char* Name;
  std::vector<std::pair<QString, bool>> Judges;
  QString Clause;
};

TEST(IncarcerationClauseTest, JudgeClause) {
  using IncarcerationStatements::JudgeClause;
  using IncarcerationStatements::kNoJudge;
  const TClauseCase cases[] = {
      {"all", {{kNoJudge, true}, {"SMITH", true}}, ""},
      {"one",
       {{kNoJudge, false}, {"SMITH", true}, {"JONES", false}},
       "AND ( (Upper(c.BONJUDNAME) = Upper('SMITH')) )"},
      {"apostrophe and ampersand",
       {{kNoJudge, false}, {"O'BRIEN", true}, {"A & B", true}},
       "AND ( (Upper(c.BONJUDNAME) = Upper('O''BRIEN')) OR (Upper(c.BONJUDNAME) = Upper('A & "
       "B')) )"},
      {"no judge only",
       {{kNoJudge, true}, {"SMITH", false}},
       "AND ( ((c.BONJUDNAME is null) or  (RTRIM(LTRIM(c.BONJUDNAME)) = '')) )"},
  };
  for (const TClauseCase& c : cases) EXPECT_EQ(JudgeClause(c.Judges), c.Clause) << c.Name;
  EXPECT_EQ(IncarcerationStatements::SentencedClause(true, true), "");
  EXPECT_EQ(IncarcerationStatements::SentencedClause(false, true),
            "AND (c.CASEGROUP = 0 OR c.CASEGROUP IS NULL)");
  EXPECT_EQ(IncarcerationStatements::SentencedClause(true, false),
            "AND (c.CASEGROUP > 0 AND c.CASETIMEREMAINING  > 0)");
}

// Judges: the list, the clause put in once (a name holding a macro marker
// stays text), no judge / blank / empty as one group with one page.
TEST_F(AdpIncarcerationTest, IncarcerationGroupsByJudge) {
  AddInmate("1", 200, "Smith");
  AddInmate("2", 150, "SMITH");
  AddInmate("3", 120, QVariant());
  AddInmate("4", 110, "");
  AddInmate("5", 100, "   ");
  AddInmate("6", 100, "O'Brien &JudgeClause");
  AddInmate("7", 10, "JONES");  // too recent
  const TRunContextHolder holder(*dtmJailAdminReports);
  TEntryRow row;
  row.Handler = "mniIncarcerationReportClick";
  TIncarcerationForm form(holder.Context(), row);
  form.Load();
  QStringList judges;
  for (const auto& [name, checked] : form.Judges) judges << name;
  EXPECT_EQ(judges.first(), "** No Judge Assigned **");
  EXPECT_EQ(judges.size(), 4) << judges.join(", ").toStdString();
  EXPECT_EQ(form.CountsText(), "4 of 4 Selected.");
  EXPECT_EQ(form.Days, 90);
  for (auto& judge : form.Judges) judge.second = judge.first != "JONES";
  ASSERT_TRUE(form.Print());
  EXPECT_EQ(Output.PageCount(), 3);  // no judge, O'Brien, Smith
  const QStringList texts = Output.AllTexts();
  // One group header for the null, empty and blank judges together.
  EXPECT_EQ(texts.count("No Judge Assigned"), 1);
  EXPECT_TRUE(texts.contains("90 Day Incarceration Report"));
  EXPECT_TRUE(texts.contains("O'Brien &JudgeClause"));
  EXPECT_TRUE(Output.PageTexts(1).contains("3"));
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(AdpIncarcerationTest, IncarcerationRefusalsAndSettingRoundTrip) {
  AddInmate("1", 200, "SMITH");
  const TRunContextHolder holder(*dtmJailAdminReports);
  TEntryRow row;
  row.Handler = "mniIncarcerationReportClick";
  TIncarcerationForm form(holder.Context(), row);
  form.Load();
  form.Unsentenced = false;
  EXPECT_FALSE(form.Print());
  form.Unsentenced = true;
  form.CheckAll(false);
  EXPECT_FALSE(form.Print());
  EXPECT_EQ(Messages(), (QStringList{"You must select to show either Unsentenced or Sentenced "
                                     "inmates.",
                                     "You must select at least 1 one judge."}));
  EXPECT_TRUE(Output.Documents.empty());
  form.CheckAll(true);
  form.Days = 150;
  form.GroupByJudge = false;
  ASSERT_TRUE(form.Print());
  EXPECT_TRUE(Output.AllTexts().contains("150 Day Incarceration Report"));
  TIncarcerationForm again(holder.Context(), row);
  again.Load();
  EXPECT_EQ(again.Days, 150);
}

TEST_F(AdpIncarcerationTest, IncarcerationDayCountFromTheCommandLine) {
  AddInmate("1", 200, "SMITH");
  for (const char* days : {"10001", "many", "-1"}) {
    Prompts.ClearPrompts();
    Dialogs.SetAnswer("days", days);
    Run(Catalogue, "mniIncarcerationReportClick");
    EXPECT_EQ(Messages().size(), 1) << days;
  }
  EXPECT_TRUE(Output.Documents.empty());
  Dialogs.SetAnswer("days", "100");
  Run(Catalogue, "mniIncarcerationReportClick");
  EXPECT_TRUE(Output.AllTexts().contains("100 Day Incarceration Report"));
}

}  // namespace
