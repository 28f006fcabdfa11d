#include "fixtures/ReportRunFixture.h"
#include "reports/framework/run/RunContextHolder.h"
#include "reports/sitefiles/SiteReportError.h"
#include "reports/sitefiles/SiteReportRun.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kSiteReports = QStringLiteral(TH_SITE_REPORTS_DIR);

// The shipped report files against a few bookings of MAIN: two in custody
// (one of them without a classification), one released in March 2024, one
// at another facility.
class SiteReportRunTest : public ReportRunFixture {
 public:
  void SetUp() override {
    ReportRunFixture::SetUp();
    const QByteArray photo = Jpeg(QSize(30, 40), Qt::gray);
    const auto booking = [&](const QString& table, const QString& bookNo, const QString& last,
                             const QString& facility, const QVariant& klass, const QString& booked,
                             const QVariant& released) {
      Insert(table, {{"BOOKNO", bookNo},
                     {"UNIQUEKEY", QStringLiteral("KEY") + bookNo},
                     {"LNAME", last},
                     {"FNAME", QStringLiteral("PAT")},
                     {"FACICODE", facility},
                     {"FACILITY", facility == QLatin1String("MAIN") ? "Main Jail" : "Annex"},
                     {"CLASSCODEDESC", klass},
                     {"BOOKDATE", booked},
                     {"RELDATE", released},
                     {"NAMERELEAS", released.isNull() ? 0 : 1},
                     {"DOB", QStringLiteral("1990-01-02 00:00:00")},
                     {"CELLNO", QStringLiteral("A-1")},
                     {"INMPICTURE", photo}});
    };
    booking("JAILBOOK", "B1", "ADAMS", "MAIN", "MAXIMUM SECURITY", "2024-03-01 00:00:00", {});
    booking("JAILBOOK", "B2", "O'BRIEN", "MAIN", QVariant(), "2024-03-10 00:00:00", {});
    booking("JBHISTO", "B3", "CLARK", "MAIN", "MINIMUM SECURITY", "2024-02-01 00:00:00",
            "2024-03-04 00:00:00");
    booking("JAILBOOK", "B4", "DAVIS", "ANNEX", "MAXIMUM SECURITY", "2024-03-01 00:00:00", {});
  }

  int RunFile(const QString& file, const QMap<QString, QString>& values) {
    const TRunContextHolder context(*dtmJailAdminReports);
    return SiteReportRun::Run(context.Context(), SiteReportRun::LoadAndCheck(file), values);
  }
  QString RunError(const QString& file, const QMap<QString, QString>& values) {
    try {
      RunFile(file, values);
    } catch (const ESiteReportError& e) {
      return e.Message();
    }
    return QStringLiteral("no error");
  }
  QString Write(const QString& name, const QByteArray& text) {
    const QString path = FDir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
  }
  int BookingCount() { return Db->Run("SELECT COUNT(*) FROM JAILBOOK").Rows[0][0].toInt(); }

 private:
  QTemporaryDir FDir;
};

TEST_F(SiteReportRunTest, EachShippedReportPrintsItsTitleCaptionsAndRows) {
  struct TCase {
    const char* File;
    QMap<QString, QString> Values;
    int Rows;
    QStringList Texts;
    QStringList Absent;
  };
  const TCase cases[] = {
      {"JailCensus.xml",
       {{"FacilityID", "MAIN"},
        {"StartDate", "2024-03-05"},
        {"EndDate", "2024-03-21"},
        {"StartText", "03/05/2024"},
        {"EndText", "03/21/2024"}},
       2,
       {"Jail Census", "CLAY COUNTY SHERIFF", "Main Jail", "03/05/2024", "03/21/2024", "Booking No",
        "Classification", "In Custody", "ADAMS, PAT", "O'BRIEN, PAT",
        "Total inmates:", "User Name:"},
       {"CLARK, PAT", "DAVIS, PAT"}},
      {"InmatesByClassification.xml",
       {{"FacilityID", "MAIN"}},
       2,
       {"Inmates by Classification", "MAXIMUM SECURITY", "UNCLASSIFIED", "ADAMS, PAT", "B1",
        "Inmates in classification:"},
       {"DAVIS, PAT", "CLARK, PAT"}},
      {"BookingSheet.xml",
       {{"UniqueKey", "KEYB2"}},
       1,
       {"Booking Sheet", "O'BRIEN, PAT", "B2"},
       {"ADAMS, PAT"}},
  };
  for (const TCase& c : cases) {
    Output.Documents.clear();
    const int rows = RunFile(kSiteReports + QLatin1Char('/') + QLatin1String(c.File), c.Values);
    EXPECT_EQ(rows, c.Rows) << c.File;
    const QStringList texts = Output.AllTexts();
    for (const QString& text : c.Texts)
      EXPECT_TRUE(texts.contains(text)) << c.File << ": " << text.toStdString();
    for (const QString& text : c.Absent)
      EXPECT_FALSE(texts.contains(text)) << c.File << ": " << text.toStdString();
  }
  // Pictures and bar codes are drawn from the rows.
  EXPECT_GT(Output.CountCommands<TBarcodeCommand>(), 0);
  EXPECT_EQ(LogRows().filter("Site report").size(), 3);
}

TEST_F(SiteReportRunTest, TheCensusCountsAndSumsPerGroupAndInAll) {
  RunFile(kSiteReports + QStringLiteral("/JailCensus.xml"),
          {{"FacilityID", "MAIN"}, {"StartDate", "2024-02-15"}, {"EndDate", "2024-03-21"}});
  const QStringList texts = Output.AllTexts();
  // In custody two, released one; three in all.
  EXPECT_TRUE(texts.contains("Released"));
  const qsizetype total = texts.indexOf("Total inmates:");
  ASSERT_GE(total, 0);
  EXPECT_TRUE(texts.mid(total).contains("3"));
  EXPECT_EQ(texts.filter("Inmates in this group:").size(), 2);
}

TEST_F(SiteReportRunTest, AQuoteInAValueIsBoundAndNothingIsWritten) {
  const int before = BookingCount();
  EXPECT_EQ(
      RunFile(kSiteReports + QStringLiteral("/BookingSheet.xml"), {{"UniqueKey", "x' OR '1'='1"}}),
      0);
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_EQ(Messages(), QStringList{"Booking Sheet: there are no records to print."});
  EXPECT_EQ(BookingCount(), before);
}

TEST_F(SiteReportRunTest, FaultsAreNamedAndLeaveNoPagesNoLogAndNoChange) {
  const int before = BookingCount();
  const QString unknownField =
      Write("field.xml",
            "<report title=\"T\">\n<statement>SELECT BOOKNO FROM JAILBOOK</statement>\n<layout>\n"
            "<detail>\n<field name=\"BOOKNUMBER\"/></detail></layout></report>");
  EXPECT_EQ(RunError(unknownField, {}),
            unknownField +
                ", line 5, <field>: unknown field \"BOOKNUMBER\" (the statement returns BOOKNO)");
  const QString failing =
      Write("fails.xml",
            "<report title=\"T\">\n<statement>SELECT NOSUCH FROM JAILBOOK</statement>\n<layout>"
            "<detail/></layout></report>");
  EXPECT_TRUE(
      RunError(failing, {}).startsWith(failing + ", line 2, <statement>: the statement failed: "));
  const QString writes =
      Write("writes.xml",
            "<report title=\"T\">\n<statement>DELETE FROM JAILBOOK</statement>\n<layout>"
            "<detail/></layout></report>");
  EXPECT_TRUE(RunError(writes, {}).contains("a report file only reads"));
  EXPECT_TRUE(RunError(kSiteReports + QStringLiteral("/JailCensus.xml"), {{"FacilityID", "MAIN"}})
                  .contains("no value for the parameter \"StartDate\""));
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().filter("Site report").isEmpty());
  EXPECT_EQ(BookingCount(), before);
}

}  // namespace
