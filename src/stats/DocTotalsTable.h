#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The inspection population table: a row per status group (consecutive
// rows of one status, adult flag and juvenile flag), with its counts by sex
// and by configured race, and the section headings where the section
// changes. Counted from the rows themselves, so every count reads the same
// rows, under the same condition, as the table's lines.

struct TDocSourceRow {
  QString Status, StatusDesc, Sex, Race;  // Sex and Race empty when NULL
  bool Adult = false, Juvenile = false;
  bool SexNull = false, RaceNull = false;
};

struct TDocTableRow {
  QString Heading;  // "Adults", "Other" or "Juveniles" on a heading line; else empty
  QString Status;   // "<code> -- <description> "
  int Total = 0;
  int Female = 0, Male = 0, Unknown = 0;
  std::vector<int> Races;  // in the order of the configured races
};

// Headings: "Adults" above the first section only when it is the adults';
// "Other" or "Juveniles" at each change of section. "U" (sex or race) also
// counts NULL.
std::vector<TDocTableRow> BuildDocTable(const std::vector<TDocSourceRow>& rows,
                                        const QStringList& races);
