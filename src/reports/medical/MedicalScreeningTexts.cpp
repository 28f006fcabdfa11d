/*
 * Picks the text a screening layout prints in place of a column's NULL value, or, for columns
 * marked so, its empty value. A lookup checks the layout's own table first and falls back to the
 * shared one. A column listed in both therefore follows the layout's own entry. Column names match
 * without regard to case. ContactName is separate: it builds a contact's full name, or "N/A".
 */
#include "reports/medical/MedicalScreeningTexts.h"

#include "data/utJailDateTimeLib.h"

namespace MedicalScreeningTexts {

namespace {

const char kNA[] = "N/A";
const char kNotApplicable[] = "Not applicable.";
const char kNoComments[] = "No comments available.";

// What a column prints when NULL, and whether an empty string counts too.
struct TEmptyText {
  const char* Field;
  const char* Text;
  // When true, an empty string also prints Text. When false, only a NULL value does. The string is
  // not trimmed, so a value of blanks still prints as stored.
  bool AlsoEmpty;
};

// Both layouts say these the same way.
const TEmptyText kShared[] = {
    {"RESPIRATION", kNA, false},
    {"TEMPERATURE", kNA, false},
    {"PULSE", kNA, false},
    {"BLOODPRESSURE", kNA, false},
    {"CONSCIOUSNESS_EXPLAIN", kNotApplicable, false},
    {"VISIBLESIGNS_MAJOREXPLAIN", kNotApplicable, false},
    {"VISIBLESIGNS_MINOREXPLAIN", kNotApplicable, false},
    {"APPEARSTOBEWITHDRAWING_EXPLAIN", kNotApplicable, false},
    {"ASSAULTRISK_EXPLAIN", kNotApplicable, false},
    {"SUICIDERISK_EXPLAIN", kNotApplicable, false},
    {"EXPOSEDTOEXPLAIN", kNotApplicable, false},
    {"PRODUCTIVECOUGHEXPLAIN", kNoComments, false},
    {"WEIGHTLOSS_DIETINGEXPLAIN", kNoComments, false},
    {"TIREDNESS_FATIGUEEXPLAIN", kNoComments, false},
    {"MOBILITY_RESTRICTEDEXPLAIN", kNoComments, false},
    {"PLACEMENT_REMARKS", kNoComments, false},
    {"MEDICATIONINFO", kNoComments, false},
    {"MEDICATIONUSED", "There are no medications being taken at this time.", false},
    {"MEDALLERGICTO", "There are no allergies.", false},
    {"SPECIFICDIETINFORMATION", "There are no diet requirements.", false},
    {"PROBLEMSOTHER", "There are no medical or psychiatric problems.", false},
};

// The all-inmates layout. Only here do some columns (house number, insurance, doctor's name,
// abnormal description) also treat an empty string as missing. Here HOPELESSNESS_EXPLAIN and
// FEMALE_ADDITIONALINFO print kNoComments, where the single-inmate layout prints kNotApplicable.
const TEmptyText kAll[] = {
    {"CELLNO", kNA, false},
    {"INM_PHONENO", kNA, false},
    {"LASTTETANUS", kNA, false},
    {"INM_HOUSENO", kNA, true},
    {"HEALTHINSNO", kNA, true},
    {"HEALTHINSNAME", kNA, true},
    {"INMATEDOCNAME", kNA, true},
    {"ABNORMALDESC", kNotApplicable, true},
    {"HOPELESSNESS_EXPLAIN", kNoComments, false},
    {"FEMALE_ADDITIONALINFO", kNoComments, false},
};

// The single-inmate form: NULL only, the doctor's name as stored.
const TEmptyText kSelectOne[] = {
    {"CELLNO", kNA, false},
    {"INM_PHONENO", kNA, false},
    {"INM_HOUSENO", kNA, false},
    {"HEALTHINSNO", kNA, false},
    {"HEALTHINSNAME", kNA, false},
    {"LASTTETANUS", kNA, false},
    {"ABNORMALDESC", kNotApplicable, false},
    {"HOPELESSNESS_EXPLAIN", kNotApplicable, false},
    {"FEMALE_ADDITIONALINFO", kNotApplicable, false},
};

// A linear scan that returns the first row whose Field equals `field` case-insensitively, or
// nullptr. If a name appeared twice, the earlier row would win.
template <std::size_t N>
const TEmptyText* Find(const TEmptyText (&table)[N], const QString& field) {
  for (const TEmptyText& row : table)
    if (field.compare(QLatin1String(row.Field), Qt::CaseInsensitive) == 0) return &row;
  return nullptr;
}

// Any layout other than slAll reads kSelectOne. For example, "pulse" under slSelectOne is absent
// from kSelectOne, so the kShared row gives "N/A" for NULL only.
const TEmptyText* Rule(TScreeningLayout layout, const QString& field) {
  const TEmptyText* own =
      layout == TScreeningLayout::slAll ? Find(kAll, field) : Find(kSelectOne, field);
  return own ? own : Find(kShared, field);
}

}  // namespace

bool HasEmptyText(TScreeningLayout layout, const QString& field) {
  return Rule(layout, field) != nullptr;
}

// A column with no rule returns the value's own text. For ("INM_HOUSENO", "") the slAll rule has
// AlsoEmpty set, so it returns "N/A". Under slSelectOne the same call returns "" because that rule
// covers NULL only.
QString FieldText(TScreeningLayout layout, const QString& field, const QVariant& value) {
  const QString text = value.isNull() ? QString() : value.toString();
  if (const TEmptyText* rule = Rule(layout, field)) {
    if (value.isNull() || (rule->AlsoEmpty && text.isEmpty()))
      return QString::fromLatin1(rule->Text);
  }
  return text;
}

// Only the last name decides the fallback. A blank or NULL last name (NULL reads as an empty
// string) gives "N/A" even when first and middle are present. A missing first name with a last
// name still goes to FormatFullName.
QString ContactName(const QVariant& first, const QVariant& middle, const QVariant& last) {
  if (last.toString().trimmed().isEmpty()) return QString::fromLatin1(kNA);
  return FormatFullName(first.toString(), middle.toString(), last.toString());
}

}  // namespace MedicalScreeningTexts
