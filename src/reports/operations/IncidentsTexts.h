#pragma once

#include <QString>
#include <QVariant>

// What the incident reports print for narrative types and for rich texts
// and memos that may be missing.
namespace IncidentsTexts {

// "INITIAL" for "I", "SUPPLEMENT" for "S", "UNKNOWN" for anything else.
QString NarrativeType(const QString& code);

// The stored rich text (RTF or plain) followed by two line breaks, or
// `missing` when the column is NULL.
QString RichTextOrMissing(const QVariant& stored, const QString& missing);

// A memo's text, or `missing` when the column is NULL.
QString TextOrMissing(const QVariant& stored, const QString& missing);

// One key per person of an incident's persons: the same last name of two
// people still makes two groups.
QString PersonKey(const QString& last, const QString& first, const QString& middle,
                  const QString& mniNo);

}  // namespace IncidentsTexts
