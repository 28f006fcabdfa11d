/*
 * Builds the texts printed around a chart from its form, the run's selection and the user. Make
 * always gives one title and one facility sub-title. It adds one range sub-footer only for dated
 * forms. It also adds a footer stamped with the current time. The helpers turn an invalid date or
 * time into an empty text rather than failing.
 */
#include "stats/ChartHeadings.h"

#include "core/RegionalFormats.h"
#include "reports/framework/run/EntrySelection.h"

#include <QDateTime>

namespace {

// An invalid date gives an empty text, so the range line keeps its labels and spacing with a blank
// where the date would stand.
QString Day(const QDate& day) {
  return day.isValid() ? DateToStr(day) : QString();
}

QString Time(const QTime& time) {
  return time.isValid() ? TimeToStr(time) : QString();
}

}  // namespace

namespace ChartHeadings {

QString RangeLine(TChartRange range, const TEntrySelection& s) {
  switch (range) {
    case TChartRange::crNone:
      break;
    case TChartRange::crDateTime:
      return QStringLiteral("From: ") + Day(s.DateFrom) + QStringLiteral("  ") + Time(s.TimeFrom) +
             QStringLiteral("        To: ") + Day(s.DateTo) + QStringLiteral("  ") + Time(s.TimeTo);
    case TChartRange::crDate:
      return QStringLiteral("From: ") + Day(s.DateFrom) + QStringLiteral(" ") +
             QStringLiteral("           To: ") + Day(s.DateTo) + QStringLiteral(" ");
  }
  // Reached for crNone, and for any value outside the enumerators, which then also give an empty
  // line.
  return {};
}

QString Footer(const QString& userName) {
  // The time is read when this runs, so headings made once keep that moment until Make is called
  // again.
  return QStringLiteral("Printed On: ") + DateTimeToStr(QDateTime::currentDateTime()) +
         QStringLiteral("              User Name: ") + userName + QStringLiteral(" ");
}

TChartHeadings Make(const TChartForm& form, const QString& title,
                    const QString& facilityDescription, const TEntrySelection& selection,
                    const QString& userName) {
  TChartHeadings headings;
  headings.Title = title;
  headings.SubTitles << facilityDescription;
  // Forms with crNone get no sub-footer at all, not an empty line.
  if (form.Range != TChartRange::crNone) headings.SubFooters << RangeLine(form.Range, selection);
  headings.Footer = Footer(userName);
  return headings;
}

}  // namespace ChartHeadings
