#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <QDate>
#include <QHash>
#include <QString>

// One judge group of the grouped layout: its rows and its earliest booking.
struct TJudgeGroup {
  int Count = 0;
  QDate Oldest;
};

namespace IncarcerationTexts {
// The judge as printed: "No Judge Assigned" when empty or blank.
QString Judge(const QString& name);
QString Attorney(const QString& name);
// "N days" from the earliest booking to `today`; empty without a date.
QString Oldest(const QDate& oldest, const QDate& today);
}  // namespace IncarcerationTexts

// rptUnsentencedIncarcerations: one row per case.
void BuildIncarcerations(TReport& report, const TEntryInputs& inputs);
// rptUnsentencedIncarcerationsGrouped: a page per judge (key: the judge
// trimmed and in upper case) with its count and oldest booking.
void BuildIncarcerationsByJudge(TReport& report, const TEntryInputs& inputs,
                                const QHash<QString, TJudgeGroup>& groups);
