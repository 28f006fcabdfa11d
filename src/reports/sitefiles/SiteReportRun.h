#pragma once

#include "reports/sitefiles/SiteReportFile.h"

#include <QMap>
#include <QString>

struct TRunContext;

// Runs a report file as the built-in entries run: its statement on the
// session module's scratch query (the same connection and T-SQL layer),
// parameters bound, then the log row and the pages handed to the context's
// output (the preview in the window, a file headless).
namespace SiteReportRun {

// The file read and its statement checked, without a database: what
// `tallyhouse check-file` does. Throws ESiteReportError.
TSiteReportFile LoadAndCheck(const QString& fileName);

// Throws ESiteReportError for a file, parameter, statement or field fault
// (before anything is printed or logged). Returns the number of rows
// printed; without rows the user is told and nothing is printed.
int Run(const TRunContext& context, const TSiteReportFile& file,
        const QMap<QString, QString>& values);

// The message shown when the statement returns no rows.
QString NoDataMessage(const TSiteReportFile& file);

}  // namespace SiteReportRun
