#pragma once

#include "reports/engine/OutputDevice.h"

#include <QString>
#include <QStringList>

// The page as plain text: every printed text on one fixed character grid,
// 10 characters per inch across and 6 lines per inch down, counted from the
// page's top-left margin. Each text line starts in the column and on the row
// nearest its position; a text that would run into an earlier one on its
// row starts one blank after it, so nothing is lost and the order across the
// row stays. Lines, shapes, pictures, check boxes and bar codes are not
// rendered. Rows lose their trailing blanks, a page loses its trailing
// empty rows, and each page after the first starts with a form feed. The
// file is Latin-1 (other characters become "?"), lines end in CR LF.
namespace ReportTextGrid {

inline constexpr double kColumnMm = 2.54;     // 10 characters per inch
inline constexpr double kRowMm = 25.4 / 6.0;  // 6 lines per inch

// The rows of one page.
QStringList PageRows(const TReportPage& page, const QMarginsF& marginsMm);
// One page as the file holds it: its rows, each ended by CR LF, after a
// form feed unless it is the first page.
QString PageText(const TReportPage& page, const QMarginsF& marginsMm, bool first);
// The whole document as the file holds it, before encoding.
QString DocumentText(const TReportDocument& document);

}  // namespace ReportTextGrid

// "ReportTextFile": writes the document as ReportTextGrid lays it out. Chosen
// by name only (no extension of its own), so other reports' .txt files
// keep the saved-text device.
class TReportTextFileDevice : public TFileOutputDevice {
 public:
  QString DeviceName() const override { return Name(); }
  QString Description() const override { return QStringLiteral("Report Text File"); }
  QString FileFilter() const override { return QStringLiteral("Text files|*.txt"); }

  static QString Name() { return QStringLiteral("ReportTextFile"); }

 protected:
  void WriteFile(const TReportDocument& document, const QString& path) override;
};
