#include "fixtures/ReportRunFixture.h"

#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/operations/IncidentsEntries.h"
#include "reports/operations/IncidentsStatements.h"
#include "reports/operations/IncidentsTexts.h"

namespace {

const QString kNoPersons = QStringLiteral("No personnel were found for this incident number.");

// Incidents of facility MAIN unless noted:
//   I1 approved    03/05/2015 10:00  persons HOLLOWAY, MARCUS J and HOLLOWAY, DWAYNE;
//                                    narratives I (RTF), S (plain), X (NULL);
//                                    charge with NULL comments; configured location
//   I2 approved    03/07/2015 09:00  no persons, no narratives; charge FIGHTING
//   I3 unapproved  03/06/2015 08:00  person SMITH, SAM
//   I4 COMPLETED NULL 03/05/2015 12:00 person NULLTON, NED
//   I5 approved at the annex 03/05/2015 10:00, person ANNEXER, ANN
class IncidentsTest : public ReportRunFixture {
 public:
  void SetUp() override {
    ReportRunFixture::SetUp();
    RegisterIncidents(Catalogue);
    Exec(
        "INSERT INTO CfgIncidentTypes (Code, Description, UNIQUEKEY) VALUES "
        "('FIGHT', 'FIGHT', 'T1')");
    Exec(
        "INSERT INTO CFGMOVE (MOVEMENT, DESCRIPT, IsLocation, UNIQUEKEY) VALUES "
        "('GYM', 'RECREATION YARD', 1, 'M1')");
    AddIncident("I1", "MAIN  ", 1, "2015-03-05", "10:00:00", "M1");
    AddIncident("I2", "MAIN  ", 1, "2015-03-07", "09:00:00");
    AddIncident("I3", "MAIN  ", 0, "2015-03-06", "08:00:00");
    AddIncident("I4", "MAIN  ", QVariant(), "2015-03-05", "12:00:00");
    AddIncident("I5", "ANNEX ", 1, "2015-03-05", "10:00:00");
    AddPerson("I1", "HOLLOWAY", "MARCUS", "J", "E1");
    AddPerson("I1", "HOLLOWAY", "DWAYNE", QVariant(), "E2");
    AddPerson("I3", "SMITH", "SAM", QVariant(), "E3");
    AddPerson("I4", "NULLTON", "NED", QVariant(), "E4");
    AddPerson("I5", "ANNEXER", "ANN", QVariant(), "E5");
    AddNarrative("I1", "08:00:00", "I", "{\\rtf1\\ansi {\\b Initial} account of the fight.}");
    AddNarrative("I1", "09:00:00", "S", "Supplement in plain text.");
    AddNarrative("I1", "10:00:00", "X", QVariant());
    AddNarrative("I3", "08:00:00", "I", "Unapproved narrative.");
    AddCharge("I1", "CRIMINAL", "BATTERY", QVariant());
    AddCharge("I2", "ADMINISTRATIVE", "FIGHTING", "Lost commissary.");
  }
  void AddIncident(const char* no, const char* facility, const QVariant& completed, const char* day,
                   const char* time, const char* location = nullptr) {
    Exec(
        "INSERT INTO JBINCIDE (INCIDENTNO, FACICODE, FACILITY, COMPLETED, INCDATE, INCTIME, "
        "INCDATE2, INCTIMETO, REPTONDATE, REPORTONTIME, INMATELNAME, INMATEFNAME, SHORTDESC, "
        "FK_IncidentType, FK_CFGMOVE, INCLOCATION, REPOFFICERALLNAME, OFFPERNO, "
        "SECURITYSGTALLNAME, CONTRABAND) VALUES (?1, ?2, 'Main Jail', ?3, ?4 || ' 00:00:00', "
        "'1899-12-30 ' || ?5, ?4 || ' 00:00:00', '1899-12-30 ' || ?5, ?4 || ' 00:00:00', "
        "'1899-12-30 ' || ?5, 'INMATE', ?1, 'Desc ' || ?1, 'T1', ?6, 'CELL BLOCK C', "
        "'OFFICER ' || ?1, 'P' || ?1, 'SERGEANT ' || ?1, 0)",
        {no, facility, completed, day, time, location ? QVariant(location) : QVariant()});
  }
  void AddPerson(const char* no, const char* last, const char* first, const QVariant& middle,
                 const char* mni) {
    Exec(
        "INSERT INTO JBINCPER (INCIDENTNO, LNAME, FNAME, MNAME, PERECSOID, PERSONTYPE, "
        "STATEMENT, HAIR) VALUES (?1, ?2, ?3, ?4, ?5, 'SUSPECT', NULL, 'BRO')",
        {no, last, first, middle, mni});
  }
  void AddNarrative(const char* no, const char* time, const char* type, const QVariant& text) {
    Exec(
        "INSERT INTO JBINC_NAR (INCIDENTNO, ADDDATE, ADDTIME, OFFICERNAME, [TYPE], NARRATIVE) "
        "VALUES (?1, '2015-03-08 00:00:00', '1899-12-30 ' || ?2, 'OFFICER', ?3, ?4)",
        {no, time, type, text});
  }
  void AddCharge(const char* no, const char* type, const char* description,
                 const QVariant& comments) {
    Exec(
        "INSERT INTO JBINCCHG (INCIDENTNO, TYPEOFCHARGE, SHORTDESCRIPTION, COMMENTS, PENALTY) "
        "VALUES (?1, ?2, ?3, ?4, 'WARNING')",
        {no, type, description, comments});
  }
  void RunEntry(const QString& handler, const char* from = nullptr, const char* to = nullptr) {
    if (from) {
      Dialogs.SetAnswer(QStringLiteral("from"), QString::fromLatin1(from));
      Dialogs.SetAnswer(QStringLiteral("to"), QString::fromLatin1(to));
    }
    Run(Catalogue, handler);
  }
  // The page on which "Incident No:" shows `no`; 0 when none.
  int PageOf(const QString& no) const {
    for (int page = 1; page <= Output.PageCount(); ++page) {
      const QStringList texts = Output.PageTexts(page);
      const qsizetype at = texts.indexOf(QStringLiteral("Incident No:"));
      if (at >= 0 && at + 1 < texts.size() && texts[at + 1] == no) return page;
    }
    return 0;
  }

  TReportCatalogue Catalogue;
};

struct TIncidentCase {
  const char* Handler;
  const char* From;
  const char* To;
  const char* Title;
  QStringList Printed;  // incident numbers, in page order
  QStringList Absent;
  QVariant Completed;  // bound to :COMPLETED; invalid: not bound
  const char* Note;
};

// COMPLETED true, false and NULL against the five entries; a window keeps
// its first and last minute; the other facility's incident never prints.
TEST_F(IncidentsTest, EveryEntryPrintsItsIncidentsAndLogsItsRow) {
  const TIncidentCase cases[] = {
      {"UnapprovedAll1Click",
       nullptr,
       nullptr,
       "Unapproved Jail Incident Reports",
       {"I3"},
       {"I1", "I2", "I4", "I5"},
       false,
       "Incident Reports, Unapproved, Ordered By Incident No., All"},
      {"UnapprovedSpecifyDateTime3Click",
       "03/06/2015 08:00 AM",
       "03/06/2015 08:00 AM",
       "Unapproved Jail Incident Reports",
       {"I3"},
       {"I1", "I2", "I4", "I5"},
       false,
       "Incident Reports, Unapproved, Ordered By Incident No., Specify Date/Time "},
      {"ApprovedAll1Click",
       nullptr,
       nullptr,
       "Approved Jail Incident Reports",
       {"I1", "I2"},
       {"I3", "I4", "I5"},
       true,
       "Incident Reports, Approved, Ordered By Incident No., All"},
      {"ApprovedSpecifyDateTime3Click",
       "03/05/2015 12:00 AM",
       "03/06/2015 11:59 PM",
       "Approved Jail Incident Reports",
       {"I1"},
       {"I2", "I3", "I4", "I5"},
       true,
       "Incident Reports, Approved, Ordered By Incident No., Specify Date/Time"},
      {"btnIncideSpecDateClick",
       "03/05/2015 10:00 AM",
       "03/07/2015 09:00 AM",
       "Jail Incident Report",
       {"I1", "I4", "I3", "I2"},
       {"I5"},
       QVariant(),
       "Incident Reports, Specify Date/Time"},
  };
  for (const TIncidentCase& c : cases) {
    SCOPED_TRACE(c.Handler);
    Output.Documents.clear();
    Statements.clear();
    StatementParams.clear();
    Exec("DELETE FROM JailTransLog");
    RunEntry(QString::fromLatin1(c.Handler), c.From, c.To);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" / ").toStdString();
    const QStringList texts = Output.AllTexts();
    EXPECT_TRUE(texts.contains(QString::fromLatin1(c.Title)));
    int lastPage = 0;
    for (const QString& no : c.Printed) {
      const int page = PageOf(no);
      EXPECT_GT(page, lastPage) << no.toStdString();
      lastPage = page;
    }
    for (const QString& no : c.Absent) EXPECT_EQ(PageOf(no), 0) << no.toStdString();
    EXPECT_EQ(texts.contains(QStringLiteral("By Specific Date/Time")),
              c.From && c.Completed.isValid());
    // The title's bound besides the incident block's two "From:" captions
    // (a kept-together incident may move to page 2).
    EXPECT_EQ(Output.PageTexts(1).count(QStringLiteral("From:")) % 2 == 1, c.From != nullptr);
    // The incidents' statement binds the facility and the flag; its
    // details are read for the printed incidents only.
    ASSERT_GE(Selects().size(), 4);
    EXPECT_TRUE(Selects()[0].contains("FROM JBINCIDE I"));
    const qsizetype read = Statements.indexOf(Selects()[0]);
    ASSERT_GE(read, 0);
    bool completedBound = false;
    for (const TDbParam& param : StatementParams.at(size_t(read))) {
      if (param.Name.compare("COMPLETED", Qt::CaseInsensitive) == 0) {
        completedBound = true;
        EXPECT_EQ(param.Value.toBool(), c.Completed.toBool());
      }
    }
    EXPECT_EQ(completedBound, c.Completed.isValid());
    EXPECT_EQ(LogRows(), QStringList{QStringLiteral("17|JBINCIDE|DEMO|Jail Reports Module|") +
                                     QString::fromLatin1(c.Note)});
  }
}

// One page of an approved incident: both persons of one last name under
// their own names; narrative types and a missing narrative; the configured
// location; comments missing. The incident without persons and narratives
// keeps every section's title and its own charge.
TEST_F(IncidentsTest, EachIncidentPrintsItsOwnSections) {
  RunEntry(QStringLiteral("ApprovedAll1Click"));
  ASSERT_TRUE(Messages().isEmpty());
  const QStringList first = Output.PageTexts(PageOf("I1"));
  const QString joined = first.join('|');
  for (const char* text :
       {"HOLLOWAY, MARCUS J", "HOLLOWAY, DWAYNE", "INITIAL", "SUPPLEMENT", "UNKNOWN",
        "No narrative available.", "RECREATION YARD", "BATTERY", "No comments available.",
        "No statement available.", "Incident Type: ", "FIGHT", "Reporting Officer", "OFFICER I1",
        "SERGEANT I1", "Supervisor Approved", "Closed"})
    EXPECT_TRUE(first.contains(QString::fromLatin1(text))) << text;
  EXPECT_TRUE(joined.contains("Initial account of the fight."));
  EXPECT_TRUE(joined.contains("Supplement in plain text."));
  EXPECT_EQ(first.count(QStringLiteral("Name:")), 2);
  EXPECT_FALSE(first.contains(QStringLiteral("FIGHTING")));
  EXPECT_FALSE(first.contains(QStringLiteral("CELL BLOCK C")));

  const QStringList second = Output.PageTexts(PageOf("I2"));
  for (const char* text : {"Narratives", "Added Date", "Persons Involved In Incident", "Charges",
                           "Penalty", "FIGHTING", "Lost commissary.", "CELL BLOCK C"})
    EXPECT_TRUE(second.contains(QString::fromLatin1(text))) << text;
  EXPECT_FALSE(second.contains(QStringLiteral("Name:")));
  EXPECT_FALSE(second.contains(QStringLiteral("INITIAL")));
  EXPECT_FALSE(second.contains(QStringLiteral("BATTERY")));
}

// Persons of other incidents let an incident without persons print; an
// empty JBINCPER stops every entry before anything is logged or printed.
TEST_F(IncidentsTest, AnEmptyPersonsTableStopsEveryEntry) {
  Exec("DELETE FROM JBINCPER WHERE INCIDENTNO <> 'I5'");
  RunEntry(QStringLiteral("ApprovedAll1Click"));
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_GT(PageOf("I1"), 0);
  EXPECT_EQ(LogRows().size(), 1);

  Exec("DELETE FROM JBINCPER");
  Exec("DELETE FROM JailTransLog");
  Output.Documents.clear();
  for (const TEntryRow& row : IncidentsRows()) {
    SCOPED_TRACE(row.Handler.toStdString());
    Prompts.ClearPrompts();
    RunEntry(row.Handler, "03/01/2015 12:00 AM", "03/31/2015 11:59 PM");
    EXPECT_EQ(Messages(), QStringList{kNoPersons});
  }
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(IncidentsTest, NoIncidentShowsTheEntrysMessage) {
  for (const TEntryRow& row : IncidentsRows()) {
    if (row.Dialogs.empty()) continue;
    SCOPED_TRACE(row.Handler.toStdString());
    Prompts.ClearPrompts();
    Statements.clear();
    RunEntry(row.Handler, "01/01/2020 12:00 AM", "01/02/2020 11:59 PM");
    EXPECT_EQ(Messages(), QStringList{row.NoData});
    EXPECT_EQ(Selects().size(), 1);
  }
  Exec("DELETE FROM JBINCIDE WHERE COMPLETED IS NOT NULL");
  Prompts.ClearPrompts();
  RunEntry(QStringLiteral("ApprovedAll1Click"));
  EXPECT_EQ(Messages(), QStringList{"No incidents were found."});
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(IncidentsTest, ACancelledDialogReadsAndLogsNothing) {
  Dialogs.SetAnswer("cancel", "yes");
  for (const char* handler : {"UnapprovedSpecifyDateTime3Click", "ApprovedSpecifyDateTime3Click",
                              "btnIncideSpecDateClick"})
    RunEntry(QString::fromLatin1(handler));
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_TRUE(Selects().isEmpty());
  EXPECT_TRUE(Output.Documents.empty());
  EXPECT_TRUE(LogRows().isEmpty());
}

// A narrative cut short prints what can be read; the report still prints.
TEST_F(IncidentsTest, MalformedRichTextPrintsWhatItCan) {
  Exec(
      "UPDATE JBINC_NAR SET NARRATIVE = '{\\rtf1\\ansi Cut short {\\b in the middle' "
      "WHERE INCIDENTNO = 'I3'");
  RunEntry(QStringLiteral("UnapprovedAll1Click"));
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_TRUE(Output.AllTexts().join('|').contains("Cut short"));
}

TEST(IncidentsStatements, FacilityIsBoundAndTheWindowCondsAreRepeated) {
  using namespace IncidentsStatements;
  const TIncidentFilter byDate{std::nullopt, true};
  const QString start = "'03/05/2015 10:00:00'", end = "'03/07/2015 09:00:59'";
  const TStatement incidents = Incidents(byDate, "O'MAIN ", start, end);
  EXPECT_TRUE(incidents.Sql.endsWith(
      "WHERE I.FACICODE = :FACICODE AND(dbo.JustTheDate(I.INCDATE) + dbo.JustTheTime(I.INCTIME) "
      "BETWEEN '03/05/2015 10:00:00' AND '03/07/2015 09:00:59') ORDER BY "
      "I.INCDATE,I.INCIDENTNO,I.INMATELNAME,I.INMATEFNAME,I.INMATEMNAME"))
      << incidents.Sql.toStdString();
  EXPECT_FALSE(incidents.Sql.contains("O'MAIN"));
  EXPECT_EQ(incidents.Param("FACICODE").toString(), "O'MAIN");
  EXPECT_FALSE(incidents.Param("COMPLETED").isValid());
  const TIncidentFilter approved{true, false};
  EXPECT_TRUE(Incidents(approved, "MAIN", {}, {})
                  .Sql.endsWith("WHERE I.FACICODE = :FACICODE AND I.COMPLETED = :COMPLETED "
                                "ORDER BY I.INCIDENTNO,I.INMATELNAME,I.INMATEFNAME"));
  // Charges are read through the incident, not through its persons.
  const TStatement charges = Charges(approved, "MAIN");
  EXPECT_FALSE(charges.Sql.contains("JBINCPER"));
  EXPECT_TRUE(
      charges.Sql.contains("I.INCIDENTNO = C.INCIDENTNO AND I.FACICODE = :FACICODE AND "
                           "I.COMPLETED = :COMPLETED)"));
  EXPECT_TRUE(Persons(byDate, "MAIN", start, end)
                  .Sql.endsWith("ORDER BY P.INCIDENTNO,P.LNAME,"
                                "P.FNAME,P.MNAME"));
  EXPECT_TRUE(Narratives(byDate, "MAIN", start, end).Sql.contains(end));
}

TEST(IncidentsTexts, TypesAndMissingTexts) {
  using namespace IncidentsTexts;
  const std::pair<const char*, const char*> types[] = {
      {"I", "INITIAL"}, {"S", "SUPPLEMENT"}, {"X", "UNKNOWN"}, {"", "UNKNOWN"}, {"i", "UNKNOWN"}};
  for (const auto& [code, text] : types) EXPECT_EQ(NarrativeType(code), text) << code;
  const struct {
    QVariant Stored;
    QString Printed;
  } texts[] = {
      {QVariant(), "none"},
      {QString("plain"), "plain\n\n"},
      {QString("{\\rtf1 a}"), "{\\rtf1 a\\par\\par }"},
      {QString("{\\rtf1 {\\b a"), "{\\rtf1 {\\b a\\par\\par "},
  };
  for (const auto& t : texts) EXPECT_EQ(RichTextOrMissing(t.Stored, "none"), t.Printed);
  EXPECT_NE(PersonKey("HOLLOWAY", "MARCUS", "J", "E1"), PersonKey("HOLLOWAY", "DWAYNE", "", "E2"));
}

}  // namespace
