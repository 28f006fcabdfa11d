/*
 * Works out the numbers and texts of the DOC form shared by the printed layout, the text
 * submission line and the CSV. CaseLevelTotal and AverageText reduce one line's 31 day counts.
 * SideLabel, RuleUnder and SectionText decide, by line number or section, what prints around each
 * line. CsvText replays the form row by row with its own grand total.
 */
#include "reports/billing/DocPopulationTexts.h"

#include "core/RegionalFormats.h"

#include <QLocale>

#include <algorithm>

#include <numeric>

namespace DocPopulationTexts {

namespace {

// A cell is quoted only when it holds a comma, quote or newline, with its inner quotes doubled, so
// a"b becomes "a""b".
QString CsvCell(const QString& text) {
  if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
      !text.contains(QLatin1Char('\n')))
    return text;
  QString quoted = text;
  quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvLine(const QStringList& cells) {
  QStringList quoted;
  for (const QString& cell : cells) quoted << CsvCell(cell);
  return quoted.join(QLatin1Char(','));
}

}  // namespace

int CaseLevelTotal(const std::array<int, 31>& days) {
  return std::accumulate(days.begin(), days.end(), 0);
}

QString AverageText(const std::array<int, 31>& days) {
  int counted = 0;
  // Only non-zero days count in the divisor, so days 10, 0 and 11 give 21 / 2 = 10.50. The US
  // English locale fixes the group separator and decimal point whatever the system locale is.
  for (int day : days) counted += day != 0 ? 1 : 0;
  if (counted == 0) return QStringLiteral("0.00");
  return QLocale(QLocale::English, QLocale::UnitedStates)
      .toString(double(CaseLevelTotal(days)) / counted, 'f', 2);
}

// The four sections repeat the same labels at matching line numbers, such as 2, 18, 34 and 43. "
// MI" keeps two leading blanks, which CsvText trims.
QString SideLabel(int prtLineNo) {
  switch (prtLineNo) {
    case 2:
    case 18:
    case 34:
    case 43:
      return QStringLiteral("FEL");
    case 3:
    case 19:
    case 35:
    case 44:
      return QStringLiteral("ONY");
    case 6:
    case 22:
    case 37:
    case 46:
      return QStringLiteral("  MI");
    case 7:
    case 23:
    case 38:
    case 47:
      return QStringLiteral("SDE");
    case 8:
    case 24:
    case 39:
    case 48:
      return QStringLiteral("MEA");
    case 9:
    case 25:
    case 40:
    case 49:
      return QStringLiteral("NOR");
    case 13:
    case 29:
      return QStringLiteral("OTH");
    case 14:
    case 30:
      return QStringLiteral("ER");
    default:
      return {};
  }
}

bool RuleUnder(int prtLineNo) {
  // Any line number outside these ten, 0 included, draws no rule.
  static const int kLines[] = {5, 10, 16, 21, 26, 32, 36, 41, 45, 50};
  return std::find(std::begin(kLines), std::end(kLines), prtLineNo) != std::end(kLines);
}

QString SectionText(bool juvenile, const QString& sex) {
  // Sex is trimmed before the test, so "F " still reads as female and an empty sex reads as male.
  return (juvenile ? QStringLiteral("JUVENILE") : QStringLiteral("ADULT")) + QLatin1Char(' ') +
         (sex.trimmed() == QLatin1String("F") ? QStringLiteral("FEMALE") : QStringLiteral("MALE"));
}

QString SubmissionLine(const QString& facilityId, const QString& countyId, const QDate& endDate,
                       const std::vector<TDocSummaryRow>& rows) {
  // Fields are joined by single spaces, not fixed widths. The date goes day, year, month, so 31
  // December 2015 gives "31 2015 12".
  QStringList fields{QStringLiteral("1"),
                     facilityId.trimmed(),
                     countyId.trimmed(),
                     endDate.toString(QStringLiteral("dd")),
                     endDate.toString(QStringLiteral("yyyy")),
                     endDate.toString(QStringLiteral("MM"))};
  for (const TDocSummaryRow& row : rows) fields << QString::number(CaseLevelTotal(row.Days));
  return fields.join(QLatin1Char(' ')) + QStringLiteral("\r\n");
}

QString CsvDefaultName(const QDate& startDate) {
  return QStringLiteral("DOC Summary ") + LongMonthName(startDate.month()) +
         startDate.toString(QStringLiteral("yyyy")) + QStringLiteral(".csv");
}

QString CsvText(const std::vector<TDocSummaryRow>& rows) {
  QStringList lines;
  QStringList titles{QString(), QStringLiteral("NO"), QStringLiteral("CASE LEVELS")};
  for (int d = 1; d <= 31; ++d) titles << QString::number(d);
  titles << QStringLiteral("TOTAL") << QStringLiteral("AVE");
  lines << CsvLine(titles);
  // `section` starts empty, so the first row always prints its heading. After that, a heading
  // prints only when juvenile or sex changes between consecutive rows.
  QString section;
  // Each day's column total adds up the int counts in long long.
  std::array<long long, 31> grand{};
  for (const TDocSummaryRow& row : rows) {
    const QString heading = SectionText(row.Juvenile, row.Sex);
    if (heading != section) {
      lines << CsvLine({heading});
      section = heading;
    }
    QStringList cells{SideLabel(row.PrtLineNo).trimmed(), QString::number(row.PrtLineNo),
                      row.StatusDesc};
    for (int d = 0; d < 31; ++d) {
      cells << QString::number(row.Days[d]);
      grand[d] += row.Days[d];
    }
    cells << QString::number(CaseLevelTotal(row.Days)) << AverageText(row.Days);
    lines << CsvLine(cells);
  }
  // The grand total line has no AVE cell, while each form line has one.
  QStringList total{QString(), QString(), QStringLiteral("Grand Total")};
  long long all = 0;
  for (long long day : grand) {
    total << QString::number(day);
    all += day;
  }
  total << QString::number(all);
  lines << CsvLine(total);
  // Every CSV line, the last included, ends with CR LF.
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace DocPopulationTexts
