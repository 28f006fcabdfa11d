#include "reports/engine/XlsxDevice.h"

#include "fixtures/ReportDocumentFixture.h"
#include "fixtures/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace DocFixture;

namespace {

TDataCell Cell(const QString& text, TDataCellKind kind = TDataCellKind::Text, double value = 0) {
  return TDataCell{text, value, kind};
}

// A roster as the generator leaves it: captions, a code with leading
// zeros, money, a date, a time of day, a flag, a count and an empty cell.
TReportDocument Roster() {
  TReportDocument doc = Document({Page({})}, "Roster: Main/Annex");
  doc.Data.Columns = {{"Name", ""},  {"Booking No", ""}, {"Bond", ""},      {"Booked", "ddddd"},
                      {"Time", "t"}, {"HOLD", ""},       {"Days", "#,##0"}, {"Cell Assigned", ""}};
  doc.Data.Rows.push_back(
      {Cell("DOE, JANE"), Cell("000123"), Cell("$1,500.50", TDataCellKind::Money, 1500.5),
       Cell("01/02/2024", TDataCellKind::Date, 45293),
       Cell("08:30 AM", TDataCellKind::Date, 0.3541666), Cell("True", TDataCellKind::Boolean, 1),
       Cell("1,234", TDataCellKind::Number, 1234), Cell("")});
  doc.Data.Rows.push_back(
      {Cell("MÜLLER, JOSÉ"), Cell("000124"), Cell("$0.00", TDataCellKind::Money, 0),
       Cell("12/31/1850", TDataCellKind::Date, -17897), Cell(""),
       Cell("False", TDataCellKind::Boolean, 0), Cell("7", TDataCellKind::Number, 7),
       Cell("A-12 with a very long cell description that widens the column")});
  return doc;
}

class XlsxDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
      GTEST_SKIP() << "unzip is not installed";
  }
  QTemporaryDir FDir;
};

TEST_F(XlsxDeviceTest, ARowPerRecordUnderTheCaptionsWithTypedCells) {
  TXlsxFileDevice device;
  device.SetFileName(FDir.filePath("out.xlsx"));
  device.Print(Roster());

  EXPECT_EQ(XlsxReader::SheetNames(device.FileName()), QStringList{"Roster. Main-Annex"});
  const std::vector<XlsxReader::TRow> rows = XlsxReader::Rows(device.FileName());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(XlsxReader::Texts(rows[0]), (QStringList{"Name", "Booking No", "Bond", "Booked", "Time",
                                                     "HOLD", "Days", "Cell Assigned"}));
  EXPECT_TRUE(rows[0][0].Bold);

  const XlsxReader::TRow& first = rows[1];
  EXPECT_EQ(first[0].Text, "DOE, JANE");
  EXPECT_EQ(first[1].Type, "inlineStr");
  EXPECT_EQ(first[1].Text, "000123") << "codes stay text";
  EXPECT_EQ(first[2].Type, "n");
  EXPECT_EQ(first[2].Text, "1500.5");
  EXPECT_EQ(first[2].Format, "\"$\"#,##0.00;-\"$\"#,##0.00");
  EXPECT_EQ(first[3].Text, "45293");
  EXPECT_EQ(first[3].Format, "mm/dd/yyyy");
  EXPECT_EQ(first[4].Format, "hh:mm AM/PM");
  EXPECT_EQ(first[5].Type, "b");
  EXPECT_EQ(first[5].Text, "1");
  EXPECT_EQ(first[6].Text, "1234");
  EXPECT_EQ(first[6].Format, "#,##0");
  EXPECT_EQ(first.size(), 7u) << "an empty value leaves the cell empty";

  const XlsxReader::TRow& second = rows[2];
  EXPECT_EQ(second[0].Text, "MÜLLER, JOSÉ");
  EXPECT_EQ(second[3].Type, "inlineStr") << "a date before 1900 stays as printed";
  EXPECT_EQ(second[3].Text, "12/31/1850");
  EXPECT_EQ(second[5].Text, "0");
}

TEST_F(XlsxDeviceTest, TheCaptionsAreFrozenAndColumnsFitTheirContents) {
  TXlsxFileDevice device;
  device.SetFileName(FDir.filePath("out.xlsx"));
  device.Print(Roster());
  const QString sheet =
      QString::fromUtf8(XlsxReader::Member(device.FileName(), "xl/worksheets/sheet1.xml"));
  EXPECT_TRUE(sheet.contains("ySplit=\"1\"")) << sheet.left(600).toStdString();
  EXPECT_TRUE(sheet.contains("state=\"frozen\""));
  // Two characters over the longest text: "False" in the flags, the long
  // description in the last column.
  EXPECT_TRUE(sheet.contains("<col min=\"6\" max=\"6\" width=\"7.7109375\""))
      << sheet.left(1200).toStdString();
  EXPECT_TRUE(sheet.contains("<col min=\"8\" max=\"8\" width=\"63.7109375\""));
}

TEST_F(XlsxDeviceTest, SheetNamesKeepWhatASheetNameMayHold) {
  EXPECT_EQ(TXlsxFileDevice::SheetName("Count As Of 12/31/2030 [A]: *?"),
            "Count As Of 12-31-2030 (A).");
  EXPECT_EQ(TXlsxFileDevice::SheetName("'Quoted'"), "Quoted");
  EXPECT_EQ(TXlsxFileDevice::SheetName("*?*"), "Report");
  EXPECT_EQ(TXlsxFileDevice::SheetName(QString(40, 'x')).size(), 31);
}

TEST_F(XlsxDeviceTest, AReportWithoutDetailFieldsHasNothingToWrite) {
  TXlsxFileDevice device;
  EXPECT_EQ(device.NothingToWrite(Document({Page({})})), "the report prints no detail fields");
  EXPECT_TRUE(device.NothingToWrite(Roster()).isEmpty());
}

TEST_F(XlsxDeviceTest, FailureLeavesNoFile) {
  TXlsxFileDevice device;
  device.SetFileName(FDir.filePath("missing/out.xlsx"));
  EXPECT_THROW(device.Print(Roster()), EReportDeviceError);

  TXlsxFileDevice cancelled;
  cancelled.SetFileName(FDir.filePath("cancelled.xlsx"));
  cancelled.Cancel();  // a fresh run clears an earlier cancel
  cancelled.Print(Roster());
  EXPECT_TRUE(QFile::exists(cancelled.FileName()));
  EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"cancelled.xlsx"});
}

}  // namespace
