#pragma once

#include "stats/ChartForms.h"

#include <QString>
#include <QStringList>

struct TEntrySelection;

// The texts a chart window prints around its chart: the title, the
// facility under it, the range it counts below it, and who printed it when.
struct TChartHeadings {
  QString Title;
  QStringList SubTitles;
  QStringList SubFooters;
  QString Footer;
};

namespace ChartHeadings {

// The range line of a dated form; empty for the others.
QString RangeLine(TChartRange range, const TEntrySelection& selection);
// "Printed On: <now>              User Name: <user> ".
QString Footer(const QString& userName);
// The headings of one counted range: exactly one sub-title and, for dated
// forms, one sub-footer, so a second Generate replaces the first's.
TChartHeadings Make(const TChartForm& form, const QString& title,
                    const QString& facilityDescription, const TEntrySelection& selection,
                    const QString& userName);

}  // namespace ChartHeadings
