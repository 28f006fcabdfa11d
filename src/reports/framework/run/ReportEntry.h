#pragma once

#include "reports/framework/run/EntrySelection.h"
#include "reports/framework/run/ReportRun.h"
#include "reports/framework/run/ReportStatement.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TAgencyBlock;
class TKsCustomDataSet;
class TReport;
class TReportPipeline;
struct TEntryRow;
struct TRunContext;

// The dialogs an entry shows before its statement runs.
enum class TEntryDialogKind {
  dkDateRange,             // TfrmDateTimeRange with the dates only
  dkDateTimeRange,         // TfrmDateTimeRange with dates and times
  dkDateTimeLogDormRange,  // TfrmDateTimeRange with dates, times and the jail log's dorms
  dkDateTimeDormRange,     // TfrmDateTimeRange with dates, times and the inmates' dorms
  dkDormRange,             // TfrmDateTimeRange with its dates hidden and the inmates' dorms
  dkDateTimeDestination,   // TfrmDateTimeRange with dates, times and a destination
  dkDateRangeEntry,        // TfrmDateRangeEntry: two dates under the instruction text
  dkAsOfDateTime,          // TfrmAsOfDateTime
  dkDateEntry,             // TfrmDateEntry, preset to today
  dkDateTimeEntry,         // TfrmDateTimeEntry: from/to date and time
  dkActiveInmate,          // the inmate picker over the facility's active bookings
  dkInactiveInmate,        // the inmate picker over the facility's released bookings
  dkCellNoRange,           // TfrmCellNoRange over the facility's cells
  // The multi-facility picker. It never ends the run: a cancelled picker
  // leaves the selection's facility list empty and the entry decides.
  dkFacilities,
};

struct TEntryDialog {
  TEntryDialogKind Kind;
  QString Caption{};
  QString Instructions{};  // the date entry's instruction text
  // dkFacilities: a cancelled picker ends the run quietly, as a cancelled
  // dialog does, for entries that report on the picked facilities only.
  bool Required = false;
};

// A question asked after the dialogs: Yes/No, or the choice dialog when it
// has choices (the first choice is the rightmost button, as the suite's).
struct TEntryQuestion {
  QString Text;
  QString Caption{};
  QStringList Choices{};
};

// What the standard run hands a layout: the rows, the title, and what the
// heading and footer print. Layouts print these and their datasets only.
struct TEntryInputs {
  TKsCustomDataSet& Rows;
  QString Title;
  QString UserName;
  TRunFacility Facility;
  const TEntrySelection& Selection;
  TAgencyBlock& Agency;
  // A pipeline over Rows for the layout to walk; the standard run makes it
  // and keeps it until the pages are made.
  TReportPipeline* Pipeline = nullptr;
  // Whether the user may see the details and charges of sealed cases.
  bool ShowsSealedCases = false;
};

using TEntryStatement = std::function<TStatement(const TEntrySelection&)>;
using TEntryLayout = std::function<void(TReport&, const TEntryInputs&)>;
// The run of an entry whose flow is not the standard one (several
// statements, a statement chosen by an answer, a report of its own module).
using TEntryRun = std::function<void(const TRunContext&, const TEntryRow&)>;

// One catalogue handler of a family, as a row of its family's table: what
// it asks, what it runs, what it prints and logs.
struct TEntryRow {
  QString Handler;
  // Shown in order before the questions; any Cancel ends the run quietly.
  std::vector<TEntryDialog> Dialogs{};
  // Yes/No questions asked after the dialogs, in order; the answers are in
  // the selection. An entry with its own run lists every question it may ask.
  std::vector<TEntryQuestion> Questions{};
  QString Title{};
  // The transaction-log row written when the report prints; no row when the
  // table is empty, unless LogsWithoutTable (some of the suite's reports log
  // their note alone).
  TReportLogRow Log{};
  bool LogsWithoutTable = false;
  // Shown when the statement returns no row; nothing is shown when empty.
  QString NoData{};
  TRunErrorStyle ErrorStyle = TRunErrorStyle::rsWarning;
  TEntryStatement Statement{};
  TEntryLayout Layout{};
  // Empty: the standard run (dialogs, questions, statement, rows, log, print).
  TEntryRun Run{};
};

// Shows the dialogs of `dialogs` and fills the selection from them; false
// when one was cancelled (or refused its answers).
bool AskEntryDialogs(const TRunContext& context, const std::vector<TEntryDialog>& dialogs,
                     TEntrySelection& selection);
// Asks the questions, keeping each answer in the selection.
void AskEntryQuestions(const TRunContext& context, const std::vector<TEntryQuestion>& questions,
                       TEntrySelection& selection);

// The selection a run starts from: the run context's facility.
TEntrySelection NewSelection(const TRunContext& context);
// A new selection from the row's dialogs and questions; false when a
// dialog ended the run.
bool AskEntry(const TRunContext& context, const TEntryRow& row, TEntrySelection& selection);

// Lays out `rows` with `layout` (the row's title, the context's user,
// facility and agency, a pipeline over the rows) and hands the pages to the
// context's output.
void PrintEntryLayout(const TRunContext& context, const TEntryRow& row,
                      const TEntrySelection& selection, TKsCustomDataSet& rows,
                      const TEntryLayout& layout);

// Lays out a report named after the row's handler with `build`, writes the
// row's log row (before the preview opens; none when it has no table) and
// hands the pages to the context's output: for runs whose layouts take
// more than one pipeline.
void PrintEntryReport(const TRunContext& context, const TEntryRow& row,
                      const std::function<void(TReport&)>& build);

// The standard run: dialogs and questions, then under the row's error style
// the statement on a scratch query; without rows the no-data message, with
// rows the log row and the layout printed.
void RunStandardEntry(const TRunContext& context, const TEntryRow& row);

// The names of the command-line answers the dialogs read ("from", "to",
// "dorm-from", ...), for refusing answers an entry never reads.
QStringList EntryAnswerNames(const std::vector<TEntryDialog>& dialogs);
// The captions of the pick lists the dialogs show ("Select Your Facility"),
// once per showing: the command line answers them as questions.
QStringList EntryPickListCaptions(const std::vector<TEntryDialog>& dialogs);
