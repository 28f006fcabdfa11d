#include "reports/framework/run/ReportRun.h"

#include "core/UserPrompts.h"
#include "data/KsDataSet.h"
#include "data/utJailDateTimeLib.h"
#include "data/utTransLog.h"
#include "reports/engine/ReportGenerator.h"
#include "reports/framework/run/QueryParamBinding.h"
#include "reports/framework/run/ReportOutput.h"
#include "reports/framework/run/ReportStatement.h"
#include "session/RunContext.h"
#include "session/dmJailAdminReports.h"

namespace {

const QString kMainForm = QStringLiteral("TfrmJBReportsMain.");

void ReportFailure(const QString& entryName, TRunErrorStyle style, const QString& message) {
  switch (style) {
    case TRunErrorStyle::rsWarning:
      UserPrompts().ShowWarning(message);
      break;
    case TRunErrorStyle::rsErrorOnMainForm:
      UserPrompts().ShowError(message + QStringLiteral(" on ") + kMainForm + entryName);
      break;
    case TRunErrorStyle::rsLoggedWarning:
      LogHandlerError(QStringLiteral("N/A"),
                      message + QStringLiteral(" / procedure : ") + kMainForm + entryName, 0);
      UserPrompts().ShowWarning(message + QStringLiteral(" / procedure: ") + kMainForm + entryName);
      break;
    case TRunErrorStyle::rsPropagate:
      break;
  }
}

}  // namespace

void RunReportEntry(const QString& entryName, TRunErrorStyle style,
                    const std::function<void()>& body, const std::function<void()>& onFailure) {
  if (style == TRunErrorStyle::rsPropagate) {
    THourglass hourglass;
    try {
      body();
    } catch (const EReportRunAbandoned&) {
      // Already explained to the user.
    }
    return;
  }
  try {
    THourglass hourglass;
    body();
  } catch (const EReportRunAbandoned&) {
    if (onFailure) onFailure();
  } catch (const std::exception& e) {
    if (onFailure) onFailure();
    ReportFailure(entryName, style, ExceptionMessage(e));
  }
}

TRunQuery::TRunQuery(TKsCustomDataSet& query) : FQuery(query) {
  ResetScratchQuery(FQuery);
}

TRunQuery::~TRunQuery() {
  try {
    FQuery.Close();
    FQuery.UnPrepare();
  } catch (...) {
    // Closing a fetched result cannot fail in a way the user could act on.
  }
}

TRunQuery& TRunQuery::Add(const QString& line) {
  FQuery.SQL().Add(line);
  return *this;
}

TRunQuery& TRunQuery::BindString(const QString& name, const QString& value) {
  BindStringParam(FQuery, name, value);
  return *this;
}

TRunQuery& TRunQuery::Set(const TStatement& statement) {
  Add(statement.Sql);
  // Macros before parameters: a macro's value may name parameters too.
  for (const auto& [name, value] : statement.Macros)
    if (TMacro* macro = FQuery.FindMacro(name)) macro->SetValue(value);
  for (const auto& [name, value] : statement.Params) BindParam(FQuery, name, value);
  return *this;
}

bool TRunQuery::Open() {
  FQuery.Prepare();
  FQuery.Open();
  return !FQuery.IsEmpty();
}

namespace {

// Writes now, or hands the write to an output that writes it once its file
// is in place.
void LogThrough(IReportOutput* output, const std::function<void()>& write) {
  if (!output || !output->KeepLogRow(write)) write();
}

}  // namespace

void WriteReportLog(const TRunContext& context, const TReportLogRow& row) {
  TdtmJailAdminReports* session = context.Session;
  LogThrough(context.Output, [session, row] {
    session->WriteJailReportsTransLog(row.Key1, row.Key2, etPrint, row.Table, row.Note, row.Key3);
  });
}

bool PrintWhenRows(const TKsCustomDataSet& rows, const std::function<void()>& writeLog,
                   const std::function<void()>& print, const QString& noDataMessage) {
  if (rows.IsEmpty()) {
    if (!noDataMessage.isEmpty()) UserPrompts().ShowInformation(noDataMessage);
    return false;
  }
  if (writeLog) writeLog();
  print();
  return true;
}

void PrintReport(const TRunContext& context, TReport& layout) {
  std::shared_ptr<TReportDocument> document;
  {
    THourglass hourglass;
    document = TReportGenerator(layout).Generate();
  }
  if (document) context.Output->Deliver(*document);
}
