#pragma once

#include "reports/framework/run/ReportStatement.h"

#include <QString>
#include <QStringList>

#include <vector>

// The statements of the incarceration report.
namespace IncarcerationStatements {

// The judge list's first item: cases with no judge (null or blank).
inline const QString kNoJudge = QStringLiteral("** No Judge Assigned **");

// The distinct judge names of the cases of booked inmates, blanks left out.
TStatement Judges();

// Both boxes: empty; unsentenced only: cases without a sentence group;
// sentenced only: sentenced cases with time remaining. Neither is refused
// before this is asked.
QString SentencedClause(bool sentenced, bool unsentenced);

// Every judge checked: empty. Otherwise the checked judges (in list order)
// ORed, each name a quoted literal compared in upper case, the no-judge item
// as null or blank.
QString JudgeClause(const std::vector<std::pair<QString, bool>>& judges);

// The cases of the facility's inmates booked more than `days` days ago,
// with the clauses put in as the query's macros (once, so a judge's name
// is never expanded again). Cases without a judge sort and group as one.
TStatement Cases(int days, const QString& facility, const QString& sentencedClause,
                 const QString& judgeClause);

}  // namespace IncarcerationStatements
