#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <QDate>
#include <QString>

// The juvenile-justice text files: the row's statement; without rows the
// no-data message; with rows the row's layout written as plain text by the
// report-to-text device to "Juvenile Report <day>.txt" in the documents
// folder (a headless run: to its output file), then the log row and a
// message naming the file. A file that cannot be written is named in a
// warning, and nothing is logged.
void RunJuvenileTextFile(const TRunContext& context, const TEntryRow& row);

// The blank compliance form: printed without data, logged with its note.
void RunComplianceForm(const TRunContext& context, const TEntryRow& row);
