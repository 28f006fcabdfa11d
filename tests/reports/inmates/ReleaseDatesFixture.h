#pragma once

#include "fixtures/ReportRunFixture.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/inmates/ReleaseDatesEntries.h"

#include <QDate>

#include <algorithm>
#include <utility>
#include <vector>

// The catalogue with the release lists registered, on the report fixture's
// database (facility MAIN), and builders for the bookings, cases and
// charges they list.
class ReleaseDatesFixture : public ReportRunFixture {
 public:
  void SetUp() override {
    ReportRunFixture::SetUp();
    RegisterReleaseDates(Catalogue);
  }

  void RunEntry(const QString& handler) { Run(Catalogue, handler); }

  static TRow Booking(const QString& bookNo, const QString& last, const QString& first) {
    return {{"BOOKNO", bookNo},
            {"ECSOID", QStringLiteral("M") + bookNo},
            {"LNAME", last},
            {"FNAME", first},
            {"MNAME", QStringLiteral("Q")},
            {"FACICODE", QStringLiteral("MAIN  ")},
            {"FACILITY", QStringLiteral("Main Jail")},
            {"CELLNO", QStringLiteral("A-10")},
            {"CLASSCODEDESC", QStringLiteral("GENERAL")},
            {"BOOKDATE", QStringLiteral("2026-03-01 00:00:00")},
            {"BOOKTIME", QStringLiteral("1899-12-30 08:00:00")},
            {"SEX", QStringLiteral("M")},
            {"RACE", QStringLiteral("W")},
            {"AGE", 30},
            {"ADULT", 1},
            {"JUVENILE", 0},
            {"JURISDICTION", QStringLiteral("CLAY COUNTY")}};
  }

  // A booking of MAIN released on `day` ("2026-03-05") at `time`
  // ("10:00:00").
  void AddReleased(const QString& bookNo, const QString& last, const QString& first,
                   const QString& day, const QString& time, const TRow& extra = {}) {
    Insert("JBHISTO", Merged(Merged(Booking(bookNo, last, first),
                                    {{"NAMERELEAS", 1},
                                     {"RELDATE", day + QStringLiteral(" 00:00:00")},
                                     {"RELTIME", QStringLiteral("1899-12-30 ") + time}}),
                             extra));
  }

  // A booking of MAIN in custody, expected out at `release`
  // ("2026-03-05 14:30:00"); NULL for none.
  void AddActive(const QString& bookNo, const QString& last, const QString& first,
                 const QVariant& release, const TRow& extra = {}) {
    Insert("JAILBOOK", Merged(Merged(Booking(bookNo, last, first),
                                     {{"NAMERELEAS", 0}, {"InmateReleaseTime", release}}),
                              extra));
  }

  void AddCase(const QString& bookNo, const QString& caseNo, const TRow& extra = {}) {
    Insert("JBCASE", Merged({{"BOOKNO", bookNo},
                             {"CASENO", caseNo},
                             {"ACTIVE", 1},
                             {"COURTCASENUM", QStringLiteral("CC-") + caseNo}},
                            extra));
  }

  void AddCharge(const QString& bookNo, const QString& caseNo, const QString& chargeNo,
                 const QString& description, const QVariant& bond) {
    Insert("JBCHARGE", {{"BOOKNO", bookNo},
                        {"CASENO", caseNo},
                        {"CHARGENO", chargeNo},
                        {"FCICCODEV", QStringLiteral("FC") + chargeNo},
                        {"FSDESC", description},
                        {"BONDCHARGEAMOUNT", bond}});
  }

  // The release range dialog: "03/05/2026 08:00 AM" and so on.
  void Range(const QString& from, const QString& to) {
    Dialogs.SetAnswer(QStringLiteral("from"), from);
    Dialogs.SetAnswer(QStringLiteral("to"), to);
  }

  // Every text printed, one string, for substring checks.
  QString Printed() const { return Output.AllTexts().join(QLatin1Char('|')); }

  // The text printed right after the n-th (0-based) `caption`.
  QString After(const QString& caption, int n = 0) const {
    const QStringList texts = Output.AllTexts();
    int at = -1;
    for (int i = 0; i <= n; ++i) {
      at = texts.indexOf(caption, at + 1);
      if (at < 0) return QStringLiteral("<no \"%1\" #%2>").arg(caption).arg(n);
    }
    return at + 1 < texts.size() ? texts.at(at + 1) : QString();
  }

  TReportCatalogue Catalogue;
};
