/*
 * Groups source rows that arrive sorted by section and status into table rows with counts, and
 * inserts section headings where the section changes. Grouping looks only at consecutive rows, so
 * unsorted input splits one status into several rows.
 */
#include "stats/DocTotalsTable.h"

namespace {

QString SectionOf(const TDocSourceRow& row) {
  // A juvenile row is a juvenile whatever its adult flag.
  if (row.Juvenile) return QStringLiteral("Juveniles");
  return row.Adult ? QStringLiteral("Adults") : QStringLiteral("Other");
}

bool SameGroup(const TDocSourceRow& a, const TDocSourceRow& b) {
  return a.Status == b.Status && a.Adult == b.Adult && a.Juvenile == b.Juvenile;
}

bool IsCode(const QString& value, bool null, const QString& code) {
  // U also matches NULL. Any other code needs a non-null value, so "F " counts as F once trimmed.
  if (code == QLatin1String("U") && null) return true;
  return !null && value.trimmed() == code;
}

}  // namespace

std::vector<TDocTableRow> BuildDocTable(const std::vector<TDocSourceRow>& rows,
                                        const QStringList& races) {
  std::vector<TDocTableRow> table;
  QString section;
  for (std::size_t first = 0; first < rows.size();) {
    std::size_t end = first;
    while (end < rows.size() && SameGroup(rows[first], rows[end])) ++end;
    const QString groupSection = SectionOf(rows[first]);
    // With Other then Juveniles, no heading stands above Other and a Juveniles heading marks the
    // change.
    if (groupSection != section) {
      // The adults' heading stands only above the adults' own rows.
      if (!section.isEmpty() || groupSection == QLatin1String("Adults"))
        table.push_back(TDocTableRow{groupSection});
      section = groupSection;
    }
    TDocTableRow row;
    row.Status =
        rows[first].Status + QStringLiteral(" -- ") + rows[first].StatusDesc + QStringLiteral(" ");
    row.Races.assign(races.size(), 0);
    for (std::size_t i = first; i < end; ++i) {
      const TDocSourceRow& r = rows[i];
      if (!r.Status.isNull()) ++row.Total;
      row.Female += IsCode(r.Sex, r.SexNull, QStringLiteral("F"));
      row.Male += IsCode(r.Sex, r.SexNull, QStringLiteral("M"));
      row.Unknown += IsCode(r.Sex, r.SexNull, QStringLiteral("U"));
      for (int k = 0; k < races.size(); ++k) row.Races[k] += IsCode(r.Race, r.RaceNull, races[k]);
    }
    table.push_back(row);
    first = end;
  }
  return table;
}
