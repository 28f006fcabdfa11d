#pragma once

#include "fixtures/ReportRunFixture.h"
#include "reports/framework/dialogs/ScriptedOptionDialogs.h"
#include "reports/operations/PropertyEntries.h"
#include "reports/operations/PropertyRuns.h"

// The catalogue with the property family registered, on the report
// fixture's database:
//
//   active   B1 ADAMS, AMY   MAIN   booked 03/05/2015 10:00  P1 (2 items), P2 (1 item), P5 (none)
//            B2 BAKER, BEN   ANNEX  booked 03/05/2015 11:00  P3 (1 item)
//            B4 NOPROP, NED  MAIN   booked 03/05/2015 11:30  no property, no reports
//   released H1 HILL, HAL    MAIN   booked 03/05/2015 09:00  P4 (1 item, no description)
//   storage  location 1 PR1 "MAIN ROOM": BIN 001 (B1's P1), BIN 002 (B1's P2), BIN 003 empty
//            location 2 PR2 "O'BRIEN ROOM": BIN 001 (B2's P3)
//   disciplinary  B1: D1 and D2 in event E1, D3 in event E2 (memos NULL); H1: D9 in E9
class PropertyFixture : public ReportRunFixture {
 public:
  void SetUp() override {
    ReportRunFixture::SetUp();
    RegisterProperty(Catalogue);
    Booking("JAILBOOK", "B1", "E1", "ADAMS", "AMY", "MAIN  ", "Main Jail", "10:00:00");
    Booking("JAILBOOK", "B2", "E2", "BAKER", "BEN", "ANNEX ", "Annex", "11:00:00");
    Booking("JAILBOOK", "B4", "E4", "NOPROP", "NED", "MAIN  ", "Main Jail", "11:30:00");
    Booking("JBHISTO", "H1", "E3", "HILL", "HAL", "MAIN  ", "Main Jail", "09:00:00", 1);
    Exec(
        "INSERT INTO CfgChoices (GroupID, ChoiceID, LongDescr) VALUES ('PROP', '5001', "
        "'CLOTHING'), ('PROP', '5004', 'CURRENCY')");
    Exec(
        "INSERT INTO CFGPROPL (LOCKEY, LOCATIONCODE, LOCATION) VALUES (1, 'PR1', 'MAIN ROOM'), "
        "(2, 'PR2', 'O''BRIEN ROOM')");
    Exec(
        "INSERT INTO CFGPROPC (CONTAINERID, LOCKEY, LOCATIONCODE, CONTAINER) VALUES "
        "(1, 1, 'PR1', 'BIN 001'), (2, 1, 'PR1', 'BIN 002'), (3, 1, 'PR1', 'BIN 003'), "
        "(4, 2, 'PR2', 'BIN 001')");
    Record("P1", "B1", "E1", "10:30:00", "MAIN ROOM");
    Record("P2", "B1", "E1", "12:00:00", "MAIN ROOM");
    Record("P5", "B1", "E1", "12:30:00", "MAIN ROOM");
    Record("P3", "B2", "E2", "11:30:00", "O'BRIEN ROOM");
    Record("P4", "H1", "E3", "09:30:00", "MAIN ROOM");
    Item("P1", "01", "B1", "E1", "'SHIRT - BLUE'", 1, "5001");
    Item("P1", "02", "B1", "E1", "'WALLET - BROWN'", 1, "5003");
    Item("P2", "01", "B1", "E1", "'RING - GOLD'", 2, "5001");
    Item("P3", "01", "B2", "E2", "'KEYS'", 4, "5001");
    Item("P4", "01", "H1", "E3", "NULL", 1, "5001", 1);
    Report("D1", "E1", "B1", "'Shouted at staff.'", "'Two witnesses.'", 1, 0);
    Report("D2", "E1", "B1", "'Refused to lock down.'", "'Cell search.'", 0, 1);
    Report("D3", "E2", "B1", "NULL", "NULL", 0, 0);
    Report("D9", "E9", "H1", "'Old report.'", "NULL", 0, 0, "HILL, HAL");
    Statements.clear();
    FOptionScope.emplace(Options);
  }

  void TearDown() override {
    FOptionScope.reset();
    ReportRunFixture::TearDown();
  }

  void Booking(const char* table, const char* bookNo, const char* ecsoid, const char* last,
               const char* first, const char* facility, const char* description, const char* time,
               int released = 0) {
    Exec(
        QStringLiteral("INSERT INTO %1 (BOOKNO, ECSOID, LNAME, FNAME, MNAME, TITLE, FACICODE, "
                       "FACILITY, NAMERELEAS, BOOKDATE, BOOKTIME) VALUES (?1, ?2, ?3, ?4, 'Q', '', "
                       "?5, ?6, ?7, '2015-03-05 00:00:00', ?8)")
            .arg(QString::fromLatin1(table)),
        {bookNo, ecsoid, last, first, facility, description, released,
         QStringLiteral("1899-12-30 ") + QString::fromLatin1(time)});
  }

  void Record(const char* propertyNo, const char* bookNo, const char* ecsoid, const char* time,
              const char* location) {
    Exec(
        "INSERT INTO JBIPROP (PROPERTYNO, BOOKNO, ECSOID, RECDATE, RECTIME, RECOFFNO, RECOFFNAME, "
        "PROPRELEASE, LOCATION, LOCATIONCODE) VALUES (?1, ?2, ?3, '2015-03-05 00:00:00', ?4, "
        "'100', 'SMITH, JANE', 0, ?5, 'PR1')",
        {propertyNo, bookNo, ecsoid, QStringLiteral("1899-12-30 ") + QString::fromLatin1(time),
         location});
  }

  // Item n of a record; its container is the record's in the fixture.
  void Item(const char* propertyNo, const char* itemNo, const char* bookNo, const char* ecsoid,
            const char* description, int qty, const char* type, int released = 0) {
    const QString record = QString::fromLatin1(propertyNo);
    const int container = record == "P1" ? 1 : record == "P2" ? 2 : record == "P3" ? 4 : 1;
    Exec(
        QStringLiteral("INSERT INTO JBPITEMS (PROPERTYNO, PROPITEMNO, BOOKNO, ECSOID, DESCRIPTION, "
                       "QTY, GROUPID, LOCATION, CASH, RELEASE, CONTAINERID) VALUES (?1, ?2, ?3, "
                       "?4, %1, ?5, ?6, 'BIN', 0, ?7, ?8)")
            .arg(QString::fromLatin1(description)),
        {propertyNo, itemNo, bookNo, ecsoid, qty, type, released, container});
  }

  void Report(const char* displnNo, const char* eventNo, const char* bookNo, const char* statement,
              const char* facts, int expired, int expiredNo, const char* name = "ADAMS, AMY") {
    Exec(QStringLiteral("INSERT INTO JBDISPLN (DISPLNNO, EVENTNO, BOOKNO, MNINO, INMATE_NAME, "
                        "CELLNO, RULE_NUM, RULE_CHARGE, INMATE_STATEMENT, OTHER_FACTS, "
                        "[24HRS_EXPIRED], [24HRS_EXPIRED_NO]) VALUES (?1, ?2, ?3, 'M1', ?4, 'A*1', "
                        "'R-' || ?1, 'CHARGE OF ' || ?1, %1, %2, ?5, ?6)")
             .arg(QString::fromLatin1(statement), QString::fromLatin1(facts)),
         {displnNo, eventNo, bookNo, name, expired, expiredNo});
  }

  void RunEntry(const QString& handler) { Run(Catalogue, handler); }

  void Window(const QString& from, const QString& to) {
    Dialogs.SetAnswer(QStringLiteral("from"), from);
    Dialogs.SetAnswer(QStringLiteral("to"), to);
  }

  // The statements run that name `table`.
  QStringList StatementsOn(const QString& table) const {
    QStringList found;
    for (const QString& sql : Statements)
      if (sql.contains(table, Qt::CaseInsensitive)) found << sql;
    return found;
  }

  TReportCatalogue Catalogue;
  TScriptedOptionDialogs Options;

 private:
  std::optional<TReportOptionDialogsScope> FOptionScope;
};
