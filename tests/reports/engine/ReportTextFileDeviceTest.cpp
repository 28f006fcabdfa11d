// The report-to-text device: texts on a 10 x 6 per inch grid, nothing else.

#include "EngineTestSupport.h"

#include "reports/engine/DeviceRegistry.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/MemoryDataSource.h"
#include "reports/engine/ReportGenerator.h"
#include "reports/engine/ReportTextFileDevice.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TTextCommand Text(const QString& text, double xMm, double topMm) {
  TTextCommand command;
  command.Text = text;
  command.Font = Arial(10);
  // The baseline about four fifths of the size below the top.
  command.Lines.push_back({text, QPointF(Um::FromMm(xMm), Um::FromMm(topMm) + 2822)});
  return command;
}

TReportDocument Document(std::vector<std::vector<TDrawCommand>> pages) {
  TReportDocument document;
  document.MarginsMm = QMarginsF(10, 10, 10, 10);
  for (auto& commands : pages) {
    TReportPage page;
    page.Commands = std::move(commands);
    document.Pages.push_back(std::move(page));
  }
  return document;
}

// Columns of 2.54 mm and rows of 25.4/6 mm from the margins; a text that
// would run into the one before it starts a blank after it; lines and
// pictures print nothing; empty rows between texts stay, trailing ones go.
TEST(ReportTextGridTest, TextsLandOnTheirCellsAndNothingElsePrints) {
  TLineCommand line;
  line.From = QPoint(0, Um::FromMm(30));
  line.To = QPoint(Um::FromMm(100), Um::FromMm(30));
  TCheckBoxCommand box;
  box.Box = QRect(Um::FromMm(10), Um::FromMm(40), 3000, 3000);
  box.Checked = true;
  TReportDocument document = Document(
      {{Text("Name", 10, 10), Text("Sex", 10 + 25.4, 10),
        Text("ADAMS, AMY ALEXANDRA", 10, 10 + 25.4 / 6), Text("F", 10 + 25.4, 10 + 25.4 / 6), line,
        box, Text("Last", 10 + 5 * 2.54, 10 + 3 * 25.4 / 6), TTextCommand{}}});
  const QStringList rows = ReportTextGrid::PageRows(document.Pages[0], document.MarginsMm);
  EXPECT_EQ(rows, (QStringList{"Name      Sex", "ADAMS, AMY ALEXANDRA F", "", "     Last"}));
}

TEST(ReportTextGridTest, FileIsLatin1WithCrLfAndAFormFeedBeforeEachLaterPage) {
  TReportDocument document =
      Document({{Text("Caf\u00e9 \u20ac", 10, 10)}, {Text("Page 2", 10, 10 + 25.4 / 6)}});
  QTemporaryDir folder;
  const QString path = folder.filePath("out.txt");
  TStandardDeviceRegistration registration;
  std::unique_ptr<TOutputDevice> device =
      TDeviceRegistry::Instance().Create(QStringLiteral("ReportTextFile"));
  auto* file = dynamic_cast<TFileOutputDevice*>(device.get());
  ASSERT_NE(file, nullptr);
  file->SetFileName(path);
  file->Print(document);
  QFile written(path);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), QByteArray("Caf\xe9 ?\r\n\f\r\nPage 2\r\n"));
  // Chosen by name only: .txt stays the saved-text device.
  EXPECT_EQ(TDeviceRegistry::Instance().FindByExtension("txt")->Name, QStringLiteral("TextFile"));
}

// A group header that would end a page with no row under it moves to the
// next page with its first row.
TEST(KeepWithDetailTest, HeaderMovesToThePageOfItsFirstRow) {
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep);
    TMemoryDataSource rows({"DAY", "NAME"});
    // 24 bands of 10 mm fill the body of 248.7 mm with 8.7 mm to spare: the
    // second day's 8 mm header fits there, its 10 mm row does not.
    for (int i = 0; i < 23; ++i) rows.AddRow({"A", QStringLiteral("A%1").arg(i)});
    rows.AddRow({"B", "B1"});
    TReportPipeline pipe("ppRows", &rows);
    TReport report{"rptKeep"};
    TLayoutBuilder b(report);
    b.Letter().Portrait().Margins(6.35).Pipeline(&pipe);
    b.PageHeader(10).Label("Page Header").At(0, 1, 60, 5);
    b.PageFooter(8).Label("Page Footer").At(0, 1, 60, 5);
    TGroupBuilder day = b.Group("DAY");
    day.Group()->KeepWithDetail = keep;
    day.Header(8).Label(QString()).At(0, 1, 60, 5).OnGetText([&pipe](QString& text) {
      text = "Day " + pipe.GetFieldAsString("DAY");
    });
    b.Detail(10).DBText("NAME").At(0, 1, 60, 5);
    const auto document = TReportGenerator(report).Generate();
    ASSERT_TRUE(document);
    EXPECT_EQ(PageOf(*document, "B1"), 1);
    EXPECT_EQ(PageOf(*document, "Day B"), keep ? 1 : 0);
  }
}

}  // namespace
