#pragma once

#include "reports/framework/run/ReportStatement.h"

#include <QDate>
#include <QString>
#include <QTime>

struct TEntrySelection;

// The statements of the jail log reports, written once for all eleven
// entries, each with the values it binds. They read the facility, the dorm
// range and the window from the run's selection. Literal range bounds are the
// quoted texts TEntrySelection::SqlRange makes (`start`, `end`); everything
// else a statement compares with is a named parameter, except in the dorm
// booking-number statement, whose values are pasted as quoted strings.
namespace JailLogStatements {

// What the log rows are ordered (and grouped) by.
enum class TLogOrder { loDateTime, loLogCode, loOfficer, loLogNo };

// Which log entries a run reads.
struct TLogSelection {
  TLogOrder Order = TLogOrder::loDateTime;
  bool Dorm = false;        // the dorm range applies
  bool Linked = false;      // the linked inmates are attached
  bool Supervisor = false;  // the supervisor log (dorm date/time order only)
};

// Whether the selection reads its window through the DATE/DATE2/TIME/TIME2
// parameters (strict at both ends) rather than between the two literals.
bool UsesParameterWindow(const TLogSelection& selection);

// The log rows: FACICODE (and DOORMSCODE, DOORMSCODE2 for the dorm range;
// DATE, DATE2, TIME, TIME2 for the parameter window) are parameters. `start`
// and `end` are the range literals, unused by the parameter window. The
// parameter window binds each day at midnight and each time of day on the
// suite's zero date; a time left empty is midnight. A day left empty is no
// date: EConvertError "'' is not a valid date and time", the message the
// suite's conversion of the empty text gives.
TStatement LogEntries(const TLogSelection& selection, const TEntrySelection& range,
                      const QString& start, const QString& end);

// Every column the booking tables share, bracketed and comma-separated, in
// table order.
QString BookingColumnList();

// The cross-reference rows of every existing log entry, by entry.
TStatement LinkedBookings(bool readUncommitted = true);
// The facility's bookings, active and released, that any entry links to
// (FACICODE).
TStatement LinkedInmates(bool dormEntry, const QString& facility);

// The booking-number report for a window: its cross-reference rows, the
// bookings of the facility they name (FACICODE), and the log entries of the
// facility they name (FACICODE).
TStatement WindowLinks(const QString& start, const QString& end);
TStatement WindowBookings(const QString& facility, const QString& start, const QString& end);
TStatement WindowEntries(const QString& facility, const QString& start, const QString& end);

// The dialog's texts of a window bound: the short date, and the long time
// the time picker shows; empty for a value left empty.
QString DayText(const QDate& day);
QString TimeText(const QTime& time);

// Bookings joined to the log entries they are linked to, within the dorm
// range and the window, one booking after the other. The facility, the dorms
// and the window's days and times are pasted as quoted strings (quotes
// doubled), the days and times as the dialog shows them (DayText, TimeText),
// each time on the suite's zero date "12/30/1899".
TStatement DormBookings(const TEntrySelection& range);

}  // namespace JailLogStatements
