#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// One line of the state's form as JBDOCSUMMARY holds it.
struct TDocSummaryRow {
  int PrtLineNo = 0;
  int CaseLevelType = 0;
  QString StatusDesc;
  bool Adult = false;
  bool Juvenile = false;
  QString Sex;
  std::array<int, 31> Days{};
};

namespace DocPopulationTexts {

// GetCaseLevelTotal: Day1 + ... + Day31.
int CaseLevelTotal(const std::array<int, 31>& days);
// The total over the days whose count is not 0, "#,##0.00"; "0.00" when
// every day is 0.
QString AverageText(const std::array<int, 31>& days);
// The case level spelt down the side of the form for a line; nothing for
// the lines the form leaves blank.
QString SideLabel(int prtLineNo);
// Whether a rule is drawn under the line.
bool RuleUnder(int prtLineNo);
// "ADULT MALE", "JUVENILE FEMALE": a sex other than "F" is male.
QString SectionText(bool juvenile, const QString& sex);

// The text submission line: "1", the IDs trimmed, the end date's day, year
// and month, then each row's total; ended by CR LF.
QString SubmissionLine(const QString& facilityId, const QString& countyId, const QDate& endDate,
                       const std::vector<TDocSummaryRow>& rows);

// "DOC Summary December2015.csv"
QString CsvDefaultName(const QDate& startDate);
// The form's cells as comma-separated text: the column titles, each
// section's heading, each line, and the grand total.
QString CsvText(const std::vector<TDocSummaryRow>& rows);

}  // namespace DocPopulationTexts
