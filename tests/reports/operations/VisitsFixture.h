#pragma once

#include "fixtures/ReportRunFixture.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/operations/VisitorListsEntries.h"
#include "reports/operations/VisitorLogsEntries.h"

#include <QStringList>

// The catalogue with the visitor lists and visit logs registered, on the
// report fixture's database, with the visits of facility MAIN:
//
//   active   B1 GARCIA, GARY   dorm A  cell A*1*B   lists V1 (warrant), V2 (no MNI row)
//            B2 GARCIA, ANN    dorm A  cell A12     lists V1, V10; V9 listed at the annex
//            B3 ZED, ZOE (E3)  dorm C  cell empty   lists V3
//            B4 NOVIS, NED     dorm B               lists V5, never visited
//            B5 ANNEX, AL      the annex's inmate   lists V6 at the annex
//   released H1, H2 ZED, ZOE (E3, booked before B3)  each lists V3
//            H3 REL, RON       dorm A               lists V4
//   bans     V7 VANCE, VERA    banned for B1 (entered 03/01/2015, expires
//                              06/01/2015) and B2
//            V8 VANCE, VERA    banned for B3 (entered 03/10/2015, permanent)
//   visits   on 03/05/2015: B1-V1 08:00 (scheduled 07:45), B1-V2 14:07:30,
//            B2-V1 14:08, H3-V4 10:00, B3-V3 09:00, H1-V3 09:10, H2-V3 09:20
class VisitsFixture : public ReportRunFixture {
 public:
  void SetUp() override {
    ReportRunFixture::SetUp();
    RegisterVisitorLists(Catalogue);
    RegisterVisitorLogs(Catalogue);
    AddBooking("JAILBOOK", "B1", "E1", "GARCIA", "GARY", "A", "A*1*B");
    AddBooking("JAILBOOK", "B2", "E2", "GARCIA", "ANN", "A", "A12");
    AddBooking("JAILBOOK", "B3", "E3", "ZED", "ZOE", "C", "");
    AddBooking("JAILBOOK", "B4", "E4", "NOVIS", "NED", "B", "B*2*A");
    AddBooking("JAILBOOK", "B5", "E5", "ANNEX", "AL", "A", "X*1*A", "ANNEX ");
    AddBooking("JBHISTO", "H1", "E3", "ZED", "ZOE", "C", "C*1*A");
    AddBooking("JBHISTO", "H2", "E3", "ZED", "ZOE", "C", "C*2*A");
    AddBooking("JBHISTO", "H3", "E6", "REL", "RON", "A", "A*3*A");
    AddListEntry("B1", "E1", "V1", "VANCE", "VICTOR");
    AddListEntry("B1", "E1", "V2", "NOMNI", "NORA");
    AddListEntry("B2", "E2", "V1", "VANCE", "VICTOR");
    AddListEntry("B2", "E2", "V10", "ABLE", "ADA");
    AddListEntry("B2", "E2", "V9", "ELSEWHERE", "ELLA", "ANNEX ");
    AddListEntry("B3", "E3", "V3", "THIRD", "TOM");
    AddListEntry("B4", "E4", "V5", "FIFTH", "FAY");
    AddListEntry("B5", "E5", "V6", "SIXTH", "SAM", "ANNEX ");
    AddListEntry("H1", "E3", "V3", "THIRD", "TOM");
    AddListEntry("H2", "E3", "V3", "THIRD", "TOM");
    AddListEntry("H3", "E6", "V4", "FOURTH", "FLO");
    AddBan("B1", "E1", "V7", "2015-03-01", "2015-06-01", false);
    AddBan("B2", "E2", "V7", "2015-03-01", "2015-06-01", false);
    AddBan("B3", "E3", "V8", "2015-03-10", nullptr, true);
    for (const char* person : {"V3", "V4", "V5", "V6", "V7", "V8", "V9", "V10"})
      AddPerson(person, false);
    AddPerson("V1", true);
    AddVisit("K1", "B1", "E1", "V1", "08:00:00");
    Exec(
        "INSERT INTO JBVisitScheduled (JBVSTLogFKey, ScheduledDateTime) VALUES "
        "('K1', '2015-03-05 07:45:00')");
    AddVisit("K2", "B1", "E1", "V2", "14:07:30");
    AddVisit("K3", "B2", "E2", "V1", "14:08:00");
    AddVisit("K4", "H3", "E6", "V4", "10:00:00");
    AddVisit("K5", "B3", "E3", "V3", "09:00:00");
    AddVisit("K6", "H1", "E3", "V3", "09:10:00");
    AddVisit("K7", "H2", "E3", "V3", "09:20:00");
  }

  void RunEntry(const QString& handler) { Run(Catalogue, handler); }

  void Window(const QString& from, const QString& to) {
    Dialogs.SetAnswer(QStringLiteral("from"), from);
    Dialogs.SetAnswer(QStringLiteral("to"), to);
  }
  void Dorms(const QString& from, const QString& to) {
    Dialogs.SetAnswer(QStringLiteral("dorm-from"), from);
    Dialogs.SetAnswer(QStringLiteral("dorm-to"), to);
  }

  void AddBooking(const char* table, const char* bookNo, const char* ecsoid, const char* last,
                  const char* first, const char* pod, const char* cell,
                  const char* facility = "MAIN  ") {
    Exec(QStringLiteral("INSERT INTO %1 (BOOKNO, ECSOID, LNAME, FNAME, MNAME, TITLE, FACICODE, "
                        "FACILITY, POD, CELLNO, ALLOWVISIT, NAMERELEAS) VALUES (?1, ?2, ?3, ?4, "
                        "NULL, '', ?5, ?6, ?7, ?8, 1, ?9)")
             .arg(QLatin1String(table)),
         {bookNo, ecsoid, last, first, facility,
          QString::fromLatin1(facility).trimmed() == "MAIN" ? "Main Jail" : "Annex", pod, cell,
          QLatin1String(table) == QLatin1String("JBHISTO") ? 1 : 0});
  }

  void AddListEntry(const char* bookNo, const char* inmate, const char* visitor, const char* last,
                    const char* first, const char* facility = "MAIN  ") {
    Exec(
        "INSERT INTO JBVISIT (INM_BOOKNO, INM_ECSOID, VECSOID, LNAME, FNAME, MNAME, ALLOWED, "
        "HOUSENU, QUAD, STREET, CITY, STATE, ZIP, STATUS, FACICODE, FACILITY, UNIQUEKEY) VALUES "
        "(?1, ?2, ?3, ?4, ?5, NULL, 1, '12', 'NW', 'ELM ST', 'LAKE CITY', 'FL', '32055', 1, ?6, "
        "'Main Jail', ?1 || ?3)",
        {bookNo, inmate, visitor, last, first, facility});
  }

  void AddBan(const char* bookNo, const char* inmate, const char* visitor, const char* entered,
              const char* expires, bool permanent) {
    Exec(
        "INSERT INTO JBVISIT (INM_BOOKNO, INM_ECSOID, VECSOID, LNAME, FNAME, ALLOWED, STATUS, "
        "[DATE], EXPIRED, PERMANENTBAN, USERNAME, FACICODE, FACILITY, UNIQUEKEY) VALUES (?1, ?2, "
        "?3, 'VANCE', 'VERA', 0, 2, ?4 || ' 00:00:00', ?5, ?6, 'DEMO', 'MAIN  ', 'Main Jail', "
        "?1 || ?3)",
        {bookNo, inmate, visitor, entered,
         expires ? QVariant(QString::fromLatin1(expires) + " 00:00:00") : QVariant(),
         permanent ? 1 : 0});
  }

  void AddPerson(const char* ecsoid, bool warrant) {
    Exec("INSERT INTO MNI (ECSOID, WARACT) VALUES (?1, ?2)", {ecsoid, warrant ? 1 : 0});
  }

  void AddVisit(const char* key, const char* bookNo, const char* inmate, const char* visitor,
                const char* timeIn) {
    Exec(
        "INSERT INTO JBVSTLOG (BOOKNO, ECSOID, ILNAME, IFNAME, VECSOID, VLNAME, VFNAME, [DATE], "
        "TIMEIN, TIMEOUT, COMPLETED, FACICODE, FACILITY, UniqueKey) SELECT ?1, ?2, J.LNAME, "
        "J.FNAME, ?3, V.LNAME, V.FNAME, '2015-03-05 00:00:00', '1899-12-30 ' || ?4, "
        "'1899-12-30 23:00:00', 1, 'MAIN  ', 'Main Jail', ?5 FROM (SELECT LNAME, FNAME FROM "
        "JAILBOOK WHERE BOOKNO = ?1 UNION ALL SELECT LNAME, FNAME FROM JBHISTO WHERE BOOKNO = "
        "?1) J, (SELECT LNAME, FNAME FROM JBVISIT WHERE VECSOID = ?3 LIMIT 1) V",
        {bookNo, inmate, visitor, timeIn, key});
  }

  // Whether each "Warrant" box printed is ticked, in order.
  std::vector<bool> WarrantBoxes() const {
    std::vector<bool> boxes;
    for (const TReportDocument& document : Output.Documents)
      for (const TReportPage& page : document.Pages)
        for (const TDrawCommand& c : page.Commands) {
          const auto* text = std::get_if<TTextCommand>(&c);
          if (!text || text->Text != "Warrant") continue;
          for (const TDrawCommand& d : page.Commands)
            if (const auto* box = std::get_if<TCheckBoxCommand>(&d);
                box && std::abs(box->Box.center().y() - text->Box.center().y()) < 1000 &&
                box->Box.x() < text->Box.x() && text->Box.x() - box->Box.x() < 6000)
              boxes.push_back(box->Checked);
        }
    return boxes;
  }

  // How often `text` was printed.
  int Printed(const QString& text) const { return int(Output.AllTexts().count(text)); }

  TReportCatalogue Catalogue;
};
