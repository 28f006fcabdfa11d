#include "app/SiteReportHost.h"
#include "app/utKsCrystalEx.h"
#include "fixtures/ReportRunFixture.h"
#include "reports/framework/run/RunContextHolder.h"
#include "reports/sitefiles/AnsiText.h"
#include "reports/sitefiles/SiteReportHostLink.h"

#include <QCoreApplication>

#include <dlfcn.h>

#include <gtest/gtest.h>

namespace {

const QString kLibrary = QStringLiteral(TH_REPORT_LIBRARY);

// What the library handed the program, as a test's host entry keeps it.
struct THostCall {
  QString File;
  QStringList Lines;
  int Flags = -1;
};
THostCall gCall;

extern "C" int RecordingHost(const char* AFile, int ACount, const char* const* ANames,
                             const char* const* AValues, int AFlags) {
  gCall.File = QString::fromUtf8(AFile);
  gCall.Lines.clear();
  for (int i = 0; i < ACount; ++i)
    gCall.Lines << QString::fromUtf8(ANames[i]) + QLatin1Char('=') + QString::fromUtf8(AValues[i]);
  gCall.Flags = AFlags;
  return 1;
}

class TRecordingHost {
 public:
  TRecordingHost() {
    gCall = {};
    qApp->setProperty(TH_SITE_REPORT_HOST_PROPERTY,
                      QVariant::fromValue(reinterpret_cast<quintptr>(&RecordingHost)));
  }
  ~TRecordingHost() { qApp->setProperty(TH_SITE_REPORT_HOST_PROPERTY, QVariant()); }
};

TEST(SiteReportLibraryTest, TheProjectsLibraryExportsTheRequiredAndOptionalProcedures) {
  TKsCrystalEx runner(kLibrary);
  EXPECT_TRUE(runner.Loaded());
  void* handle = dlopen(kLibrary.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr);
  for (const char* name :
       {"SetShowSummary", "SetSelectPrinter", "SetConnectionString",
        "SetConnectionStringAllowDBOverride", "PassParametersAndPrint", "GetReportDescription"})
    EXPECT_NE(dlsym(handle, name), nullptr) << name;
  dlclose(handle);
}

TEST(SiteReportLibraryTest, ALibraryMissingAProcedureIsRefusedWithItsName) {
  const QString incomplete = QStringLiteral(TH_INCOMPLETE_REPORT_LIBRARY);
  try {
    TKsCrystalEx runner(incomplete);
    FAIL() << "loaded";
  } catch (const EKsCrystalError& e) {
    EXPECT_EQ(e.Message(), "Procedure ResizeViewer not found in " + incomplete + ".");
  }
}

TEST(SiteReportLibraryTest, ParameterTextCrossesAsTheSuitesCodePageCarriesIt) {
  struct TCase {
    const char* Name;
    QString Names;
    QVariant Values;
    QStringList Lines;
  };
  const TCase cases[] = {
      {"single name", "FacilityID", "MAIN", {"FacilityID=MAIN"}},
      {"several names",
       "FacilityID;StartText;EndText",
       QVariantList{"MAIN", "03/05/2015", ""},
       {"FacilityID=MAIN", "StartText=03/05/2015", "EndText="}},
      {"8-bit texts",
       QString::fromUtf8("Straße;Ort"),
       QVariantList{QString::fromUtf8("Zürich €5"), "a=b"},
       {QString::fromUtf8("Straße=Zürich €5"), "Ort=a=b"}},
      // What the code page lacks arrives as "?", as the suite would pass it.
      {"outside the code page", "Name", QString::fromUtf8("Ωmega"), {"Name=?mega"}},
  };
  const TRecordingHost host;
  for (const TCase& c : cases) {
    TKsCrystalEx runner(kLibrary);
    runner.PassParamsAndOpen(nullptr, nullptr, QString::fromUtf8("/srv/Süd/census.xml"), c.Names,
                             c.Values);
    EXPECT_EQ(gCall.File, QString::fromUtf8("/srv/Süd/census.xml")) << c.Name;
    EXPECT_EQ(gCall.Lines, c.Lines) << c.Name;
  }
  // The wrapper's text ends its lines in CR LF; bytes 0x80-0x9F are the
  // code page's, not control characters.
  EXPECT_EQ(AnsiText::Encode(QString::fromUtf8("€Ÿ")), QByteArray("\x80\x9f"));
  EXPECT_EQ(AnsiText::Decode("\x80\xe9"), QString::fromUtf8("€é"));
}

TEST(SiteReportLibraryTest, SummaryAndPrinterChoiceAreHonoured) {
  const TRecordingHost host;
  {
    TKsCrystalEx runner(kLibrary);
    runner.PassParamsAndOpen(nullptr, nullptr, "r.xml", "A", "1");
    EXPECT_EQ(gCall.Flags, thShowSummary | thSelectPrinter);
  }
  {
    TKsCrystalEx runner(kLibrary);
    runner.SetShowSummary(false);
    runner.SetSelectPrinter(false);
    runner.PassParamsAndOpen(nullptr, nullptr, "r.xml", "A", "1");
    EXPECT_EQ(gCall.Flags, 0);
  }
}

// The whole path the menus take: the wrapper, the project's library, the
// program's entry, the report file run on the session's connection.
class SiteReportLibraryRunTest : public ReportRunFixture {};

TEST_F(SiteReportLibraryRunTest, TheLibraryRunsTheFileIntoTheProgramsOutput) {
  Insert("JAILBOOK", {{"BOOKNO", "B1"},
                      {"UNIQUEKEY", "K1"},
                      {"LNAME", "ADAMS"},
                      {"FNAME", "PAT"},
                      {"FACICODE", "MAIN"},
                      {"FACILITY", "Main Jail"},
                      {"CLASSCODEDESC", "MAXIMUM SECURITY"},
                      {"NAMERELEAS", 0},
                      {"BOOKDATE", "2024-03-01 00:00:00"}});
  const TRunContextHolder context(*dtmJailAdminReports);
  InstallSiteReportHost([&] { return &context.Context(); });
  const QString folder = QStringLiteral(TH_SITE_REPORTS_DIR);
  {
    TKsCrystalEx runner(kLibrary);
    runner.SetShowSummary(false);
    runner.SetSelectPrinter(false);
    runner.PassParamsAndOpen(nullptr, nullptr, folder + "/InmatesByClassification.xml",
                             "FacilityID", "MAIN");
    // A fault is told to the user; nothing unwinds through the library.
    runner.PassParamsAndOpen(nullptr, nullptr, folder + "/InmatesByClassification.xml", "Facility",
                             "MAIN");
  }
  RemoveSiteReportHost();
  ASSERT_EQ(Output.Documents.size(), 1u);
  EXPECT_TRUE(Output.AllTexts().contains("Inmates by Classification"));
  EXPECT_TRUE(Output.AllTexts().contains("ADAMS, PAT"));
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].contains("the file declares no parameter \"Facility\""));
}

}  // namespace
