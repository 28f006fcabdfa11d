/*
 * Turns coded warrant columns into the texts the reports print, using two tables in which several
 * codes can share one text. The three public functions differ only in what they print for NULL and
 * for a code that no table entry matches.
 */
#include "reports/operations/ChargesTexts.h"

#include <initializer_list>

namespace ChargesTexts {

namespace {

// One printed text and every code that prints as it; a code belongs to at most one entry in each
// table.
struct TCodeText {
  std::initializer_list<const char*> Codes;
  const char* Text;
};

const TCodeText kTypes[] = {
    {{"A"}, "Arrest Report"}, {{"C"}, "Commitment"},         {{"S"}, "Criminal Summons"},
    {{"D"}, "Dvi"},           {{"W", "T"}, "Warrant/Ottic"},
};

const TCodeText kStatuses[] = {
    {{"1", "5", "W"}, "Active"},
    {{"9", "8", "B", "R"}, "Recalled"},
    {{"2", "6"}, "Served"},
    {{"E"}, "Expired"},
    {{"7"}, "Permanent Not Served"},
    {{"P"}, "Permanent Served"},
    {{"N"}, "Temp Active Not Served"},
    {{"D"}, "Temp Active Served"},
    {{"A"}, "Affidavit"},
    {{"H"}, "On Hold"},
    {{"Z"}, "Rejected By Supervisor"},
    {{"X"}, "Rejected/Unsigned By Judge"},
    {{"J"}, "Sent To Judge"},
};

// Walks the entries in order and compares each code exactly, case included, so the first match
// wins; for example "T" gives "Warrant/Ottic" and "t" gives nullptr.
template <size_t N>
const char* Lookup(const TCodeText (&table)[N], const QString& code) {
  for (const TCodeText& entry : table)
    for (const char* c : entry.Codes)
      if (code == QLatin1String(c)) return entry.Text;
  return nullptr;
}

}  // namespace

QString WarrantType(const QVariant& type) {
  if (type.isNull()) return QStringLiteral("N/A");
  const QString code = type.toString();
  const char* text = Lookup(kTypes, code);
  // An unknown type code is printed as it stands, while an unknown status code becomes "N/A".
  return text ? QString::fromLatin1(text) : code;
}

QString WarrantStatus(const QVariant& status) {
  if (status.isNull()) return QStringLiteral("N/A");
  const char* text = Lookup(kStatuses, status.toString());
  return text ? QString::fromLatin1(text) : QStringLiteral("N/A");
}

QString OrNotAvailable(const QVariant& value) {
  return value.isNull() ? QStringLiteral("N/A") : value.toString();
}

}  // namespace ChargesTexts
