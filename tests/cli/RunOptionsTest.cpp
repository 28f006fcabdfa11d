#include "app/ReportFamilyRegistration.h"
#include "cli/CliArguments.h"
#include "cli/CommandLine.h"
#include "cli/RunOptions.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/framework/run/ReportFamily.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

const QString kChecked = "Include checked out inmates?";

void Nothing(const TRunContext&, const TReportCatalogueEntry&) {}

// Catalogue entries served by a handler of their own, the first `count` of
// them that `wanted` accepts.
std::vector<const TReportCatalogueEntry*> SoleEntries(
    const TReportCatalogue& catalogue, size_t count,
    const std::function<bool(const TReportCatalogueEntry&)>& wanted) {
  std::vector<const TReportCatalogueEntry*> found;
  for (const TReportCatalogueEntry& entry : catalogue.Entries())
    if (found.size() < count && wanted(entry) &&
        catalogue.FindByHandler(entry.HandlerName).size() == 1)
      found.push_back(&entry);
  EXPECT_EQ(found.size(), count);
  return found;
}

// Three entries as a run finds them in the catalogue: one registered with
// the answers and question it reads, one registered without saying what it
// reads, and one registered as a family row with a date range and the
// facility picker.
class RunOptionsTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto entries = SoleEntries(Catalogue, 3, [](const TReportCatalogueEntry& entry) {
      return !entry.Family.isEmpty() && !entry.IsAction;
    });
    Catalogue.RegisterHandler(entries[0]->HandlerName, &Nothing,
                              TEntryInputNames{{"date", "time", "cancel"}, {kChecked}});
    Catalogue.RegisterHandler(entries[1]->HandlerName, &Nothing);
    RegisterFamily(
        Catalogue, entries[2]->Family,
        {TEntryRow{entries[2]->HandlerName,
                   {{TEntryDialogKind::dkDateRange}, {TEntryDialogKind::dkFacilities}}}});
    for (const TReportCatalogueEntry* entry : entries) Handlers << entry->HandlerName;
  }

  // The options of a run of entry `which` with `extra`, checked against it;
  // the refusal's message, empty when the options are taken.
  QString Refusal(int which, const QStringList& extra) const {
    const QString handler = Handlers[which];
    try {
      const TRunOptions options =
          ParseRunOptions(QStringList{handler, "--as", "DEMO", "FA", "--out", "x.pdf"} + extra);
      RefuseUnreadOptions(options, Catalogue.Resolve(handler));
    } catch (const ECommandLineError& e) {
      return QString(e.Message()).replace(handler, "ENTRY");
    }
    return {};
  }

  struct TOptionCase {
    int Entry;
    QStringList Extra;
    QString Refusal;  // a fragment of the message; empty: taken
  };

  void Expect(const TOptionCase& c) const {
    const QString refusal = Refusal(c.Entry, c.Extra);
    if (c.Refusal.isEmpty())
      EXPECT_EQ(refusal, "") << c.Extra.join(' ').toStdString();
    else
      EXPECT_TRUE(refusal.contains(c.Refusal))
          << c.Extra.join(' ').toStdString() << ": " << refusal.toStdString();
  }

  enum { eReads, ePlain, eFamily };

  TReportCatalogue Catalogue;
  QStringList Handlers;
};

TEST_F(RunOptionsTest, OnlyWhatTheEntryReadsIsTaken) {
  const TOptionCase cases[] = {
      {eReads, {"--date", "03/05/2015", "--time", "2:07 PM", "--cancel", "yes"}, ""},
      {eReads, {"--from", "03/05/2015"}, "--from is not read by ENTRY, which reads --date, --time"},
      {eReads, {"--inmate", "B1"}, "--inmate is not read by ENTRY"},
      {ePlain, {"--date", "03/05/2015"}, "--date is not read by ENTRY, which takes no dialog"},
      {ePlain, {"--cancel", "yes"}, "--cancel is not read by ENTRY"},
      {eFamily, {"--from", "03/01/2015", "--to", "03/05/2015", "--cancel", "yes"}, ""},
      {eFamily, {"--time", "2:07 PM"}, "--time is not read by ENTRY, which reads --from, --to"},
      {eFamily, {"--years", "2"}, "--years is not read"},
  };
  for (const TOptionCase& c : cases) Expect(c);
}

TEST_F(RunOptionsTest, AnswersGoOnlyToQuestionsAskedAndOncePerAsking) {
  const QString facility = "Select Your Facility=";
  const TOptionCase cases[] = {
      {eReads, {"--answer", kChecked + "=Yes"}, ""},
      // The scripted prompts match texts with their blanks simplified.
      {eReads, {"--answer", "Include  checked out\ninmates?=Yes"}, ""},
      {eReads, {"--answer", kChecked + "=Yes", "--answer", kChecked + "=yes"}, ""},
      {eReads,
       {"--answer", kChecked + "=Yes", "--answer", kChecked + "=No"},
       "--answer \"" + kChecked + "=No\": a different answer to \"" + kChecked +
           "\", which is already answered \"Yes\" and is asked once"},
      {eReads,
       {"--answer", "Print pictures?=Yes"},
       "ENTRY never asks \"Print pictures?\"; it asks \"" + kChecked + "\""},
      {ePlain, {"--answer", "Print pictures?=Yes"}, "it asks no questions"},
      // The login's facility choice is asked in any run.
      {ePlain, {"--facility", "MAIN"}, ""},
      {ePlain, {"--answer", facility + "ANNEX"}, ""},
      {ePlain, {"--facility", "MAIN", "--answer", facility + "ANNEX"}, "is asked once"},
      // The facility picker asks it once more.
      {eFamily, {"--facility", "MAIN", "--answer", facility + "MAIN,ANNEX"}, ""},
      {eFamily,
       {"--facility", "MAIN", "--answer", facility + "ANNEX", "--answer", facility + "MAIN,ANNEX"},
       "is asked at most 2 times"},
  };
  for (const TOptionCase& c : cases) Expect(c);
}

TEST_F(RunOptionsTest, EmptyAndConflictingValuesAreRefused) {
  const TOptionCase cases[] = {
      {eReads, {"--db", ""}, "--db needs a value; it was given an empty one"},
      {eReads, {"--facility", " "}, "--facility needs a value"},
      {eReads, {"--out", ""}, "--out needs a value"},
      {eReads,
       {"--date", "03/05/2015", "--date", "03/06/2015"},
       "--date is given twice with different values: \"03/05/2015\" and \"03/06/2015\""},
      {eReads, {"--date", "03/05/2015", "--date", "03/05/2015"}, ""},
      {eReads, {"--out", "y.pdf"}, "--out is given twice"},
      {eReads, {"--as", "CLERK", "RO"}, "--as is given twice"},
  };
  for (const TOptionCase& c : cases) Expect(c);
}

// The command refuses before anything is opened, logged in or written.
TEST(RunCommandRefusalTest, AnOptionTheEntryNeverReadsEndsTheRunBeforeItStarts) {
  TReportCatalogue& catalogue = ReportCatalogue();
  RegisterReportFamilies(catalogue);
  const auto entries = SoleEntries(catalogue, 1, [](const TReportCatalogueEntry& entry) {
    return !entry.IsBuilt() && !entry.IsAction;
  });
  const QString handler = entries.front()->HandlerName;
  catalogue.RegisterHandler(handler, &Nothing, TEntryInputNames{{"date", "cancel"}, {}});
  QTemporaryDir folder;
  const QString pdf = folder.filePath("never.pdf");

  QString out, err;
  QTextStream outStream(&out), errStream(&err);
  EXPECT_EQ(RunCommand({"run", handler, "--as", "NOBODY", "FA", "--db", folder.filePath("no.db"),
                        "--out", pdf, "--date", "03/05/2015", "--time", "2:07 PM"},
                       outStream, errStream),
            2);
  errStream.flush();
  EXPECT_EQ(err, "tallyhouse run: --time is not read by " + handler + ", which reads --date, " +
                     "--cancel\n");
  EXPECT_TRUE(out.isEmpty());
  EXPECT_FALSE(QFile::exists(pdf));
  catalogue.ClearHandlers();
}

}  // namespace
