#pragma once

#include <QString>
#include <QVariant>

// The texts the sentence, release, media and adjustment lists print for
// values whose text is more than the value: sentence durations, weekender
// schedule points, adjustment kinds and the media list's addresses. A NULL
// value prints blank.
namespace SentenceReleaseTexts {

// A duration in days as "%dd %dh %dm".
QString Duration(const QVariant& days);
// Time worked: "%dh %dm", the hours being whole days times 24 plus the hours.
QString TimeWorked(const QVariant& days);
// A weekender schedule point ("Fri 06:00 PM").
QString WeekTime(const QVariant& value);
// What an adjustment of `kind` did; other kinds print their number.
QString AdjustmentKind(const QVariant& kind);
// An address part of the media list: blank for a law-enforcement officer.
QString Address(const QString& text, bool officer);
// "N/A" for an empty or zero release date, else the short date.
QString MediaReleaseDate(const QVariant& value);
// The reclassification list's title for an interval of `days`.
QString ReclassTitle(int days);

}  // namespace SentenceReleaseTexts
