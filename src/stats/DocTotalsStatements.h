#pragma once

#include "reports/framework/run/ReportStatement.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The statements of the inspection population report.
namespace DocTotalsStatements {

TStatement SnapshotCount();
// Snapshot rows of the days from `start` to `end`, the end day whole.
TStatement SnapshotRows(const QDate& start, const QDate& end);
// Snapshot rows up to the end of `day`.
TStatement SnapshotRowsUpTo(const QDate& day);
// Today's population rebuilt into HighestCase and JBDOCTEMP: emptied by
// truncation (date-range entry) or deletion (as of now), then refilled for
// the facility. In the order they run.
std::vector<TStatement> RebuildToday(bool truncate, const QString& facility);
TStatement TodayRows();
// The configured races, the table's columns.
TStatement Races();

}  // namespace DocTotalsStatements
