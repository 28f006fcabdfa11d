/*
 * Drives the property, property-location and disciplinary report entries through PropertyFixture
 * with scripted answers. It checks what each entry prints, which transaction-log row it writes
 * and, for a few, the SQL it runs. RunCase is the single path: it wipes the output, the
 * JailTransLog table, the scripted prompts, option dialogs, dialog answers and recorded
 * statements, scripts a one-day window on 03/05/2015, then runs the named handler. Table-driven
 * tests feed TPropertyCase rows through it, while others call the location dialog, its model or
 * the statement builder directly. State is reset only inside RunCase, so tests that call RunEntry
 * directly inherit whatever the previous RunCase left.
 */
#include "PropertyFixture.h"

#include "reports/framework/dialogs/LocationContainerModel.h"
#include "reports/framework/dialogs/fmReportOptionDialogs.h"
#include "reports/operations/PropertyStatements.h"

#include <QApplication>

namespace {

namespace Q = PropertyQuestions;

// A prompt's exact question text and the reply to give. RunCase hands each pair to both Prompts
// and Options, so one answer serves whichever kind of dialog the entry opens for that question.
struct TAnswer {
  const char* Question;
  const char* Reply;
};

// One scripted run of an entry. Printed and Absent are matched against whole printed texts, not
// substrings. Log is read only by the first test, through Log(), and other tests pass an empty
// one.
struct TPropertyCase {
  const char* Handler;
  const char* Inmate;  // the picker's booking, when the entry asks
  std::vector<TAnswer> Answers;
  QStringList Printed;
  QStringList Absent;
  const char* Log;  // "TABLE|NOTE"
};

class PropertyTest : public PropertyFixture {
 protected:
  // Clearing comes first, so the answers scripted afterwards are the only ones the run sees. Each
  // case in a loop thus starts from an empty log table and empty output, which lets the log check
  // demand exactly one row.
  void RunCase(const TPropertyCase& c) {
    Output.Documents.clear();
    Exec("DELETE FROM JailTransLog");
    Prompts = TScriptedPrompts();
    Statements.clear();
    Dialogs.ClearAnswers();
    Options = TScriptedOptionDialogs();
    Window("03/05/2015 12:00 AM", "03/05/2015 11:59 PM");
    // A null Inmate scripts no inmate answer, for entries that list every inmate and never open
    // the picker.
    if (c.Inmate) Dialogs.SetAnswer(QStringLiteral("inmate"), QString::fromLatin1(c.Inmate));
    for (const TAnswer& a : c.Answers) {
      Prompts.AddAnswer(QString::fromLatin1(a.Question), QString::fromLatin1(a.Reply));
      Options.SetAnswer(QString::fromLatin1(a.Question), QString::fromLatin1(a.Reply));
    }
    RunEntry(QString::fromLatin1(c.Handler));
  }

  // Expands "TABLE|NOTE" into the stored row, so "JBIPROP|Misc Reports, Inmate Property, Active
  // Report" becomes "17|JBIPROP|DEMO|Jail Reports Module|Misc Reports, Inmate Property, Active
  // Report". The text needs at least one '|', and only the first two pieces are used, so a note
  // holding '|' would be cut.
  QString Log(const char* tableAndNote) const {
    const QStringList parts = QString::fromLatin1(tableAndNote).split('|');
    return QStringLiteral("17|") + parts[0] + QStringLiteral("|DEMO|Jail Reports Module|") +
           parts[1];
  }
};

// Replies are keyed by question text, so these strings must match the entries' prompts character
// for character.
const char* const kChoice =
    "Do you want to print a specific property item report or all property items for this inmate?";
const char* const kDiscChoice =
    "Do you want to print a specific disciplinary report or all disciplinary reports for this "
    "inmate?";

TEST_F(PropertyTest, EveryEntryPrintsItsRowsAndLogsItsRow) {
  // Cases run in order through RunCase, and each expects its entry to print and to write exactly
  // one log row.
  const TPropertyCase cases[] = {
      // Every facility's inmates; the first row's facility titles the report.
      {"ByBookDate5Click",
       nullptr,
       {},
       {"Active Inmate Property Report", "ADAMS, AMY Q", "BAKER, BEN Q", "P1", "P2", "P3",
        "SHIRT - BLUE", "RING - GOLD", "KEYS", "CLOTHING", "Main Jail", "Not applicable."},
       {"HILL, HAL Q", "P5"},
       "JBIPROP|Misc Reports, Inmate Property, Active Report"},
      {"ByReceivedDate1Click",
       nullptr,
       {},
       {"Active Inmate Property Report", "P1", "P2", "P3"},
       {"HILL, HAL Q"},
       "JBIPROP|Misc Reports, Inmate Property, Active Report"},
      {"ByBookDate4Click",
       nullptr,
       {},
       {"Inactive Inmate Property Report", "HILL, HAL Q", "P4", "No description available."},
       {"ADAMS, AMY Q"},
       "JBIPROP|Misc Reports, Inmate Property, Inactive Report"},
      {"ByReceiveDate1Click",
       nullptr,
       {},
       {"Inactive Inmate Property Report", "HILL, HAL Q"},
       {"ADAMS, AMY Q"},
       "JBIPROP|Misc Reports, Inmate Property, Inactive Report"},
      {"ActiveXXPropertyClick",
       "B1",
       {{kChoice, "All Records"}},
       {"Active Inmate Property Report", "ADAMS, AMY Q", "P1", "P2", "P5", "SHIRT - BLUE"},
       {"KEYS"},
       "JBIPROP|Misc Reports, Inmate Property, Active Report"},
      {"ActiveXXPropertyClick",
       "B1",
       {{kChoice, "Specific Record"}, {"Select a Property Record to Print", "P2"}},
       {"P2", "RING - GOLD"},
       {"P1", "SHIRT - BLUE"},
       "JBIPROP|Misc Reports, Inmate Property, Active Report"},
      // The inactive one-inmate list prints a missing description empty.
      {"InactiveXXPropertyClick",
       "H1",
       {{kChoice, "All Records"}},
       {"Inactive Inmate Property Report", "HILL, HAL Q", "P4"},
       {"No description available."},
       "JBIPROP|Misc Reports, Inmate Property, InActive Report"},
      // Yes: every container, empty ones too, of every facility.
      {"AllLocations1Click",
       nullptr,
       {{"Include empty containers?", "Yes"}},
       {"Property Storage/Location Report", "All Locations", "Location: MAIN ROOM",
        "Location: O'BRIEN ROOM", "Container:  BIN 003", "Container is unassigned", "ADAMS, AMY Q",
        "BAKER, BEN Q", "Main Jail"},
       {},
       "Tallyhouse|Reports, Property, Location, By All Location"},
      // No: only containers with property of the session facility's inmates.
      {"AllLocations1Click",
       nullptr,
       {{"Include empty containers?", "No"}},
       {"Container:  BIN 001", "Container:  BIN 002", "ADAMS, AMY Q"},
       {"Container:  BIN 003", "BAKER, BEN Q", "Container is unassigned"},
       "Tallyhouse|Reports, Property, Location, By All Location"},
      {"LocationContainerrange1Click",
       nullptr,
       {{"Location:", "PR1"},
        {"Starting Container:", "BIN 002"},
        {"Ending Container:", "BIN 003"},
        {"Include empty containers?", "Yes"}},
       {"Location: MAIN ROOM   Containers: BIN 002 - BIN 003", "Container:  BIN 002",
        "Container:  BIN 003"},
       {"Container:  BIN 001", "Location: O'BRIEN ROOM"},
       "Tallyhouse|Reports, Property, Location, By All Location"},
      // A location with a quote is quoted, not broken.
      {"LocationContainerrange1Click",
       nullptr,
       {{"Location:", "O'BRIEN ROOM"},
        {"Starting Container:", "BIN 001"},
        {"Ending Container:", "BIN 009"},
        {"Include empty containers?", "Yes"}},
       {"Location: O'BRIEN ROOM", "BAKER, BEN Q", "KEYS"},
       {"Location: MAIN ROOM"},
       "Tallyhouse|Reports, Property, Location, By All Location"},
      {"ActXXDispciplinaryClick",
       "B1",
       {{kDiscChoice, "All Records"}},
       {"Disciplinary Report(s)", "ADAMS, AMY", "D1", "D2", "D3", "CHARGE OF D1",
        "Shouted at staff.", "DISCIPLINARY REPORT CHECKLIST:", "HOUSING ASSIGNMENT"},
       {},
       "JBDISPLN|Misc Reports, Disciplinary, Active Report"},
      // The inactive entry logs the active note, as the suite does.
      {"DispInactiveClick",
       "H1",
       {{kDiscChoice, "All Records"}},
       {"Disciplinary Report(s)", "HILL, HAL", "D9", "Old report."},
       {"D1"},
       "JBDISPLN|Misc Reports, Disciplinary, Active Report"},
  };
  // The trace names the handler and its first reply. This tells apart the two
  // ActiveXXPropertyClick runs and the Yes and No runs of AllLocations1Click.
  for (const TPropertyCase& c : cases) {
    SCOPED_TRACE(c.Handler + std::string(" ") +
                 (c.Answers.empty() ? "" : std::string(c.Answers.front().Reply)));
    RunCase(c);
    // An empty output stops the whole test and skips the later cases, printing the messages the
    // entry showed instead of a report.
    ASSERT_FALSE(Output.Documents.empty()) << Messages().join(" / ").toStdString();
    const QStringList texts = Output.AllTexts();
    // QStringList::contains compares whole elements, so "P1" passes only when it was printed as a
    // text of its own.
    for (const QString& text : c.Printed) EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    for (const QString& text : c.Absent) EXPECT_FALSE(texts.contains(text)) << text.toStdString();
    // The log must hold exactly one row, the expected one. RunCase deleted the table's rows first,
    // so nothing from an earlier case can match.
    EXPECT_EQ(LogRows(), QStringList{Log(c.Log)});
  }
}

// Calls the statement builder directly, with no entry run, to pin down the SQL text of the
// date-range property list.
TEST_F(PropertyTest, TheDateRangeStatementReadsEveryFacilityInItsWindow) {
  TEntrySelection selection;
  selection.DateFrom = selection.DateTo = QDate(2015, 3, 5);
  // The seconds show how they are treated: 10:00:30 is expected as 10:00:00 and 10:07:30 as
  // 10:07:59, so the range covers whole minutes.
  selection.TimeFrom = QTime(10, 0, 30);
  selection.TimeTo = QTime(10, 7, 30);
  const QString sql = PropertyStatements::PropertyByDate({false, true}, selection).Sql;
  // The double space after the second table is part of the expected text, so a spacing change in
  // the builder fails this check.
  EXPECT_TRUE(
      sql.contains("FROM JBHISTO A (READUNCOMMITTED), JBIPROP B (READUNCOMMITTED),  "
                   "JBPITEMS C (READUNCOMMITTED) WHERE"));
  EXPECT_TRUE(
      sql.contains("A.NAMERELEAS = 1 AND (dbo.JustTheDate(B.RECDATE) + "
                   "dbo.JustTheTime(B.RECTIME) BETWEEN  '2015-03-05 10:00:00'  AND  "
                   "'2015-03-05 10:07:59' )"))
      << sql.toStdString();
  // No facility column appears at all, in any letter case, so every facility's rows fall in the
  // window.
  EXPECT_FALSE(sql.contains("FACICODE", Qt::CaseInsensitive));
  EXPECT_TRUE(sql.endsWith(" ORDER BY A.LNAME, A.FNAME, A.MNAME, B.PROPERTYNO, C.PROPITEMNO"));
}

// A booking with two records lists each item once, under its own record.
TEST_F(PropertyTest, TwoPropertyRecordsListEachItemOnceUnderItsOwnRecord) {
  // Log is empty because this test never checks the log row.
  RunCase({"ByBookDate5Click", nullptr, {}, {}, {}, ""});
  const QStringList texts = Output.AllTexts();
  // Each item must print exactly once; a join that repeated items for each record of the booking
  // would count two.
  for (const char* item : {"SHIRT - BLUE", "WALLET - BROWN", "RING - GOLD"})
    EXPECT_EQ(texts.count(QString::fromLatin1(item)), 1) << item;
  // indexOf gives -1 for a missing text. The two asserts require P1 to be found and P2 to come
  // after it, which also proves P2 was found.
  const qsizetype p1 = texts.indexOf("P1"), p2 = texts.indexOf("P2");
  ASSERT_GE(p1, 0);
  ASSERT_GT(p2, p1);
  // WALLET - BROWN between P1 and P2 places it under P1, and RING - GOLD after P2 places it under
  // P2.
  EXPECT_GT(texts.indexOf("WALLET - BROWN"), p1);
  EXPECT_LT(texts.indexOf("WALLET - BROWN"), p2);
  EXPECT_GT(texts.indexOf("RING - GOLD"), p2);
}

TEST_F(PropertyTest, EveryCancelPrintsAndLogsNothing) {
  // Each case cancels at a different step: the property choice, the record list after Specific
  // Record, the disciplinary choice, the disciplinary record list and the location dialog.
  const TPropertyCase cases[] = {
      {"ActiveXXPropertyClick", "B1", {{kChoice, "Cancel"}}, {}, {}, ""},
      {"ActiveXXPropertyClick",
       "B1",
       {{kChoice, "Specific Record"}, {"Select a Property Record to Print", "Cancel"}},
       {},
       {},
       ""},
      {"ActXXDispciplinaryClick", "B1", {{kDiscChoice, "Cancel"}}, {}, {}, ""},
      {"DispInactiveClick",
       "H1",
       {{kDiscChoice, "Specific Record"}, {"Pick a record", "Cancel"}},
       {},
       {},
       ""},
      {"LocationContainerrange1Click",
       nullptr,
       {{"Property Location/Container", "Cancel"}},
       {},
       {},
       ""},
  };
  for (const TPropertyCase& c : cases) {
    SCOPED_TRACE(c.Handler);
    RunCase(c);
    EXPECT_TRUE(Output.Documents.empty());
    EXPECT_TRUE(LogRows().isEmpty());
  }
  // The inmate picker cancelled.
  Dialogs.SetAnswer(QStringLiteral("cancel"), QStringLiteral("yes"));
  for (const char* handler : {"ActiveXXPropertyClick", "ActXXDispciplinaryClick"}) {
    RunEntry(QString::fromLatin1(handler));
    EXPECT_TRUE(Output.Documents.empty());
    EXPECT_TRUE(LogRows().isEmpty());
  }
}

TEST_F(PropertyTest, NothingFoundSaysSo) {
  // A null Message stands for the default property message, which the check below supplies.
  const struct {
    TPropertyCase Case;
    const char* Message;
  } cases[] = {
      // The record without items, chosen alone.
      {{"ActiveXXPropertyClick",
        "B1",
        {{kChoice, "Specific Record"}, {"Select a Property Record to Print", "P5"}},
        {},
        {},
        ""},
       "No property was found for this inmate."},
      {{"ActXXDispciplinaryClick", "B4", {}, {}, {}, ""},
       "No disciplinary reports were found for this inmate."},
      {{"ActiveXXPropertyClick", "B4", {}, {}, {}, ""}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case.Handler);
    RunCase(c.Case);
    EXPECT_TRUE(Output.Documents.empty());
    EXPECT_TRUE(LogRows().isEmpty());
    // The message only has to be among those shown; the failure text joins them all.
    EXPECT_TRUE(Messages().contains(c.Message ? QString::fromLatin1(c.Message)
                                              : QStringLiteral("No property was found for this "
                                                               "inmate.")))
        << Messages().join(" / ").toStdString();
  }
  // Emptying the location and container tables leaves the all-locations report nothing to list.
  // Only the last message shown is compared.
  Exec("DELETE FROM CFGPROPL");
  Exec("DELETE FROM CFGPROPC");
  RunCase({"AllLocations1Click", nullptr, {{"Include empty containers?", "No"}}, {}, {}, ""});
  EXPECT_EQ(Messages().last(), QStringLiteral("No property records availalble ."));
}

// Two reports share event E1: the one picked prints, and only it.
TEST_F(PropertyTest, ThePickedReportOfATwoReportEventPrints) {
  // Picks D2 of the two reports on event E1.
  RunCase({"ActXXDispciplinaryClick",
           "B1",
           {{kDiscChoice, "Specific Record"}, {"Pick a record", "D2"}},
           {},
           {},
           ""});
  const QStringList texts = Output.AllTexts();
  EXPECT_TRUE(texts.contains("CHARGE OF D2"));
  EXPECT_FALSE(texts.contains("CHARGE OF D1"));
  // An exact-text check on every page: the report number D1 must not print anywhere, not just its
  // charge.
  for (int page = 1; page <= Output.PageCount(); ++page)
    EXPECT_FALSE(Output.PageTexts(page).contains("D1")) << page;
  // Exactly one recorded statement holds the report-number filter, and it reads the two bracketed
  // 24-hour columns.
  const QStringList picked = StatementsOn("AND DISPLNNO = :DISPLNNO");
  ASSERT_EQ(picked.size(), 1);
  EXPECT_TRUE(picked.first().contains("[24HRS_EXPIRED], [24HRS_EXPIRED_NO]"));
}

// The bracketed column reads the stored flag: D1's "Yes" box of question 2
// and D2's "No" box are ticked.
TEST_F(PropertyTest, TheTwentyFourHourQuestionPrintsItsBoxes) {
  for (const char* report : {"D1", "D2"}) {
    SCOPED_TRACE(report);
    RunCase({"ActXXDispciplinaryClick",
             "B1",
             {{kDiscChoice, "Specific Record"}, {"Pick a record", report}},
             {},
             {},
             ""});
    // Exactly one document per run, so the count below covers one report only.
    ASSERT_EQ(Output.Documents.size(), 1u);
    // Only the two flags of question 2 are set in the fixture's rows.
    int ticked = 0;
    // Walks every draw command of every page; std::get_if yields null for commands that are not
    // check boxes.
    for (const TReportPage& page : Output.Documents.front().Pages)
      for (const TDrawCommand& c : page.Commands)
        if (const auto* box = std::get_if<TCheckBoxCommand>(&c); box && box->Checked) ++ticked;
    // A count of one shows every other check box of the report is left unticked.
    EXPECT_EQ(ticked, 1);
  }
}

// Each event starts a page; NULL memos keep their designed height, empty.
TEST_F(PropertyTest, EventsStartPagesAndNullMemosPrintEmpty) {
  RunCase({"ActXXDispciplinaryClick", "B1", {{kDiscChoice, "All Records"}}, {}, {}, ""});
  // At least two pages are needed for the page split to be seen.
  ASSERT_GE(Output.PageCount(), 2);
  QStringList lastEvent;
  // Keeps the last page that shows D3's charge; later matches overwrite earlier ones.
  for (int page = 1; page <= Output.PageCount(); ++page)
    if (Output.PageTexts(page).contains("CHARGE OF D3")) lastEvent = Output.PageTexts(page);
  ASSERT_FALSE(lastEvent.isEmpty());
  // D1's charge missing from that page shows that D3's event began a page of its own.
  EXPECT_FALSE(lastEvent.contains("CHARGE OF D1"));
  // The memo caption is still laid out on D3's page, though the memo itself prints empty.
  EXPECT_TRUE(lastEvent.contains("Other Facts about the Incident:"));
}

// OK with an empty box warns and keeps the dialog open, in the window and
// when answered.
TEST_F(PropertyTest, TheLocationDialogStaysOpenAfterItsWarning) {
  // Each case leaves one box empty. The warning is checked twice: first through the scripted
  // option dialog, then through the real view.
  const struct {
    const char* Location;
    const char* Start;
    const char* End;
    const char* Warning;
  } cases[] = {
      {"", "BIN 001", "BIN 002", "A Location must be entered."},
      {"PR1", "", "BIN 002", "A Begining Container must be entered."},
      {"PR1", "BIN 001", "", "A Ending Container must be entered."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Warning);
    RunCase({"LocationContainerrange1Click",
             nullptr,
             {{"Location:", c.Location},
              {"Starting Container:", c.Start},
              {"Ending Container:", c.End}},
             {},
             {},
             ""});
    // The warning is the only message, and the scripted dialog records it as the reason it refused
    // OK.
    EXPECT_EQ(Messages(), QStringList{QString::fromLatin1(c.Warning)});
    EXPECT_EQ(Options.Refusal(), QString::fromLatin1(c.Warning));
    EXPECT_TRUE(Output.Documents.empty());
    EXPECT_TRUE(LogRows().isEmpty());

    // A model with one location, PR1 MAIN ROOM, and an empty container lookup, given the case's
    // three box values.
    TLocationContainerModel model({{"PR1", "MAIN ROOM"}}, {});
    model.SetLocation(QString::fromLatin1(c.Location));
    model.StartContainer = QString::fromLatin1(c.Start);
    model.EndContainer = QString::fromLatin1(c.End);
    TfrmPropLocationContainerEntry view(model);
    // The view is shown first because QDialog::accept hides an accepted dialog. If it is still
    // visible and not Accepted afterwards, it refused.
    view.show();
    view.accept();
    EXPECT_TRUE(view.isVisible());
    EXPECT_NE(view.result(), QDialog::Accepted);
  }
}

// The lookups fill the boxes: a location loads its containers; a cancelled
// lookup clears its box.
TEST_F(PropertyTest, TheLocationLookupsFillAndClearTheBoxes) {
  // The lookup records each location code it is asked for and returns two containers, the first
  // with a trailing space.
  QStringList asked;
  TLocationContainerModel model({{"PR1", "MAIN ROOM "}, {"PR2", "O'BRIEN ROOM"}},
                                [&](const QString& code) {
                                  asked << code;
                                  return QStringList{"BIN 001 ", "BIN 002"};
                                });
  // Replies are keyed by the picker titles, including the lower-case "ending Container".
  Prompts.AddAnswer("Location", "PR1");
  Prompts.AddAnswer("Starting Container", "BIN 001");
  Prompts.AddAnswer("ending Container", "Cancel");
  model.PickLocation();
  model.PickStartContainer();
  // A preset value shows that the cancelled end lookup clears the box rather than leaving it as it
  // was.
  model.EndContainer = "X";
  model.PickEndContainer();
  // MAIN ROOM comes back without the trailing space it was listed with.
  EXPECT_EQ(model.Location, "MAIN ROOM");
  // Containers were loaded once, for PR1, when the location was picked; the container picks did
  // not ask again.
  EXPECT_EQ(asked, QStringList{"PR1"});
  EXPECT_EQ(model.StartContainer, "BIN 001");
  EXPECT_TRUE(model.EndContainer.isEmpty());
}

}  // namespace

namespace {

// A report of NULLs and comments that are no proper rich text still print.
TEST_F(PropertyTest, NullReportsAndBadRichTextStillPrint) {
  // A disciplinary row holding only a booking number, with every other column NULL.
  Exec("INSERT INTO JBDISPLN (BOOKNO) VALUES ('B4')");
  // The property and item comments are set to rich text that never closes its groups; the doubled
  // backslashes reach SQL as single ones.
  Exec("UPDATE JBIPROP SET COMMENTS = '{\\rtf1 unclosed \\b bold' WHERE PROPERTYNO = 'P1'");
  Exec("UPDATE JBPITEMS SET COMMENTS = '{\\rtf1{' WHERE PROPERTYNO = 'P1'");
  // B4's NULL-filled report must still print its checklist heading.
  RunCase({"ActXXDispciplinaryClick", "B4", {{kDiscChoice, "All Records"}}, {}, {}, ""});
  ASSERT_EQ(Output.Documents.size(), 1u);
  EXPECT_TRUE(Output.AllTexts().contains("DISCIPLINARY REPORT CHECKLIST:"));
  // The property report must still print the item whose comments hold the broken rich text.
  RunCase({"ActiveXXPropertyClick", "B1", {{kChoice, "All Records"}}, {}, {}, ""});
  ASSERT_EQ(Output.Documents.size(), 1u);
  EXPECT_TRUE(Output.AllTexts().contains("SHIRT - BLUE"));
}

}  // namespace
