#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"

#include <gtest/gtest.h>

namespace {

TEntryRow Row(const char* handler) {
  TEntryRow row;
  row.Handler = QString::fromLatin1(handler);
  return row;
}

// A row filed under the wrong family, or naming no entry, stops the whole
// registration with a message naming the handler: nothing is half attached.
TEST(ReportFamilyTest, AMisfiledRowStopsRegistrationNamingTheHandler) {
  struct Case {
    const char* Family;
    std::vector<const char*> Handlers;
    const char* Named;
  } cases[] = {
      {ReportFamily::InmatesCounts, {"HCAsofNowClick", "btnSpecAllClick"}, "btnSpecAllClick"},
      {ReportFamily::OperationsJailLog,
       {"btnSpecAllClick", "NoSuchHandlerClick"},
       "NoSuchHandlerClick"},
  };
  for (const Case& c : cases) {
    TReportCatalogue catalogue;
    std::vector<TEntryRow> rows;
    for (const char* handler : c.Handlers) rows.push_back(Row(handler));
    try {
      RegisterFamily(catalogue, QString::fromLatin1(c.Family), rows);
      ADD_FAILURE() << c.Named << " was accepted";
    } catch (const EReportCatalogueError& e) {
      EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.Named))) << e.Message().toStdString();
    }
    EXPECT_EQ(catalogue.BuiltCount(), 0) << c.Named;
  }
}

// What the command line checks answers against comes from the row.
TEST(ReportFamilyTest, RegisteredEntriesKnowTheAnswersAndQuestionsTheyRead) {
  TReportCatalogue catalogue;
  TEntryRow row = Row("btnSpecAllClick");
  row.Dialogs = {{TEntryDialogKind::dkDateTimeLogDormRange, QStringLiteral("Range")}};
  row.Questions = {{QStringLiteral("Do you want to show the inmates on this report?")}};
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::OperationsJailLog), {row});

  const TReportCatalogueEntry& entry = catalogue.Resolve(QStringLiteral("btnSpecAllClick"));
  ASSERT_TRUE(entry.IsBuilt());
  EXPECT_EQ(entry.Inputs.Answers,
            (QStringList{"from", "to", "from-time", "to-time", "dorm-from", "dorm-to", "cancel"}));
  EXPECT_EQ(entry.Inputs.Questions, QStringList{"Do you want to show the inmates on this report?"});
}

}  // namespace
