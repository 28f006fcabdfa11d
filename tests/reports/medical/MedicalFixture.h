#pragma once

#include "fixtures/ReportRunFixture.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/medical/DispenseLogEntries.h"
#include "reports/medical/MedicalReportsEntries.h"

#include <QStringList>

// The catalogue with the medical reports and the dispense log registered,
// on the report fixture's database, with the records of 03/05/2015:
//
//   B1  ADAMS, ANN Q     MAIN   active (flag 0)   cell A-101
//       visit 1 08:15  two prescriptions: RX1 (items RX1-1 $3.00, RX1-2
//                      $4.50, total $7.50; doses at 09:59:00 and 10:00:30)
//                      and RX2 (item RX2-1 $12.00, total $12.00)
//       service SV1 at 09:00 (no comments), lab test LB1 at 11:00, a pending
//       follow-up FU1 at 13:00 and a completed one FU2 at 14:00
//   B2  BAKER, BOB       MAIN   active (flag NULL, no middle name)
//       visit 1 at 10:00:45, a dose at 10:00:45
//   B3  CROSS, CY        ANNEX  active, visit 1 at 09:30, a dose
//   B4  EXPUNGE, EXPUNGE MAIN   active, and B5 SMITH, JOHN EXPUNGE
//   H1  DAVIS, DAN       MAIN   released (flag 1), visit 1 at 12:00, a
//                      completed follow-up at 15:00, a dose at 12:30
//   H2  EVANS, EVE       MAIN   in history with flag NULL, visit 1 at 16:00,
//                      a dose at 16:30
class MedicalFixture : public ReportRunFixture {
 public:
  void SetUp() override {
    ReportRunFixture::SetUp();
    RegisterMedicalReports(Catalogue);
    RegisterDispenseLog(Catalogue);
    AddBooking("JAILBOOK", "B1", "ADAMS", "ANN", QStringLiteral("Q"), "MAIN  ", 0);
    AddBooking("JAILBOOK", "B2", "BAKER", "BOB", QVariant(), "MAIN  ", QVariant());
    AddBooking("JAILBOOK", "B3", "CROSS", "CY", QStringLiteral("C"), "ANNEX ", 0);
    AddBooking("JAILBOOK", "B4", "EXPUNGE", "EXPUNGE", QVariant(), "MAIN  ", 0);
    AddBooking("JAILBOOK", "B5", "SMITH", "JOHN", QStringLiteral("EXPUNGE"), "MAIN  ", 0);
    AddBooking("JBHISTO", "H1", "DAVIS", "DAN", QStringLiteral("D"), "MAIN  ", 1);
    AddBooking("JBHISTO", "H2", "EVANS", "EVE", QStringLiteral("E"), "MAIN  ", QVariant());

    AddVisit("B1", "08:15:00");
    AddPrescription("B1", "RX1", "08:20:00", 7.5, {{"RX1-1", 3.0}, {"RX1-2", 4.5}});
    AddPrescription("B1", "RX2", "08:25:00", 12.0, {{"RX2-1", 12.0}});
    AddDose("B1", "RX1", "RX1-1", "1", "09:59:00");
    AddDose("B1", "RX1", "RX1-1", "2", "10:00:30");
    Exec(
        "INSERT INTO JBMEDSVC (BOOKNO, [MEDVISIT NO], MEDSVCNO, [SVC DATE], [SVC TIME], SVCCODE, "
        "[TYPE SVC], [SVC LOC], [SVC COST], [SVC CMTS]) VALUES ('B1', '1', 'SV1', "
        "'2015-03-05 00:00:00', '1899-12-30 09:00:00', 'XRAY', 'X-RAY', 'INFIRMARY', 68, NULL)");
    Exec(
        "INSERT INTO JBMEDLAB (BOOKNO, [MEDVISIT NO], LABTESTNO, [LABTEST DATE], [LABTEST TIME], "
        "LABCODE, [TYPE LABTEST], LABCMTS) VALUES ('B1', '1', 'LB1', '2015-03-05 00:00:00', "
        "'1899-12-30 11:00:00', 'CBC', 'BLOOD COUNT', 'Normal.')");
    AddAppointment("B1", "FU1", "13:00:00", QVariant());
    AddAppointment("B1", "FU2", "14:00:00", 1);

    AddVisit("B2", "10:00:45");
    AddPrescription("B2", "RX3", "10:00:45", 2.0, {{"RX3-1", 2.0}});
    AddDose("B2", "RX3", "RX3-1", "1", "10:00:45");
    AddVisit("B3", "09:30:00");
    AddPrescription("B3", "RX4", "09:30:00", 1.0, {{"RX4-1", 1.0}});
    AddDose("B3", "RX4", "RX4-1", "1", "09:40:00");
    AddVisit("H1", "12:00:00");
    AddPrescription("H1", "RX5", "12:00:00", 5.0, {{"RX5-1", 5.0}});
    AddDose("H1", "RX5", "RX5-1", "1", "12:30:00");
    AddAppointment("H1", "FU3", "15:00:00", 1);
    AddVisit("H2", "16:00:00");
    AddPrescription("H2", "RX6", "16:00:00", 6.0, {{"RX6-1", 6.0}});
    AddDose("H2", "RX6", "RX6-1", "1", "16:30:00");
    Statements.clear();
    StatementParams.clear();
  }

  void RunEntry(const QString& handler) { Run(Catalogue, handler); }

  // The range the date/time dialog gives, "03/05/2015 08:00 AM" and so on.
  void Range(const QString& from, const QString& to) {
    Dialogs.SetAnswer(QStringLiteral("from"), from);
    Dialogs.SetAnswer(QStringLiteral("to"), to);
  }
  // The whole day of the records.
  void WholeDay() {
    Range(QStringLiteral("03/05/2015 12:00 AM"), QStringLiteral("03/05/2015 11:59 PM"));
  }
  void PickInmate(const QString& bookNo) { Dialogs.SetAnswer(QStringLiteral("inmate"), bookNo); }

  void AddBooking(const QString& table, const QString& bookNo, const QString& last,
                  const QString& first, const QVariant& middle, const QString& facility,
                  const QVariant& released) {
    Exec(QStringLiteral("INSERT INTO %1 (BOOKNO, ECSOID, LNAME, FNAME, MNAME, TITLE, FACICODE, "
                        "FACILITY, NAMERELEAS, CELLNO) VALUES (?1, ?2, ?3, ?4, ?5, '', ?6, ?7, "
                        "?8, 'A-101')")
             .arg(table),
         {bookNo, QStringLiteral("M") + bookNo, last, first, middle, facility,
          facility.trimmed() == "MAIN" ? "Main Jail" : "Annex", released});
  }

  static QString Day() { return QStringLiteral("2015-03-05 00:00:00"); }
  static QString At(const char* time) {
    return QStringLiteral("1899-12-30 ") + QLatin1String(time);
  }

  void AddVisit(const char* bookNo, const char* time) {
    Exec(
        "INSERT INTO JBMEDVIS (BOOKNO, ECSOID, [MEDVISIT NO], [MEDVISIT DATE], [MEDVISIT TIME], "
        "[VISIT REASON]) VALUES (?1, 'M' || ?1, '1', ?2, ?3, 'HEADACHE')",
        {QLatin1String(bookNo), Day(), At(time)});
  }

  void AddPrescription(const char* bookNo, const char* prescription, const char* time, double total,
                       const std::vector<std::pair<const char*, double>>& items) {
    Exec(
        "INSERT INTO JBMEDS (BOOKNO, [MEDVISIT NO], PRESCRPTNO, PRESCRIPDATE, PRESCRIPTIME, "
        "[PRESCRIBED BY], PRESCRIPTOTAL) VALUES (?1, '1', ?2, ?3, ?4, 'DR. PATEL', ?5)",
        {QLatin1String(bookNo), QLatin1String(prescription), Day(), At(time), total});
    for (const auto& [item, cost] : items)
      Exec(
          "INSERT INTO JBPMITEM (BOOKNO, PRESCRPTNO, [MEDVISIT NO], PRESITEM_NO, "
          "MEDICATION_NAME, DATEFILLED, REFILLS, FILLEDBY, COST) VALUES (?1, ?2, '1', ?3, "
          "'MED ' || ?3, ?4, 0, 'PHARMACY', ?5)",
          {QLatin1String(bookNo), QLatin1String(prescription), QLatin1String(item), Day(), cost});
  }

  void AddDose(const char* bookNo, const char* prescription, const char* item, const char* no,
               const char* time) {
    Exec(
        "INSERT INTO JBMDLOG (BOOKNO, PRESCRPTNO, [MEDVISIT NO], PRESITEM_NO, DISPENSENO, "
        "DATEDISP, TIMEDISP, QTYDISP, DISP_BY, DISPCMTS) VALUES (?1, ?2, '1', ?3, ?4, ?5, ?6, 1, "
        "'NURSE HAYES', NULL)",
        {QLatin1String(bookNo), QLatin1String(prescription), QLatin1String(item), QLatin1String(no),
         Day(), At(time)});
  }

  void AddAppointment(const char* bookNo, const char* followUp, const char* time,
                      const QVariant& completed) {
    Exec(
        "INSERT INTO JBMEDAPT (BOOKNO, [MEDVISIT NO], FOLLOWUPNO, [FOLLOWUP APPT DATE], "
        "[FOLLOWUP APPT TIME], [FOLLOWUP APPT LOC], [FOLLOWUP APPT CMTS], COMPLETED) VALUES "
        "(?1, '1', ?2, ?3, ?4, 'INFIRMARY', NULL, ?5)",
        {QLatin1String(bookNo), QLatin1String(followUp), Day(), At(time), completed});
  }

  // The statements that read a report's rows, without the picker's list.
  QStringList ReportSelects() const {
    QStringList selects;
    for (const QString& sql : Selects())
      if (!sql.startsWith(QLatin1String("SELECT BOOKNO, LNAME, FNAME, MNAME FROM"))) selects << sql;
    return selects;
  }

  // The run state cleared for the next case of a table: no pages, messages,
  // statements, answers or log rows left from the last one.
  void NextCase() {
    Output.Documents.clear();
    Prompts.ClearPrompts();
    Dialogs.ClearAnswers();
    Statements.clear();
    StatementParams.clear();
    Exec("DELETE FROM JailTransLog");
  }

  // The texts of every page that follow each occurrence of `caption`.
  QStringList After(const QString& caption) const {
    QStringList values;
    const QStringList texts = Output.AllTexts();
    for (int i = 0; i + 1 < texts.size(); ++i)
      if (texts.at(i) == caption) values << texts.at(i + 1);
    return values;
  }

  TReportCatalogue Catalogue;
};
