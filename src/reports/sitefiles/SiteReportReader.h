#pragma once

#include "reports/sitefiles/SiteReportFile.h"

#include <QByteArray>
#include <QString>

// Report files are written by site administrators, so the reader treats
// them as untrusted text: bounded in size, depth and element count, no
// document type declarations (no entities to expand), every element and
// attribute known, every value of its kind. Throws ESiteReportError naming
// the file, the line and the element.
namespace SiteReportReader {
constexpr qint64 kMaxFileBytes = 1024 * 1024;
constexpr int kMaxDepth = 8;
constexpr int kMaxElements = 5000;

TSiteReportFile Load(const QString& fileName);
// The same for text already read; fileName names it in messages.
TSiteReportFile Parse(const QByteArray& text, const QString& fileName);
}  // namespace SiteReportReader
