#include "EngineTestSupport.h"

#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/MemoryDataSource.h"
#include "reports/engine/ReportGenerator.h"
#include "reports/engine/StandardBlocks.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<TReportDocument> Generate(TReport& report) {
  TGenerationOptions options;
  options.PrintDateTime = QDateTime(QDate(2024, 3, 14), QTime(21, 5), Qt::UTC);
  return TReportGenerator(report, options).Generate();
}

QStringList Captions(const TReportDataTable& data) {
  QStringList captions;
  for (const TDataColumn& column : data.Columns) captions << column.Caption;
  return captions;
}

QStringList RowTexts(const std::vector<TDataCell>& row) {
  QStringList texts;
  for (const TDataCell& cell : row) texts << cell.Text;
  return texts;
}

// The short roster's shape: a wide title and a count over the column
// captions in the page header, a facility group header with its own
// caption, one line per inmate that pages break between, kept together by
// facility so the generator measures groups before it prints them.
class RosterTable : public ::testing::Test {
 protected:
  RosterTable()
      : Rows({"FACILITY", "LNAME", "FNAME", "BOOKNO", "BOND", "BOOKDATE", "HOLD", "CELLNO"}),
        Pipe("ppRows", &Rows) {
    TLayoutBuilder b(Report);
    b.Letter().Portrait().Margins(6.35).Pipeline(&Pipe).Title("Active Inmate Roster");
    TBandBuilder header = b.PageHeader(30);
    header.Label("Active Inmate Roster").AutoSize(false).Center().At(0, 0, 203, 6);
    header.Label("Total Inmates:").At(0, 8, 25, 4);
    header.DBText("BOOKNO").At(26, 8, 20, 4);
    AddColumnCaptions(header, 20,
                      {{"Name", 0, 50},
                       {"Booking No", 52, 25},
                       {"Bond", 80, 25, Qt::AlignRight},
                       {"Booked", 107, 25},
                       {"HOLD", 134, 10},
                       {"Cell\nAssigned", 146, 30}});
    TGroupBuilder facility = b.Group("FACILITY");
    facility.KeepTogether();
    TBandBuilder group = facility.Header(6);
    group.Label("Facility:").At(0, 1, 18, 4);
    group.DBText("FACILITY").At(18, 1, 60, 4);

    TBandBuilder detail = b.Detail(10).Font(Arial(7));
    detail.Count("varCount").Visible(false).At(0, 0, 1, 1);
    detail.Label(QString()).AutoSize(false).At(0, 1, 50, 4).OnGetText([this](QString& text) {
      text = Pipe.GetFieldAsString("LNAME") + ", " + Pipe.GetFieldAsString("FNAME");
    });
    detail.DBText("BOOKNO").At(52, 1, 25, 4);
    detail.DBText("BOND").Format("$#,##0.00").Right().At(80, 1, 25, 4);
    detail.DBText("BOOKDATE").Format("ddddd").At(107, 1, 25, 4);
    detail.CheckBox("HOLD").At(136, 1, 3, 3);
    detail.DBText("CELLNO").At(146, 1, 30, 4).OnGetText([](QString& text) {
      if (text.isEmpty()) text = "Cell not assigned.";
    });
    b.PageFooter(8).SystemVariable(TSystemVarType::PageSetDesc).At(150, 1, 50, 5);
  }

  void AddRows(const QString& facility, int count) {
    for (int i = 0; i < count; ++i)
      Rows.AddRow({facility, QStringLiteral("DOE%1").arg(i), QStringLiteral("JANE"),
                   QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), 1500.5 + i,
                   QStringLiteral("2024-01-%1 00:00:00").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                   i % 2 == 0, i % 3 == 0 ? QVariant() : QVariant(QStringLiteral("C-%1").arg(i))});
  }

  TMemoryDataSource Rows;
  TReportPipeline Pipe;
  TReport Report{"rptRoster"};
};

TEST_F(RosterTable, EveryPrintedRecordIsOneRowUnderTheLayoutsCaptions) {
  AddRows("Main Jail", 40);
  AddRows("Annex", 25);
  auto doc = Generate(Report);
  ASSERT_TRUE(doc);
  ASSERT_GT(doc->Pages.size(), 2u) << "the records must span pages";

  const TReportDataTable& data = doc->Data;
  // The group header's field first, then the record's in reading order;
  // the hidden counter and the page header's own count are no columns.
  EXPECT_EQ(Captions(data), (QStringList{"Facility", "Name", "Booking No", "Bond", "Booked", "HOLD",
                                         "Cell Assigned"}));
  ASSERT_EQ(data.Rows.size(), 65u) << "one row per record, however often groups were measured";
  EXPECT_EQ(RowTexts(data.Rows[0]), (QStringList{"Main Jail", "DOE0, JANE", "000000", "$1,500.50",
                                                 "01/01/2024", "True", "Cell not assigned."}));
  EXPECT_EQ(RowTexts(data.Rows[41]).mid(0, 3), (QStringList{"Annex", "DOE1, JANE", "000001"}));
  EXPECT_EQ(data.Rows[64][0].Text, "Annex") << "the header's value is repeated on each row";
}

TEST_F(RosterTable, NumbersMoneyDatesAndFlagsAreTypedAsPrinted) {
  AddRows("Main Jail", 2);
  auto doc = Generate(Report);
  ASSERT_TRUE(doc);
  const std::vector<TDataCell>& row = doc->Data.Rows.at(1);
  EXPECT_EQ(row[1].Kind, TDataCellKind::Text);
  EXPECT_EQ(row[2].Kind, TDataCellKind::Text) << "a code keeps its leading zeros";
  EXPECT_EQ(row[3].Kind, TDataCellKind::Money);
  EXPECT_DOUBLE_EQ(row[3].Value, 1501.5);
  EXPECT_EQ(doc->Data.Columns[3].DisplayFormat, "$#,##0.00");
  EXPECT_EQ(row[4].Kind, TDataCellKind::Date);
  EXPECT_DOUBLE_EQ(row[4].Value, DateSerial(QDateTime(QDate(2024, 1, 2), QTime(0, 0), Qt::UTC)));
  EXPECT_EQ(row[5].Kind, TDataCellKind::Boolean);
  EXPECT_EQ(row[5].Value, 0);
  EXPECT_EQ(row[6].Text, "C-1");
  EXPECT_EQ(row[6].Kind, TDataCellKind::Text);
}

TEST_F(RosterTable, AHeaderThatDoesNotPrintLeavesNoValueBehind) {
  AddRows("Main Jail", 1);
  AddRows("Annex", 1);
  TReportBand* header = Report.Groups().front()->Header();
  header->PrintWhen = [this] { return Pipe.GetFieldAsString("FACILITY") != "Annex"; };
  auto doc = Generate(Report);
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->Data.Rows.size(), 2u);
  EXPECT_EQ(doc->Data.Rows[0][0].Text, "Main Jail");
  EXPECT_EQ(doc->Data.Rows[1][0].Text, "");
}

TEST_F(RosterTable, ARecordThatDoesNotPrintHasNoRow) {
  AddRows("Main Jail", 3);
  Report.DetailBand()->PrintWhen = [this] { return Pipe.GetFieldAsString("LNAME") != "DOE1"; };
  auto doc = Generate(Report);
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->Data.Rows.size(), 2u);
  EXPECT_EQ(doc->Data.Rows[1][2].Text, "000002");
}

// A form-like layout: captions beside their values on the same line, a
// check box captioned on its right, two values after one caption, and the
// records in a sub-report under each booking.
TEST(ReportDataTableTest, InlineCaptionsAndSubReportRecords) {
  TMemoryDataSource bookings({"BOOKNO", "ACTIVE"});
  bookings.AddRow({"B1", true});
  bookings.AddRow({"B2", false});
  TMemoryDataSource entries({"BOOKNO", "ENTRY", "CODE", "CODEDESC", "AMOUNT"});
  entries.AddRow({"B1", "First entry", "A", "Assault", 10});
  entries.AddRow({"B1", "Second, with a comma", "B", "Burglary", 20});
  entries.AddRow({"B2", "Third", "C", "Contempt", 30});
  TReportPipeline bookingPipe("ppBookings", &bookings);
  TReportPipeline entryPipe("ppEntries", &entries);
  entryPipe.SetMaster(&bookingPipe, {{"BOOKNO", "BOOKNO"}});

  TReport report("rptLog");
  TLayoutBuilder b(report);
  b.Letter().Margins(6.35).Pipeline(&bookingPipe);
  b.PageHeader(8).Label("Jail Log Report By Inmate Booking No").At(0, 0, 203, 6);
  TBandBuilder booking = b.Group("BOOKNO").Header(6);
  booking.Label("Book No:").At(0, 1, 15, 4);
  booking.DBText("BOOKNO").At(15, 1, 20, 4);
  booking.CheckBox("ACTIVE").At(40, 1, 3, 3);
  booking.Label("Active").At(44, 1, 12, 4);
  TReportSubReport* sub = b.Detail(1).SubReport(&entryPipe).At(0, 0, 203, 1);
  TLayoutBuilder child(sub->Child());
  TBandBuilder line = child.Detail(6);
  line.Label("Entry:").At(0, 1, 12, 4);
  line.Memo("ENTRY").At(12, 1, 80, 4);
  line.Label("Code:").At(95, 1, 10, 4);
  line.DBText("CODE").At(105, 1, 8, 4);
  line.DBText("CODEDESC").At(114, 1, 30, 4);
  line.DBText("AMOUNT").At(150, 1, 20, 4);

  auto doc = Generate(report);
  ASSERT_TRUE(doc);
  const TReportDataTable& data = doc->Data;
  EXPECT_EQ(Captions(data), (QStringList{"Book No", "Active", "Entry", "Code", "Code 2", "AMOUNT"}))
      << "a value with no caption is named after its field";
  ASSERT_EQ(data.Rows.size(), 3u);
  EXPECT_EQ(RowTexts(data.Rows[1]),
            (QStringList{"B1", "True", "Second, with a comma", "B", "Burglary", "20"}));
  EXPECT_EQ(RowTexts(data.Rows[2]).mid(0, 3), (QStringList{"B2", "False", "Third"}));
  EXPECT_EQ(data.Rows[2][5].Kind, TDataCellKind::Number);
}

TEST(ReportDataTableTest, ALayoutWithoutRecordFieldsHasNoColumns) {
  TReport report("rptCover");
  TLayoutBuilder b(report);
  b.Letter();
  b.TitleBand(10).Label("Cover page").At(0, 0, 100, 6);
  b.Detail(5).Label("Nothing but a caption").At(0, 0, 100, 4);
  auto doc = Generate(report);
  ASSERT_TRUE(doc);
  EXPECT_FALSE(doc->Data.HasColumns());
  EXPECT_TRUE(doc->Data.Rows.empty());
}

TEST(ReportDataTableTest, AReportWithoutATitleIsNamedAfterItsHeading) {
  TReport report("rptInmRoster");
  TLayoutBuilder b(report);
  b.Letter();
  TBandBuilder header = b.PageHeader(0);
  TAgencyHeaderSettings settings;
  TReportLabel* title = AddAgencyHeader(header, settings).Title;
  title->Caption = "Active  Inmate Roster";  // set by the run, after the layout was built
  auto doc = Generate(report);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->Title, "Active Inmate Roster");
  report.Title = "Given";
  EXPECT_EQ(Generate(report)->Title, "Given");
}

struct TCellCase {
  const char* Name;
  QString Text;
  QVariant Raw;
  bool RawAsPrinted;
  QString Format;
  TDataCellKind Kind;
  double Value;
};

TEST(ReportDataTableTest, CellsAreTypedOnlyWhenTheTextShowsTheValue) {
  const double jan2 = DateSerial(QDateTime(QDate(2024, 1, 2), QTime(0, 0), Qt::UTC));
  const TCellCase cases[] = {
      {"number as printed", "1,234.50", 1234.5, true, "#,##0.00", TDataCellKind::Number, 1234.5},
      {"number under a money format", "$5.00", 5, true, "$#,##0.00", TDataCellKind::Money, 5},
      {"money made by a handler", "$1,500.00", 1500, false, "", TDataCellKind::Money, 1500},
      {"negative money", "-$1,500.25", QVariant(), false, "", TDataCellKind::Money, -1500.25},
      {"money in brackets", "($7.10)", QVariant(), false, "", TDataCellKind::Money, -7.1},
      {"number replaced by a handler", "N/A", 3, false, "", TDataCellKind::Text, 0},
      {"blank when zero", "", 0, true, "", TDataCellKind::Text, 0},
      {"date text under a format", "01/02/2024", "2024-01-02 00:00:00", true, "ddddd",
       TDataCellKind::Date, jan2},
      {"date value", "01/02/2024", QDate(2024, 1, 2), true, "", TDataCellKind::Date, jan2},
      {"date-like text without a format", "2024-01-02", "2024-01-02", true, "", TDataCellKind::Text,
       0},
      {"time of day alone", "08:30 AM", QDateTime(QDate(1899, 12, 30), QTime(8, 30), Qt::UTC), true,
       "t", TDataCellKind::Date, 8.5 / 24},
      {"flag", "True", true, true, "", TDataCellKind::Boolean, 1},
      {"dollar sign in text", "Pays $5 a day", QVariant(), false, "", TDataCellKind::Text, 0},
  };
  for (const TCellCase& c : cases) {
    const TDataCell cell = MakeDataCell(c.Text, c.Raw, c.RawAsPrinted, c.Format);
    EXPECT_EQ(cell.Text, c.Text) << c.Name;
    EXPECT_EQ(cell.Kind, c.Kind) << c.Name;
    EXPECT_NEAR(cell.Value, c.Value, 1e-9) << c.Name;
  }
}

}  // namespace
