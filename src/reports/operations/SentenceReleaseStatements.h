#pragma once

#include "reports/framework/run/ReportStatement.h"

#include <QDate>
#include <QString>

struct TEntrySelection;

// The statements of the sentence, release, media and reclassification
// lists: the documented T-SQL, the facility bound or quoted as each one
// has it. Two bookings of one name keep their rows together: the lists
// that sort by name sort by booking number right after it.
namespace SentenceReleaseStatements {

// Active adults with any case whose sentence has started, every case and
// charge of such a booking.
TStatement Sentenced(const TEntrySelection& selection);
// Active DOC bookings booked within the window (whole minutes at both
// ends); a NULL released flag counts as active.
TStatement SentencedDoc(const TEntrySelection& selection);

// Released adults (`juvenile` false) or juveniles of the facility released
// within the window: adults with the whole minutes at both ends, juveniles
// strictly between the bounds.
TStatement ReleasedShort(const TEntrySelection& selection, bool juvenile);
TStatement ReleasedLong(const TEntrySelection& selection, bool juvenile);

// Active and released public-record adults booked on the window's days
// (whole start and end days) with their cases, charges and person record.
TStatement Media(const TEntrySelection& selection);

// The sentence adjustments of active adults booked strictly within the
// window.
TStatement CaseAdjustments(const TEntrySelection& selection);

// Active inmates whose last reclassification is on or before `lastReclass`
// or missing, those never reclassified first.
TStatement Reclassification(const QString& facility, const QDate& lastReclass);

// The strict window of the juvenile, media and adjustment lists on the
// columns `day` and `time`, dates and times pasted as the dialog's texts.
QString StrictWindow(const TEntrySelection& selection, const QString& day, const QString& time,
                     bool betweenDays);

// "A.[BOOKNO], A.[ECSOID], ..." : every column of the booking tables.
QString HistoryColumns(const QString& alias);

}  // namespace SentenceReleaseStatements
