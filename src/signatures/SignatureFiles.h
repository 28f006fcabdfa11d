#pragma once

#include "signatures/SignaturePad.h"

#include <QDateTime>
#include <QString>

// The signed document's file name and the stroke files of headless runs.
namespace SignatureFiles {

// TksExportFileType: the ExportType of a signed report's configuration.
enum class TksExportFileType { eftPDF = 0, eftRTF = 1, eftXLS = 2 };

// trimmed(name + " Signed " + yymmddhhnnss) + "." + extension. Characters
// that could leave the folder or break the name ("/", "\", "..", ":",
// control characters and the like) become "_".
QString ExportFileName(const QString& reportName, const QDateTime& moment, TksExportFileType type);
QString Extension(TksExportFileType type);

// A stroke file: one "x,y" per line in logical pad units, an empty line
// between strokes. False with `error` for a malformed file.
bool ReadStrokeFile(const QString& fileName, TSignatureStrokes& strokes, QString& error);

}  // namespace SignatureFiles
