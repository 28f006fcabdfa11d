#pragma once

#include "reports/framework/run/ReportStatement.h"
#include "reports/sitefiles/SiteReportFile.h"

#include <QMap>
#include <QString>
#include <QStringList>

// The statement of a report file: one read, its parameters bound.
namespace SiteReportStatement {

// The first word that makes the text more than a single read statement
// (a write, a second statement, a procedure call); empty when it only
// reads. Strings, quoted names and comments are skipped.
QString WritingWord(const QString& sql);
// The ":NAME" parameters the text refers to, each once, as written.
QStringList ParameterNames(const QString& sql);

// Refuses (ESiteReportError at the statement's line) a statement that is no
// single read or refers to a parameter the file does not declare.
void Check(const TSiteReportFile& report);

// The statement with every declared parameter bound to its typed value.
// `values` are texts by parameter name (any case); a declared parameter
// without a value takes its default; one with neither, a value that is not
// of the parameter's type, or a value for a parameter the file does not
// declare is an ESiteReportError naming the parameter.
TStatement Build(const TSiteReportFile& report, const QMap<QString, QString>& values);

// A parameter text as its type reads it: dates in the regional formats or
// as yyyy-mm-dd[ hh:mm[:ss]]; false when it is not of that type.
bool ParseValue(TSiteParamType type, const QString& text, QVariant& value);

}  // namespace SiteReportStatement
