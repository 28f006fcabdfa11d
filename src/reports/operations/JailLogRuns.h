#pragma once

#include "reports/framework/run/ReportEntry.h"
#include "reports/operations/JailLogStatements.h"

class TReport;
struct TJailLogInputs;

// How a jail log entry reads its rows.
enum class TJailLogFlow {
  // The log entries of the window (and dorm range) in an order, and, when
  // the inmates are shown, every entry's links and the facility's linked
  // bookings, each following the row above it.
  jfEntries,
  // The window's links lead; the facility's bookings they name and its log
  // entries follow each link.
  jfBookings,
  // One statement joining bookings to their entries in the dorm range and
  // the window, its values pasted into the text.
  jfDormBookings,
};

using TJailLogLayout = void (*)(TReport&, const TJailLogInputs&);

// What a row of the family runs besides its dialogs, questions, title, log
// row and first no-data message.
struct TJailLogEntry {
  TJailLogFlow Flow = TJailLogFlow::jfEntries;
  JailLogStatements::TLogOrder Order = JailLogStatements::TLogOrder::loDateTime;
  bool Dorm = false;        // the dorm range applies
  bool Supervisor = false;  // the supervisor log
  TJailLogLayout Layout = nullptr;
};

// The question of the entries that may leave the inmates out.
extern const QString kJailLogShowInmates;

// The run of a jail log row: its dialogs and questions, then under the row's
// error style the entry's flow on the session's scratch queries; without
// rows the flow's message, with rows the row's log row and its layout
// printed. The entries flow shows the inmates when the row asks and the
// answer is Yes, and always when it does not ask; with them its title is the
// row's followed by " With Linked Inmates" (except the log-number layouts,
// whose title is fixed), and an empty window is the row's no-data message;
// without them an empty window previews as an empty report.
void RunJailLog(const TRunContext& context, const TEntryRow& row, const TJailLogEntry& entry);
