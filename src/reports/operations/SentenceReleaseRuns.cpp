/*
 * Runs the reclassification list for an interval read from the shared settings. The interval goes
 * into the title, log note and no-data message, and a cutoff date derived from it is bound into
 * the statement.
 */
#include "reports/operations/SentenceReleaseRuns.h"

#include "config/dmSharedINI.h"
#include "reports/operations/SentenceReleaseLayouts.h"
#include "reports/operations/SentenceReleaseStatements.h"
#include "reports/operations/SentenceReleaseTexts.h"

#include <QDate>

// 30 is used both when no shared settings object exists and as the default passed to the lookup.
int DaysUntilNextReclass() {
  return dtmSharedINI ? dtmSharedINI->GetIntegerValue(QStringLiteral("Booking"),
                                                      QStringLiteral("DaysUntilNextReclass"), 30)
                      : 30;
}

void RunXDaysReclass(const TRunContext& context, const TEntryRow& row) {
  const int days = DaysUntilNextReclass();
  const QString n = QString::number(days);
  TEntryRow run = row;
  run.Run = {};
  run.Title = SentenceReleaseTexts::ReclassTitle(days);
  run.Log.Note =
      QStringLiteral("Misc Reports, ") + n + QStringLiteral(" Days Reclassification Report");
  run.NoData =
      QStringLiteral("There are no inmates with ") + n + QStringLiteral(" day reclass required.");
  // The cutoff is computed once, when the run starts, and captured by value. With 30 days, inmates
  // last reviewed on or before today minus 30 days are listed.
  const QDate lastReclass = QDate::currentDate().addDays(-days);
  run.Statement = [lastReclass](const TEntrySelection& selection) {
    return SentenceReleaseStatements::Reclassification(selection.Facility.Code, lastReclass);
  };
  RunStandardEntry(context, run);
}
