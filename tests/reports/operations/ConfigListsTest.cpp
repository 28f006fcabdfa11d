#include "fixtures/ReportRunFixture.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/operations/ConfigListsEntries.h"

namespace {

const QString kHandler = QStringLiteral("btnCFGMedListClick");
const QString kLogRow =
    QStringLiteral("17|CFGMedication|DEMO|Jail Reports Module|CFG Lists, Medication");

// Left edges of the medication number in the two columns (6.35 and
// 105.41 mm from the page edge, the number 1 mm in).
constexpr int kFirstColumnUm = 7350;
constexpr int kSecondColumnUm = 106410;
// Rows of 4.2 mm in the first page's columns, under the agency title.
constexpr int kRowsPerFirstPageColumn = 50;

// The catalogue with the configuration lists, on the report fixture's
// database; each test fills the medication table itself.
class ConfigListsFixture : public ReportRunFixture {
 public:
  void SetUp() override {
    ReportRunFixture::SetUp();
    RegisterConfigLists(Catalogue);
  }

  void AddMedication(const QString& no, const QString& name, const QVariant& cost) {
    Exec(QStringLiteral(
             "INSERT INTO CFGMEDICATION (MEDICATIONNO, MEDICATIONNAME, COST) VALUES (?1, ?2, ?3)"),
         {no, name, cost});
  }
  // Medications "N001", "N002", ... named "MEDICATION 1", ...
  static QString No(int i) { return QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0')); }
  void AddMedications(int count) {
    for (int i = 1; i <= count; ++i)
      AddMedication(No(i), QStringLiteral("MEDICATION %1").arg(i), 0.25 * i);
  }

  // Where a text prints: page (1-based) and top-left corner; page 0 when
  // it does not print.
  struct TPlace {
    int Page = 0;
    QPoint At;
  };
  TPlace PlaceOf(const QString& text) const {
    int page = 0;
    for (const TReportDocument& document : Output.Documents)
      for (const TReportPage& p : document.Pages) {
        ++page;
        for (const TDrawCommand& c : p.Commands)
          if (const auto* t = std::get_if<TTextCommand>(&c); t && t->Text == text)
            return {page, t->Box.topLeft()};
      }
    return {};
  }

  TReportCatalogue Catalogue;
};

struct TListCase {
  const char* Name;
  int Medications;
  int Pages;
};

class ConfigListsTest : public ConfigListsFixture,
                        public ::testing::WithParamInterface<TListCase> {};

// Whatever the table holds, the list previews, reads the table as it is,
// says nothing and is logged once.
TEST_P(ConfigListsTest, PrintsTheWholeTableAndLogsTheRun) {
  AddMedications(GetParam().Medications);
  Run(Catalogue, kHandler);
  EXPECT_EQ(Selects(), QStringList{"SELECT * FROM CFGMEDICATION"});
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_EQ(LogRows(), QStringList{kLogRow});
  ASSERT_EQ(Output.Documents.size(), 1u);
  ASSERT_EQ(Output.PageCount(), GetParam().Pages);
  const QStringList first = Output.PageTexts(1);
  EXPECT_EQ(first.count("MEDICATION LIST"), 2) << "page header and title";
  EXPECT_TRUE(first.contains("CLAY COUNTY SHERIFF"));
  for (const char* caption : {"No", "Name", "Cost"}) EXPECT_TRUE(first.contains(caption));
  EXPECT_TRUE(first.contains("User Name:"));
  EXPECT_TRUE(first.contains("DEMO"));
  EXPECT_TRUE(first.contains(QStringLiteral("Page 1 of %1").arg(GetParam().Pages)));
  // Every medication once, on the page and in the data export.
  const QStringList all = Output.AllTexts();
  for (int i = 1; i <= GetParam().Medications; ++i)
    EXPECT_EQ(all.count(QStringLiteral("MEDICATION %1").arg(i)), 1) << i;
  const TReportDataTable& data = Output.Documents[0].Data;
  EXPECT_EQ(data.Rows.size(), size_t(GetParam().Medications));
  if (!data.Rows.empty()) {
    ASSERT_EQ(data.Columns.size(), 3u);
    EXPECT_EQ(data.Columns[0].Caption, "No");
    EXPECT_EQ(data.Columns[1].Caption, "Name");
    EXPECT_EQ(data.Columns[2].Caption, "Cost");
  }
  EXPECT_FALSE(dtmJailAdminReports->qryGeneric.Active());
}

INSTANTIATE_TEST_SUITE_P(Tables, ConfigListsTest,
                         ::testing::Values(TListCase{"Empty", 0, 1}, TListCase{"Few", 3, 1},
                                           TListCase{"BothColumns", 2 * kRowsPerFirstPageColumn, 1},
                                           TListCase{"SecondPage", 2 * kRowsPerFirstPageColumn + 1,
                                                     2},
                                           TListCase{"DemoSize", 120, 2}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ConfigListsFixture, RowsFillTheFirstColumnThenTheSecondThenANewPage) {
  AddMedications(2 * kRowsPerFirstPageColumn + 5);
  Run(Catalogue, kHandler);
  const TPlace first = PlaceOf("N001");
  const TPlace last = PlaceOf(No(kRowsPerFirstPageColumn));
  const TPlace next = PlaceOf(No(kRowsPerFirstPageColumn + 1));
  EXPECT_EQ(first.Page, 1);
  EXPECT_EQ(first.At.x(), kFirstColumnUm);
  EXPECT_EQ(last.Page, 1);
  EXPECT_EQ(last.At.x(), kFirstColumnUm);
  EXPECT_GT(last.At.y(), first.At.y());
  // The second column starts level with the first, on the same page.
  EXPECT_EQ(next.Page, 1);
  EXPECT_EQ(next.At, QPoint(kSecondColumnUm, first.At.y()));
  EXPECT_EQ(PlaceOf(No(2 * kRowsPerFirstPageColumn)).Page, 1);
  // Only then a new page, again from the first column.
  const TPlace overleaf = PlaceOf(No(2 * kRowsPerFirstPageColumn + 1));
  EXPECT_EQ(overleaf.Page, 2);
  EXPECT_EQ(overleaf.At.x(), kFirstColumnUm);
  // Both columns are headed; the page header and footer print once a page.
  EXPECT_EQ(Output.PageTexts(1).count("Cost"), 2);
  EXPECT_EQ(Output.PageTexts(1).count("Printed On:"), 1);
}

TEST_F(ConfigListsFixture, RowsPrintInTheTablesOrderWithValuesAsStored) {
  AddMedication("M3", "ZINC OXIDE", 12.5);
  AddMedication("M1", "ASPIRIN", QVariant());
  AddMedication("M2", "O'NEILL'S SALVE", 0.1);
  Run(Catalogue, kHandler);
  QStringList rows;
  for (const QString& text : Output.PageTexts(1))
    if (text.startsWith('M') && text.size() == 2) rows << text;
  EXPECT_EQ(rows, (QStringList{"M3", "M1", "M2"}));
  const QStringList texts = Output.PageTexts(1);
  EXPECT_TRUE(texts.contains("12.5"));
  EXPECT_TRUE(texts.contains("0.1"));
  EXPECT_TRUE(texts.contains("O'NEILL'S SALVE"));
  const TReportDataTable& data = Output.Documents.at(0).Data;
  ASSERT_EQ(data.Rows.size(), 3u);
  EXPECT_EQ(data.Rows[1][2].Text, "") << "no cost prints blank";
}

TEST_F(ConfigListsFixture, LongNameWrapsInsideItsColumnAndPushesTheNextRowDown) {
  const QString name = QStringLiteral("SULFAMETHOXAZOLE-TRIMETHOPRIM DS 800-160MG TABLETS");
  AddMedication("M1", name, 0.16);
  AddMedication("M2", "ASPIRIN", 0.02);
  Run(Catalogue, kHandler);
  const TTextCommand* wrapped = Output.FindText(name);
  ASSERT_TRUE(wrapped);
  EXPECT_GE(wrapped->Lines.size(), 2u);
  const TTextCommand* cost = Output.FindText("0.16");
  ASSERT_TRUE(cost);
  EXPECT_LE(wrapped->Box.right(), cost->Box.left());
  EXPECT_LE(cost->Box.right(), 6350 + 99060) << "inside the first column";
  EXPECT_GE(PlaceOf("M2").At.y(), wrapped->Box.bottom());
}

TEST_F(ConfigListsFixture, FailedReadReachesTheCallerAndLogsNothing) {
  Exec("DROP TABLE CFGMEDICATION");
  EXPECT_ANY_THROW(Run(Catalogue, kHandler));
  EXPECT_TRUE(LogRows().isEmpty());
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(Messages().isEmpty()) << "the application's handler reports it";
  EXPECT_FALSE(dtmJailAdminReports->qryGeneric.Active());
}

}  // namespace
