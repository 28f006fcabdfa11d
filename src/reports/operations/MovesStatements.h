#pragma once

#include "reports/framework/run/ReportStatement.h"

#include <QDate>
#include <QString>

struct TEntrySelection;

// The statements of the move lists and the first-appearance court lists, all
// on the moves of the run's facility that are still open (COMPLETE and
// CANCELED both 0 or both NULL).
namespace MovesStatements {

// The moves of active (JAILBOOK) or released (JBHISTO) inmates scheduled
// within the selection's window, optionally of the selection's destination
// only. Two bookings of one name keep their moves apart (BOOKNO after the
// names). A window bound that is no date and time abandons the run after its
// message.
TStatement MovesInWindow(bool active, bool byDestination, const TEntrySelection& selection);

// The active inmates' moves without a scheduled date.
TStatement UnscheduledMoves(const QString& facility);

// First appearances scheduled on `today` exactly, by court or by destination.
TStatement TodaysFirstAppearances(bool byCourt, const QString& facility, const QDate& today);

// First appearances of active or released inmates within the window, by
// court or by destination.
TStatement FirstAppearancesInWindow(bool active, bool byCourt, const TEntrySelection& selection);

// The booking's active tracking row (the location line of the move lists).
TStatement CurrentLocation(const QString& bookNo);

}  // namespace MovesStatements
