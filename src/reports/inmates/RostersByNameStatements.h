#pragma once

#include "reports/framework/run/EntrySelection.h"
#include "reports/framework/run/ReportStatement.h"

#include <QString>

// The statements of the "By Name" rosters, from the run's typed selection.
// The rosters of several facilities take the picked facilities as the
// picker's quoted condition (none picked: every facility); the roster of
// one day binds the run's facility, untrimmed, as a parameter.
namespace RostersByName {

// The questions whose answers the statements read.
inline const QString kCheckedOutQuestion = QStringLiteral("Include checked out inmates?");
inline const QString kCaseQuestion = QStringLiteral("Which Cases you want to print ?");
// The choices of kCaseQuestion, numbered from 1 as the choice dialog does.
enum TCaseChoice { ccAll = 1, ccOpen = 2, ccClosed = 3 };

}  // namespace RostersByName

// The short rosters of current (JAILBOOK) and released (JBHISTO) bookings,
// with each facility's inmate count in every row.
TStatement ActiveShortRoster(const TEntrySelection& selection);
TStatement InactiveShortRoster(const TEntrySelection& selection);

// The rosters with cases and charges: one row per charge (or per case, or
// per booking without cases), and the inmates with such cases per facility.
TStatement ActiveLongRoster(const TEntrySelection& selection);
TStatement ActiveLongRosterCounts(const TEntrySelection& selection);
TStatement InactiveLongRoster(const TEntrySelection& selection);
TStatement InactiveLongRosterCounts(const TEntrySelection& selection);

// The picture rosters of the bookings made between the range literals
// `start` and `end` (TEntrySelection::SqlRange), and the active roster's
// count per facility (over every facility).
TStatement ActivePictureRoster(const TEntrySelection& selection, const QString& start,
                               const QString& end);
TStatement ActivePictureRosterCounts(const TEntrySelection& selection, const QString& start,
                                     const QString& end);
TStatement InactivePictureRoster(const TEntrySelection& selection, const QString& start,
                                 const QString& end);

// Everyone in the run's facility on the selection's Date, active or
// released since, with the minutes each was checked out that day.
TStatement RosterForDay(const TEntrySelection& selection);
