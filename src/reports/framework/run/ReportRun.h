#pragma once

#include "core/Exception.h"

#include <QString>

#include <functional>

class TKsCustomDataSet;
class TReport;
struct TRunContext;
struct TStatement;

// The sequence every catalogue entry follows, written once: ask, build the
// statement, open it, and with rows write the log row and print; without
// rows say so. The entries state only what is particular to them.

class EReportRunError : public Exception {
 public:
  using Exception::Exception;
};

// Ends a run quietly where the user has already been told why it cannot go
// on (a range bound that is no date and time): RunReportEntry adds no
// message of its own, whatever the entry's error style.
class EReportRunAbandoned : public Exception {
 public:
  EReportRunAbandoned() : Exception(QStringLiteral("The report run was abandoned.")) {}
};

// How an entry tells the user about an exception its run let through.
enum class TRunErrorStyle {
  // The message alone, warning icon (most report-form entries).
  rsWarning,
  // The message + " on TfrmJBReportsMain." + the entry's short name, error
  // icon (the head-count entries and their kin).
  rsErrorOnMainForm,
  // Logged with LogHandlerError (key "N/A") as the message +
  // " / procedure : TfrmJBReportsMain." + the entry's name, then shown as the
  // message + " / procedure: TfrmJBReportsMain." + the name, warning icon
  // (report-data-module entries).
  rsLoggedWarning,
  // Not caught here: it reaches the handler guard after the clean-up.
  rsPropagate,
};

// Runs an entry's body under the hourglass with the failure handling of its
// style. `onFailure` runs after a caught exception, before the message, to
// drop what the failed run may have left half-built.
void RunReportEntry(const QString& entryName, TRunErrorStyle style,
                    const std::function<void()>& body, const std::function<void()>& onFailure = {});

// A query readied for one run and left closed and unprepared after it,
// however the run ends: on construction it is closed and stripped of the
// last user's SQL and parameters.
class TRunQuery {
 public:
  explicit TRunQuery(TKsCustomDataSet& query);
  ~TRunQuery();
  TRunQuery(const TRunQuery&) = delete;
  TRunQuery& operator=(const TRunQuery&) = delete;

  TKsCustomDataSet& operator*() const { return FQuery; }
  TKsCustomDataSet* operator->() const { return &FQuery; }

  // Appends one line of SQL text.
  TRunQuery& Add(const QString& line);
  // Appends the statement's text, sets the macros it names and binds its
  // parameters by their types.
  TRunQuery& Set(const TStatement& statement);
  // Creates the string input parameter and sets its value.
  TRunQuery& BindString(const QString& name, const QString& value);
  // Prepares and opens; whether it returned a row.
  bool Open();

 private:
  TKsCustomDataSet& FQuery;
};

// The transaction-log row of a printed report: event etPrint, empty keys
// unless an entry passes its own.
struct TReportLogRow {
  QString Table{};
  QString Note{};
  QString Key1{};
  QString Key2{};
  QString Key3{};
};

// Writes the row for the context's user with the session module's
// WriteJailReportsTransLog. A headless run's file output keeps it until the
// file is in place, so a report that could not be written is not logged.
void WriteReportLog(const TRunContext& context, const TReportLogRow& row);

// With rows in `rows`: writes the log row (before the preview opens, so a
// preview closed without printing is still logged) and prints. Without
// rows: shows `noDataMessage` (information icon) when it is not empty.
// Returns whether it printed.
bool PrintWhenRows(const TKsCustomDataSet& rows, const std::function<void()>& writeLog,
                   const std::function<void()>& print, const QString& noDataMessage);

// Generates the layout's pages and hands them to the context's report output
// (the preview in the window); returns when that is done.
void PrintReport(const TRunContext& context, TReport& layout);
