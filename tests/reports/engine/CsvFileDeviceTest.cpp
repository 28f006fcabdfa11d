#include "reports/engine/CsvFileDevice.h"

#include "fixtures/ReportDocumentFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace DocFixture;

namespace {

TEST(CsvFileDeviceTest, CaptionsThenOneLinePerRecordAsPrinted) {
  TReportDocument doc = Document({Page({})}, "Roster");
  doc.Data.Columns = {{"Name", ""}, {"Bond", ""}, {"Note, if any", ""}};
  doc.Data.Rows.push_back({{"MÜLLER, JOSÉ", 0, TDataCellKind::Text},
                           {"$1,500.00", 1500, TDataCellKind::Money},
                           {"said \"hi\"\nthen left", 0, TDataCellKind::Text}});
  doc.Data.Rows.push_back({{"=HYPERLINK(\"x\")", 0, TDataCellKind::Text},
                           {"-$5.00", -5, TDataCellKind::Money},
                           {"", 0, TDataCellKind::Text}});
  QTemporaryDir dir;
  TCsvFileDevice device;
  device.SetFileName(dir.filePath("roster.csv"));
  device.Print(doc);

  QFile file(device.FileName());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(),
            QByteArray("\xEF\xBB\xBF"
                       "Name,Bond,\"Note, if any\"\r\n"
                       "\"MÜLLER, JOSÉ\",\"$1,500.00\",\"said \"\"hi\"\"\nthen left\"\r\n"
                       "\"'=HYPERLINK(\"\"x\"\")\",-$5.00,\r\n"));
}

struct TFieldCase {
  QString Text;
  bool Guard;
  QString Field;
};

TEST(CsvFileDeviceTest, FieldsAreQuotedAndFormulasDisarmed) {
  const TFieldCase cases[] = {
      {"plain", true, "plain"},
      {"a,b", true, "\"a,b\""},
      {"-12.5", true, "-12.5"},
      {"-", true, "'-"},
      {"+1 555 0100", true, "'+1 555 0100"},
      {"@SUM(A1)", true, "'@SUM(A1)"},
      {"=1+1", false, "=1+1"},
      {"", true, ""},
  };
  for (const TFieldCase& c : cases)
    EXPECT_EQ(TCsvFileDevice::Field(c.Text, c.Guard), c.Field) << c.Text.toStdString();
}

}  // namespace
