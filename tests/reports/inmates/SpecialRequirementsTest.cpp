#include "fixtures/ReportRunFixture.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/inmates/SpecialRequirementsEntries.h"

#include <QDate>

namespace {

const QString kList = QStringLiteral("Include on report");
const QString kStatus = QStringLiteral("Status");

// Facility MAIN, today's point of view. ADAMS (cell K1 of dorm A) has
// Bottom Bunk, Wheelchair Access and Hearing Impaired without dates, and
// the meal Kosher Meal; BAKER (no cell) had Bottom Bunk until yesterday;
// CARTER gets Wheelchair Access from tomorrow; DAVIS is checked out with
// Bottom Bunk; EVANS at the annex has Bottom Bunk. Dorm code A is used by
// both facilities.
class SpecialRequirementsTest : public ReportRunFixture {
 protected:
  void SetUp() override {
    ReportRunFixture::SetUp();
    RegisterSpecialRequirements(Catalogue);
    Requirement("R1", "Bottom Bunk", 0);
    Requirement("R2", "Wheelchair Access", 0);
    Requirement("R3", "Kosher Meal", 1);
    Requirement("R4", "Hearing Impaired", 0);
    Insert("CFGDORMS", {{"FACILITYID", "MAIN"}, {"DormCode", "A"}, {"DormDesc", "Alpha"}});
    Insert("CFGDORMS", {{"FACILITYID", "ANNEX"}, {"DormCode", "A"}, {"DormDesc", "Annex Alpha"}});
    Insert("CFGCELL",
           {{"CellKey", "K1"}, {"FACILITYID", "MAIN"}, {"DORMCODE", "A"}, {"CellNo", "101"}});
    Booking("J1", "ADAMS", 0, "K1");
    Booking("J2", "BAKER", 0, QVariant());
    Booking("J3", "CARTER", 0, "K1");
    Booking("J4", "DAVIS", 1, "K1");
    Booking("J5", "EVANS", 0, QVariant(), "ANNEX ");
    const QDate today = QDate::currentDate();
    for (const char* r : {"R1", "R2", "R3", "R4"}) Assign("J1", r);
    Assign("J2", "R1", today.addDays(-30), today.addDays(-1));
    Assign("J3", "R2", today.addDays(1));
    Assign("J4", "R1");
    Assign("J5", "R1");
  }

  void Requirement(const QString& key, const QString& description, int meal) {
    Insert("CfgSpecialRequirements",
           {{"UniqueKey", key}, {"Description", description}, {"MealService", meal}});
  }

  void Booking(const QString& bookNo, const QString& last, int out, const QVariant& cellKey,
               const QString& facility = "MAIN  ") {
    Insert("JAILBOOK", {{"BOOKNO", bookNo},
                        {"UNIQUEKEY", QStringLiteral("U") + bookNo},
                        {"LNAME", last},
                        {"FNAME", "AL"},
                        {"FACICODE", facility},
                        {"FACILITY", "Main Jail"},
                        {"CELLKEY", cellKey},
                        {"CELLNO", cellKey.isNull() ? QVariant() : QVariant("MAIN*A*101")},
                        {"NAMERELEAS", out},
                        {"SEX", "M"},
                        {"RACE", "W"}});
  }

  void Assign(const QString& bookNo, const QString& key, const QDate& start = {},
              const QDate& end = {}) {
    const auto day = [](const QDate& d) {
      return d.isValid() ? QVariant(d.toString("yyyy-MM-dd 00:00:00")) : QVariant();
    };
    Insert("JBSpecialRequirements", {{"FK_JBUniqueKey", QStringLiteral("U") + bookNo},
                                     {"FK_SRUniqueKey", key},
                                     {"StartDate", day(start)},
                                     {"EndDate", day(end)}});
  }

  void RunEntry(const QString& handler) {
    Output.Documents.clear();
    Prompts.ClearPrompts();
    Statements.clear();
    StatementParams.clear();
    Run(Catalogue, handler);
  }

  QStringList TextsAfter(const QString& caption) const {
    QStringList after;
    const QStringList texts = Output.AllTexts();
    for (int i = 0; i + 1 < texts.size(); ++i)
      if (texts.at(i) == caption) after << texts.at(i + 1);
    return after;
  }

  // The statement that read the report's rows.
  QString RowsStatement() const {
    for (const QString& sql : Statements)
      if (sql.contains("JBSpecialRequirements")) return sql;
    return {};
  }

  TReportCatalogue Catalogue;
};

TEST_F(SpecialRequirementsTest, ListsAndCountsTheChosenRequirementsOfTheStatus) {
  struct Case {
    const char* Handler;
    const char* Ticked;  // null: the list not answered (nothing ticked)
    const char* Status;  // null: the preselected "Active Requirements Only"
    const char* Where;
    QStringList Names;  // "Name:  " values (by requirement) or group names (by inmate)
    QString Total;
    QString InReport;
  } cases[] = {
      // Nothing ticked: every requirement not served as a meal, the status
      // still applied; three rows of one inmate.
      {"ByRequirement1Click",
       nullptr,
       nullptr,
       "WHERE C.MealService = 0 AND Jb.FACICODE = :Facicode AND NAMERELEAS = 0 AND "
       "dbo.JustTheDate(GETDATE ()) BETWEEN",
       {"ADAMS, AL", "ADAMS, AL", "ADAMS, AL"},
       "3",
       "1"},
      {"ByRequirement1Click",
       "bottom bunk",
       "All Requirements",
       "WHERE (FK_SRUniqueKey in (:x0))  AND Jb.FACICODE = :Facicode AND NAMERELEAS = 0  ORDER BY "
       "C.Description, FullName, JB.BOOKNO",
       {"ADAMS, AL", "BAKER, AL"},
       "2",
       "2"},
      // Expired includes what has not started yet; the checked-out DAVIS
      // is neither listed nor counted.
      {"ByInmate1Click",
       "Bottom Bunk, Wheelchair Access",
       "Expired Requirements Only",
       "WHERE (FK_SRUniqueKey in (:x0, :x1))  AND Jb.FACICODE = :Facicode AND NAMERELEAS = 0 AND "
       "NOT(",
       {"BAKER, AL", "CARTER, AL"},
       "2",
       "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Handler) + " " + (c.Ticked ? c.Ticked : "-"));
    Dialogs.ClearAnswers();
    if (c.Ticked) Dialogs.SetAnswer(kList, c.Ticked);
    if (c.Status) Dialogs.SetAnswer(kStatus, c.Status);
    RunEntry(c.Handler);
    const QString sql = RowsStatement();
    ASSERT_FALSE(sql.isEmpty()) << Messages().join('|').toStdString();
    EXPECT_TRUE(sql.startsWith("USE JAIL  SELECT Sr.FK_JBUniquekey,")) << (sql).toStdString();
    EXPECT_TRUE(sql.contains(QString::fromLatin1(c.Where))) << (sql).toStdString();
    const QStringList names = TextsAfter("Name:  ");
    EXPECT_EQ(names, c.Names);
    EXPECT_EQ(TextsAfter("Total Requirements:"), QStringList{c.Total});
    EXPECT_EQ(TextsAfter("Inmates in Report:   "), QStringList({c.InReport, c.InReport}));
    EXPECT_EQ(TextsAfter("Inmates in Facility:"), QStringList({"3", "3"}));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
  }
  EXPECT_TRUE(LogRows().isEmpty());
}

TEST_F(SpecialRequirementsTest, ChosenKeysAreBoundInListOrder) {
  Dialogs.SetAnswer(kList, "Wheelchair Access,Bottom Bunk");
  Dialogs.SetAnswer(kStatus, "All Requirements");
  RunEntry("ByRequirement1Click");
  bool found = false;
  for (size_t i = 0; i < StatementParams.size(); ++i) {
    if (!Statements[int(i)].contains("FK_SRUniqueKey in (:x0, :x1)")) continue;
    found = true;
    QStringList bound;
    for (const TDbParam& p : StatementParams[i]) bound << p.Name + "=" + p.Value.toString();
    // The list shows the requirements by description: Bottom Bunk first.
    EXPECT_TRUE(bound.contains("x0=R1")) << bound.join(',').toStdString();
    EXPECT_TRUE(bound.contains("x1=R2")) << bound.join(',').toStdString();
  }
  EXPECT_TRUE(found);
}

TEST_F(SpecialRequirementsTest, ByDormListsEveryBookingUnderItsOwnFacilitysDorm) {
  Dialogs.SetAnswer(kList, "Bottom Bunk, Wheelchair Access");
  Dialogs.SetAnswer(kStatus, "All Requirements");
  RunEntry("mniByDormClick");
  const QString sql = RowsStatement();
  EXPECT_TRUE(sql.contains("on c.DormCode = d.DormCode and c.FacilityID = d.FacilityID"))
      << (sql).toStdString();
  EXPECT_TRUE(sql.contains(" and cfg.UniqueKey in ('R1','R2')")) << (sql).toStdString();
  const QStringList texts = Output.AllTexts();
  EXPECT_EQ(texts.count("Alpha"), 1);
  EXPECT_FALSE(texts.contains("Annex Alpha"));
  EXPECT_TRUE(texts.contains("<Dorm not assigned.>"));
  // No release filter: the checked-out DAVIS is listed too.
  EXPECT_EQ(TextsAfter("Booking No:  "), QStringList({"J2", "J1", "J3", "J4"}));
  EXPECT_TRUE(texts.contains("For Selected Requirements, By Dorm"));
}

TEST_F(SpecialRequirementsTest, RefusalsAndEmptyResults) {
  struct Case {
    const char* Handler;
    const char* Ticked;
    const char* Status;
    const char* Cancel;
    QStringList Messages;
  } cases[] = {
      {"mniByDormClick",
       nullptr,
       nullptr,
       nullptr,
       {"You must select at least one Special Requirement for the report."}},
      {"ByInmate1Click", "Kosher Meal", nullptr, nullptr, {}},  // not offered: a bad answer
      {"ByInmate1Click",
       "Hearing Impaired",
       "Expired Requirements Only",
       nullptr,
       {"There are no inmates that meet the specified criteria."}},
      {"mniByDormClick",
       "Hearing Impaired",
       "Expired Requirements Only",
       nullptr,
       {"There are no inmates that match the report criteria."}},
      {"ByRequirement1Click", nullptr, nullptr, "yes", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Handler);
    Dialogs.ClearAnswers();
    if (c.Ticked) Dialogs.SetAnswer(kList, c.Ticked);
    if (c.Status) Dialogs.SetAnswer(kStatus, c.Status);
    if (c.Cancel) Dialogs.SetAnswer("cancel", c.Cancel);
    RunEntry(c.Handler);
    if (QString::fromLatin1(c.Ticked) == "Kosher Meal") {
      EXPECT_EQ(Dialogs.Refusal(),
                "'Kosher Meal' is not a requirement of the list \"Include on report\".");
    } else {
      EXPECT_EQ(Messages(), c.Messages);
    }
    EXPECT_TRUE(Output.Documents.empty());
  }
}

}  // namespace
