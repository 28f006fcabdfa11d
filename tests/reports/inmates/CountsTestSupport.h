#pragma once

#include "core/RegionalFormats.h"
#include "fixtures/ReportRunFixture.h"
#include "reports/inmates/InmateCountsEntries.h"

#include <QRegularExpression>

#include <utility>
#include <vector>

// The workstation's short date day first for as long as it lives, then the
// formats that were in force again.
class TDayFirstDates {
 public:
  TDayFirstDates() : FSaved(RegionalFormats()) {
    TRegionalFormats formats = FSaved;
    formats.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    SetRegionalFormats(formats);
  }
  ~TDayFirstDates() { SetRegionalFormats(FSaved); }
  TDayFirstDates(const TDayFirstDates&) = delete;
  TDayFirstDates& operator=(const TDayFirstDates&) = delete;

 private:
  TRegionalFormats FSaved;
};

// One entry run with month-first answers and again with the same moments
// typed day first.
struct TDayFirstCase {
  const char* Handler;
  std::vector<std::pair<const char*, const char*>> MonthFirst, DayFirst;
  // Each printed text as the month-first run shows it, and as the day-first
  // run must show it.
  std::vector<std::pair<QString, QString>> Printed;
};

// The catalogue with the head count and inmate count entries, on the report
// run fixture's small database.
class CountsFixture : public ReportRunFixture {
 protected:
  void SetUp() override {
    ReportRunFixture::SetUp();
    RegisterInmateCounts(Catalogue);
  }

  void RunEntry(const QString& handler) { Run(Catalogue, handler); }

  // The texts printed right after each occurrence of `caption` (the value
  // beside a caption), over the texts given.
  static QStringList After(const QStringList& texts, const QString& caption) {
    QStringList values;
    for (qsizetype i = 0; i + 1 < texts.size(); ++i)
      if (texts[i] == caption) values << texts[i + 1];
    return values;
  }

  // A booking row of JAILBOOK or JBHISTO; dates as 'yyyy-mm-dd', times as
  // 'hh:nn:ss', stored the way the suite stores them.
  void AddBooking(const QString& table, const QString& bookNo, const QString& sex,
                  const QString& date, const QString& time,
                  const QString& facility = QStringLiteral("MAIN  "),
                  const QString& lastName = QStringLiteral("DOE")) {
    Exec(QStringLiteral(
             "INSERT INTO %1 (BOOKNO, ECSOID, LNAME, FNAME, SEX, FACICODE, FACILITY, "
             "BOOKDATE, BOOKTIME) VALUES (?1, ?2, ?3, 'PAT', ?4, ?5, 'Main Jail', ?6, ?7)")
             .arg(table),
         {bookNo, QStringLiteral("MNI-") + lastName, lastName, sex.isNull() ? QVariant() : sex,
          facility, date + QStringLiteral(" 00:00:00"), QStringLiteral("1899-12-30 ") + time});
  }

  // What a run showed: its page texts (the time of printing left out), the
  // statements that read its rows with their parameters, and its log row.
  struct TRunRecord {
    QStringList Texts;
    QStringList Selects;
    QStringList Params;
    QString Log;
  };

  TRunRecord Record(const QString& handler,
                    const std::vector<std::pair<const char*, const char*>>& answers) {
    Dialogs.ClearAnswers();
    for (const auto& [name, value] : answers) Dialogs.SetAnswer(name, value);
    Output.Documents.clear();
    Statements.clear();
    StatementParams.clear();
    RunEntry(handler);
    TRunRecord record;
    record.Texts = Output.AllTexts();
    for (qsizetype i = 0; i + 1 < record.Texts.size(); ++i)
      if (record.Texts[i] == QStringLiteral("Printed On:")) record.Texts[i + 1].clear();
    record.Selects = Selects();
    for (qsizetype i = 0; i < Statements.size(); ++i)
      if (record.Selects.contains(Statements[i]))
        for (const TDbParam& p : StatementParams[size_t(i)])
          record.Params << p.Name.toUpper() + QLatin1Char('=') + p.Value.toString();
    record.Log = LogRows().value(LogRows().size() - 1);
    return record;
  }

  // The day-first run reads the same rows with the same statements and
  // prints the same pages, its short dates day first.
  void ExpectSameRunDayFirst(const TDayFirstCase& c) {
    SCOPED_TRACE(c.Handler);
    const TRunRecord monthFirst = Record(QString::fromLatin1(c.Handler), c.MonthFirst);
    TRunRecord dayFirst;
    {
      const TDayFirstDates formats;
      dayFirst = Record(QString::fromLatin1(c.Handler), c.DayFirst);
    }
    ASSERT_FALSE(monthFirst.Texts.isEmpty());
    QStringList expected = monthFirst.Texts;
    for (const auto& [before, after] : c.Printed) {
      EXPECT_TRUE(expected.contains(before)) << before.toStdString();
      expected.replaceInStrings(
          QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(before) + '$'), after);
    }
    EXPECT_EQ(dayFirst.Texts, expected);
    EXPECT_EQ(dayFirst.Selects, monthFirst.Selects);
    EXPECT_EQ(dayFirst.Params, monthFirst.Params);
    EXPECT_EQ(dayFirst.Log, monthFirst.Log);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
  }

  TReportCatalogue Catalogue;
};
