/*
 * Extends the report run fixture with the chart and generator entries registered in its own
 * catalogue, the case statuses they rank, and helpers that insert bookings, cases and charges. It
 * also reads back chart points and page texts. Tests add rows, run an entry by handler name
 * through RunEntry, then inspect Points, Texts, Messages and LogRows.
 */
#pragma once

#include "fixtures/ReportRunFixture.h"
#include "stats/StatsChartsEntries.h"
#include "stats/StatsGeneratorsEntries.h"

#include <QRegularExpression>

// The chart and statistics entries on the report run fixture's small
// database, with helpers for the rows they count.
class StatsFixture : public ReportRunFixture {
 protected:
  void SetUp() override {
    ReportRunFixture::SetUp();
    RegisterStatsCharts(Catalogue);
    RegisterStatsGenerators(Catalogue);
    // Case statuses with their LEVEL. The tests expect the lower level to be the more serious
    // case, so SF (2) outranks FA (5) and FA outranks MA (10).
    for (const char* sql : {
             "INSERT INTO CFGCASST (CASE_STATUS_CODE, CASE_STATUS_DESC, [LEVEL], UNIQUEKEY) VALUES "
             "('SF', 'SENTENCED FELONY', 2, 'K1'), ('FA', 'FELONY AWAITING TRIAL', 5, 'K2'), "
             "('PSIF', 'PRE-SENTENCE FELONY', 4, 'K3'), ('SM', 'SENTENCED MISDEMEANOR', 7, 'K4'), "
             "('MA', 'MISDEMEANOR AWAITING TRIAL', 10, 'K5'), ('HOLD', 'HOLD', 11, 'K6')",
         })
      Exec(QString::fromUtf8(sql));
  }

  void RunEntry(const QString& handler) { Run(Catalogue, handler); }

  // A booking of JAILBOOK or JBHISTO; `day` as yyyy-mm-dd, `time` hh:mm:ss.
  void AddBooking(const QString& table, const QString& bookNo, const QString& day,
                  const QString& time = QStringLiteral("08:00:00"), const TRow& extra = {}) {
    // BOOKDATE holds the day at midnight and BOOKTIME holds the time on the base day 1899-12-30,
    // so the window tests depend on both columns. JBHISTO rows start released and JAILBOOK rows
    // held, and tests rely on extra's values replacing these defaults.
    TRow row = {{"BOOKNO", bookNo},
                {"ECSOID", "MNI" + bookNo},
                {"LNAME", "DOE"},
                {"FNAME", "PAT"},
                {"FACICODE", "MAIN  "},
                {"FACILITY", "Main Jail"},
                {"NAMERELEAS", table == "JBHISTO" ? 1 : 0},
                {"BOOKDATE", day + " 00:00:00"},
                {"BOOKTIME", "1899-12-30 " + time},
                {"UNIQUEKEY", "B" + bookNo}};
    Insert(table, Merged(row, extra));
  }

  void AddCase(const QString& bookNo, const QString& status, const QString& desc,
               const TRow& extra = {}) {
    // Static across the process. CASENO and UNIQUEKEY carry the same number because a braced
    // list's elements are evaluated in order, key + 1 before ++key.
    static int key = 0;
    Insert("JBCASE", Merged({{"BOOKNO", bookNo},
                             {"CASENO", QStringLiteral("CASE%1").arg(key + 1)},
                             {"STATUS", status},
                             {"STATUSDESC", desc},
                             {"UNIQUEKEY", QStringLiteral("C%1").arg(++key)}},
                            extra));
  }

  void AddCharge(const QString& bookNo, const QString& acl, const QVariant& group,
                 const QString& status = QStringLiteral("PENDING")) {
    // Also static, so CHARGENO and the "H" key share one number per charge; every charge gets
    // CASENO "CASE", and a null group is stored as NULL.
    static int key = 0;
    Insert("JBCHARGE", {{"BOOKNO", bookNo},
                        {"CASENO", "CASE"},
                        {"CHARGENO", QStringLiteral("%1").arg(key + 1)},
                        {"ACL", acl},
                        {"GROUPID", group},
                        {"STATUSDESC", status},
                        {"UNIQUEKEY", QStringLiteral("H%1").arg(++key)}});
  }

  // The points the delivered charts hold, as "series|label|value", in
  // drawn order.
  QStringList Points(int document = 0) const {
    QStringList points;
    // A document that was not delivered gives an empty list, so a run that found nothing compares
    // equal to an empty expectation.
    if (document >= int(Output.Documents.size())) return points;
    for (const auto& row : Output.Documents[document].Data.Rows)
      points << row[0].Text + "|" + row[1].Text + "|" + row[2].Text;
    return points;
  }

  // The page texts with the printing time left out.
  QStringList Texts() const {
    QStringList texts = Output.AllTexts();
    // The printing time differs on every run, so it is replaced by "*" to let tests match the line
    // exactly.
    for (QString& text : texts)
      if (text.startsWith("Printed On: "))
        text.replace(QRegularExpression("^Printed On: .*User Name:"), "Printed On: * User Name:");
    return texts;
  }

  TReportCatalogue Catalogue;
};
