/*
 * Builds the SQL statements of the inspection population report. They count the stored snapshots
 * and read snapshot rows either for a range or up to a day. Further statements rebuild today's
 * population into two work tables, read that population back and list the races. Both row reads
 * sort the same way, and the table's grouping of consecutive rows depends on that order.
 */
#include "stats/DocTotalsStatements.h"

namespace {

const QString kSnapshotSelect = QStringLiteral(
    "SELECT [STATUS], [STATUSDESC], [JUVENILE],[ADULT], [SEX], [RACE], [SCANDATE], [BOOKNO], "
    "[UNIQUEKEY] FROM JBDOCTOTALS (READUNCOMMITTED) WHERE ");
// Non-juvenile adults come first, then other non-juveniles, then juveniles, each status kept
// together, matching the table's sections and groups.
const QString kOrder = QStringLiteral(" ORDER BY JUVENILE ASC,ADULT DESC,STATUS,SEX,RACE");

// The last moment of a day: a snapshot taken any time that day counts.
QDateTime EndOf(const QDate& day) {
  return QDateTime(day, QTime(23, 59, 59, 999), Qt::UTC);
}

}  // namespace

namespace DocTotalsStatements {

TStatement SnapshotCount() {
  return TStatement{QStringLiteral("SELECT Count(*) AS COUNTER FROM jbdoctotals")};
}

TStatement SnapshotRows(const QDate& start, const QDate& end) {
  TStatement statement{kSnapshotSelect +
                       QStringLiteral("SCANDATE >= :SCANDATE AND SCANDATE <= :SCANDATE2") + kOrder};
  // A range covers from midnight of the start day to the last millisecond of the end day, both in
  // UTC.
  statement.Bind(QStringLiteral("SCANDATE"), QDateTime(start, QTime(0, 0), Qt::UTC))
      .Bind(QStringLiteral("SCANDATE2"), EndOf(end));
  return statement;
}

TStatement SnapshotRowsUpTo(const QDate& day) {
  TStatement statement{kSnapshotSelect + QStringLiteral("SCANDATE <= :SCANDATE") + kOrder};
  statement.Bind(QStringLiteral("SCANDATE"), EndOf(day));
  return statement;
}

std::vector<TStatement> RebuildToday(bool truncate, const QString& facility) {
  std::vector<TStatement> statements;
  if (truncate) {
    statements.push_back({QStringLiteral("TRUNCATE TABLE HighestCase")});
    statements.push_back({QStringLiteral("TRUNCATE TABLE JBDOCTEMP")});
  } else {
    statements.push_back({QStringLiteral("DELETE FROM HighestCase")});
    statements.push_back({QStringLiteral("DELETE FROM JBDOCTEMP")});
  }
  // HighestCase must be filled before the population insert, whose subquery takes each booking's
  // lowest level from it.
  statements.push_back({QStringLiteral(
      "INSERT INTO HighestCase (BOOKNO, STATUS, LEVEL, UNIQUEKEY) SELECT "
      "c.BOOKNO,c.STATUS,s.[LEVEL],c.UNIQUEKEY FROM JBCASE c (READUNCOMMITTED) LEFT OUTER JOIN "
      "CFGCASST s (READUNCOMMITTED) ON c.STATUS = s.CASE_STATUS_CODE WHERE c.STATUS IS NOT "
      "NULL")});
  // Keeps the unreleased bookings of the facility whose case level equals that booking's lowest
  // level in HighestCase.
  TStatement population{QStringLiteral(
      "INSERT INTO JBDOCTEMP (BOOKNO, STATUS, STATUSDESC, SEX, RACE, ADULT, JUVENILE, LEVEL, "
      "UNIQUEKEY) SELECT DISTINCT(c.BOOKNO),c.STATUS,c.STATUSDESC, "
      "j.SEX,j.RACE,j.ADULT,j.JUVENILE,s.[LEVEL],j.UNIQUEKEY FROM JBCASE c (READUNCOMMITTED) "
      "LEFT OUTER JOIN CFGCASST s (READUNCOMMITTED) ON s.CASE_STATUS_CODE = c.STATUS LEFT OUTER "
      "JOIN JAILBOOK j (READUNCOMMITTED) ON c.BOOKNO = j.BOOKNO WHERE j.NAMERELEAS = 0 AND "
      "FACICODE = :FACICODE AND s.[LEVEL] IN (SELECT MIN([LEVEL]) FROM HighestCase h "
      "(READUNCOMMITTED) WHERE h.BOOKNO = c.BOOKNO AND [LEVEL] IS NOT NULL)")};
  population.Bind(QStringLiteral("FACICODE"), facility.trimmed());
  statements.push_back(population);
  return statements;
}

TStatement TodayRows() {
  return TStatement{QStringLiteral(
      "SELECT STATUS,STATUSDESC,JUVENILE,ADULT, SEX,RACE FROM JBDOCTEMP (READUNCOMMITTED) ORDER "
      "BY JUVENILE ASC,ADULT DESC,STATUS,SEX,RACE")};
}

TStatement Races() {
  return TStatement{QStringLiteral("SELECT RACE FROM CFGRACE")};
}

}  // namespace DocTotalsStatements
