#include "reports/medical/MedicalScreeningLayouts.h"

#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/ReportRowTexts.h"
#include "reports/medical/MedicalReportsTexts.h"
#include "reports/medical/MedicalScreeningTexts.h"

#include <vector>

using MedicalScreeningTexts::TScreeningLayout;

namespace {

constexpr double kLineMm = 4.6;
constexpr double kWidthMm = 203.2;

enum class TCellKind {
  ckCaption,  // bold label
  ckText,     // plain label
  ckCheck,    // check box bound to Field, Text after it
  ckField,    // the column's text or the layout's empty text
  ckMemo,     // the same, wrapping and growing its section
  ckRich,     // rich text, growing its section
  ckName,     // Field "INMATE", "KIN" or "EMERGCONT": a person's name
  ckRule,     // a line across the form
};

struct TCell {
  TCellKind Kind;
  QString Text;
  QString Field;
  double X = 0;
  double W = kWidthMm;
  QString Format{};
};

using TLine = std::vector<TCell>;
using TSection = std::vector<TLine>;

TCell C(const char* text, double x, double w) {
  return {TCellKind::ckCaption, QString::fromLatin1(text), {}, x, w};
}
TCell T(const char* text, double x, double w) {
  return {TCellKind::ckText, QString::fromLatin1(text), {}, x, w};
}
TCell K(const char* field, const char* text, double x, double w) {
  return {TCellKind::ckCheck, QString::fromLatin1(text), QString::fromLatin1(field), x, w};
}
TCell F(const char* field, double x, double w, const char* format = "") {
  return {TCellKind::ckField, {}, QString::fromLatin1(field), x, w, QString::fromLatin1(format)};
}
TCell M(const char* field, double x, double w) {
  return {TCellKind::ckMemo, {}, QString::fromLatin1(field), x, w};
}
TCell R(const char* field, double x, double w) {
  return {TCellKind::ckRich, {}, QString::fromLatin1(field), x, w};
}
TCell N(const char* who, double x, double w) {
  return {TCellKind::ckName, {}, QString::fromLatin1(who), x, w};
}
TLine Rule() {
  return {{TCellKind::ckRule, {}, {}, 0, kWidthMm}};
}

// A caption with its explanation growing below the caption's line end.
TLine Explain(const char* caption, double w, const char* field) {
  return {C(caption, 0, w), M(field, w, kWidthMm - w)};
}

// Check boxes four to a line.
std::vector<TLine> CheckGrid(const std::vector<std::pair<const char*, const char*>>& boxes) {
  std::vector<TLine> lines;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (i % 4 == 0) lines.emplace_back();
    lines.back().push_back(K(boxes[i].first, boxes[i].second, 51.0 * (i % 4), 50));
  }
  return lines;
}

TSection Join(TSection head, const std::vector<TLine>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The booking's heading: name, numbers, address, insurance and contacts.
TSection BookingHeading(TScreeningLayout layout) {
  TSection s;
  s.push_back(
      {C("NOTE: Medical screening information needs to be kept separate from inmate file "
         "for confidentiality.",
         0, kWidthMm)});
  if (layout == TScreeningLayout::slAll)
    s.push_back({C("Inmate Name:", 0, 22), N("INMATE", 22, 120)});
  s.push_back({C("Booking No:", 0, 20), F("BOOKNO", 20, 38), C("MNI No:", 62, 14),
               F("ECSOID", 76, 38), C("Cell Assigned:", 120, 24), F("CELLNO", 144, 58)});
  s.push_back({C("Address:", 0, 15), F("INM_HOUSENO", 15, 14), F("INM_STREET", 30, 86),
               C("Telephone Number:", 120, 31), F("INM_PHONENO", 151, 51)});
  s.push_back({F("INM_CITY", 15, 50), F("INM_STATE", 66, 10), F("INM_ZIP", 77, 30)});
  s.push_back(Rule());
  s.push_back({C("Insurance Number:", 0, 30), F("HEALTHINSNO", 30, 30),
               C("Insurance Company:", 62, 33), F("HEALTHINSNAME", 95, 40),
               C("Inmate's Doctor:", 137, 27), F("INMATEDOCNAME", 164, 39)});
  s.push_back(Rule());
  s.push_back(
      {C("Next of Kin Information:", 0, 100), C("Emergency Contact Information:", 102, 100)});
  s.push_back({C("Name:", 0, 11), N("KIN", 11, 89), C("Name:", 102, 11), N("EMERGCONT", 113, 89)});
  s.push_back({C("Address:", 0, 15), F("KINADDRESS", 15, 85), C("Address:", 102, 15),
               F("EMERGCONTADDRESS", 117, 85)});
  s.push_back({F("KINSTATE", 15, 10), F("KINZIPCODE", 26, 26), F("KINCOUNTRY", 53, 47),
               F("EMERGCONTCITY", 117, 40), F("EMERGCONTSTATE", 158, 10),
               F("EMERGENCYCONTZIPCODE", 169, 33)});
  s.push_back({C("Telephone No:", 0, 23), F("KINPHONENO", 23, 28), C("Relationship:", 52, 22),
               F("NextOfKinRelationship", 74, 26), C("Telephone No:", 102, 23),
               F("EMERGCONTPHONE", 125, 28), C("Relationship:", 154, 22),
               F("EmergencyContactRelationship", 176, 26)});
  s.push_back(Rule());
  return s;
}

// The 25 sections of one screening record, in print order.
std::vector<TSection> ScreeningSections(TScreeningLayout layout) {
  const bool one = layout == TScreeningLayout::slSelectOne;
  std::vector<TSection> s;
  const TLine vitals1{
      C("Respiration:", 0, 20), F("RESPIRATION", 20, 28),           C("Pulse:", 50, 11),
      F("PULSE", 61, 28),       C("Last Tetanus (Year):", 100, 33), F("LASTTETANUS", 133, 30)};
  const TLine vitals2{C("Temperature:", 0, 21), F("TEMPERATURE", 21, 27),
                      C("Blood Pressure:", 50, 26), F("BLOODPRESSURE", 76, 28)};
  if (one)
    s.push_back({{C("Medical Number:", 0, 27), F("MEDICALNO", 27, 35), C("Date:", 65, 10),
                  F("RPTDATE", 75, 22, "ddddd"), C("Time:", 100, 10), F("RPTTIME", 110, 22, "t")},
                 {C("Medical Screening By:", 0, 36), F("MEDICALHISTBY", 36, 62),
                  C("Personnel No:", 100, 23), F("MEDICALHISTBYNO", 123, 40)},
                 vitals1,
                 vitals2});
  else
    s.push_back(
        {{C("Medical Number:", 0, 27), F("MEDICALNO", 27, 35), C("Report Date/Time", 65, 28),
          F("RPTDATE", 93, 20, "ddddd"), F("RPTTIME", 114, 22, "t")},
         {C("Medical History By:", 0, 32), F("MEDICALHISTBY", 32, 66), C("Personnel No:", 100, 23),
          F("MEDICALHISTBYNO", 123, 40)},
         vitals1,
         vitals2});
  s.push_back({{C(one ? "Visual Observations/Conditions and Injuries:"
                      : "Visual Observations/Conditions and Injuries",
                  0, kWidthMm)},
               {C("State of Consciousness:", 0, 38), K("CONSCIOUS", "Conscious", 40, 30),
                K("UNCONSCIOUS", "Unconscious", 72, 30)},
               {T("Within the last 72 hours, have you", 0, 55), K("FAINTED", "Fainted", 57, 30)},
               {K("LOSTCONSIOUS", "Lost Consciousness in the last 12 months", 0, 95),
                K("HEADINJURY", "Sustained a head injury", 102, 80)},
               Explain("Consciousness Additional Info:", 49, "CONSCIOUSNESS_EXPLAIN")});
  s.push_back({{C("Behavior Observations:", 0, 38), K("NORMALBEHAV", "Normal", 40, 30)},
               {K("ABNORMALBEHAV", "Abnormal", 40, 30), C("Explain:", 72, 14),
                M("ABNORMALDESC", 86, kWidthMm - 86)}});
  s.push_back(
      {{C("Signs Suggesting: ", 0, 31), C("Major Injury:", 31, 23),
        K("SEVEREINJ", "Severe Injury", 56, 35), K("BLEEDING", "Bleeding", 93, 30),
        K("ILLNESS", "Illness", 125, 30), K("PAIN", "Pain", 157, 30)},
       Explain("Signs of Major Injury - Additional Info:", 63, "VISIBLESIGNS_MAJOREXPLAIN")});
  s.push_back(
      {{C("Minor Injury:", 31, 23), K("FEVER", "Fever", 56, 35), K("SKINRASH", "Skin Rash", 93, 30),
        K("LESIONS", "Skin Lesions", 125, 30), K("BRUISES", "Bruises", 157, 30)},
       {K("MINORINJURIES", "Other Minor Injuries", 56, 35), K("JAUNDICE", "Jaundice", 93, 30),
        K("SKININFECTIONS", "Skin Infections", 125, 30), K("BODYVERMIN", "Body Vermin", 157, 30)},
       {K("CUTS", "Cuts", 56, 35)},
       Explain("Signs of Minor Injury - Additional Info:", 63, "VISIBLESIGNS_MINOREXPLAIN")});
  s.push_back({{C("Other:", 31, 23),
                K("APPEARSTOBEWITHDRAWING", "Withdrawing from drugs or alcohol", 56, 90)},
               Explain("Explain:", 14, "APPEARSTOBEWITHDRAWING_EXPLAIN")});
  s.push_back({{K("ASSAULTRISK", one ? "Risk of Assault" : "Risk of Assault:", 0, 60)},
               Explain("Explain:", 14, "ASSAULTRISK_EXPLAIN")});
  s.push_back({{K("SUICIDERISK", "Risk of Suicide", 0, 60)},
               Explain("Explain:", 14, "SUICIDERISK_EXPLAIN")});
  s.push_back(
      Join({{C("Conditions/Injuries", 0, 60)}},
           CheckGrid({{"HEARTCONDITION", "Heart Condition"},
                      {"ASTHMA", "Asthma"},
                      {"SYSPHILIS", "Syphilis"},
                      {"LICE", "Lice"},
                      {"HIGHBLOOD", "High Blood Pressure"},
                      {"CANCER", "Cancer"},
                      {"HEPATITS", "Hepatitis"},
                      {"CHESTPAIN", "Chest Pain"},
                      {"ARTHRITIS", "Arthritis"},
                      {"DIABETES", "Diabetes"},
                      {"ULCER", "Ulcers"},
                      {"SHORTNESSOFBREATH", one ? "Shortness Of Breath" : "Shortness of Breath"},
                      {"RHEUMATIC", "Rheumatic Fever"},
                      {"HERPES", "Herpes"},
                      {"EPILEPSY", "Epilepsy"},
                      {"ABDOMINALPAIN", "Abdominal Pain"},
                      {"TUBERCU", "Tuberculosis"},
                      {"GONORRHEA", "Gonorrhea"},
                      {"SEIZURES", "Seizures"},
                      {"HOSPITLATELY", "Hospitalized in the last 12 months"},
                      {"MENTALHEALTHPROBLEM", "Mental Health Problems"},
                      {"MAJORDENTAL", "Major Dental Problems"},
                      {"CONTACTS", "Contacts"},
                      {"GLASSES", "Glasses"},
                      {"DENTURES", "Dentures"},
                      {"PROSTHETICS", "Prosthetic Limbs"},
                      {"PAINFUL_DENTAL_CONDITION", "Painful Dental Condition"}})));
  s.push_back({{C("Suicide", 0, 30)},
               {K("ATTEMPTSUICIDE", "Attempted Suicide", 0, 50), C("If yes, when:", 52, 22),
                F("WHENATTEMPTEDSUICIDE", 74, 100)},
               {K("CONTSUICIDE", "Contemplated Suicide", 0, 50), C("If yes, when:", 52, 22),
                F("WHENCONTEMPSUICIDE", 74, 100)},
               {K("CURRENTSUICIDE", "Currently Contemplating", 0, 60)},
               {K("HOPELESSNESS",
                  "Feelings of Hopelessness (now or in the past) or feeling that there is no way "
                  "out?",
                  0, kWidthMm)},
               Explain("Explain:", 14, "HOPELESSNESS_EXPLAIN")});
  s.push_back(
      {{C("Female Information", 0, 60)},
       {K("PREGNANT", "Pregnant", 0, 48), K("BIRTHCONTROL", "Birth Control", 51, 48),
        K("RECENTLYBIRTH", "Recently Given Birth", 102, 48), C("LMP:", 153, 9), F("LMP", 162, 40)},
       {C("Number of Weeks", 0, 27), F("WEEKSPREG", 27, 22),
        K("FEMALE_ABDOMINALPAIN", "Abdominal Pain", 51, 48),
        K("RECENTLYABORT", "Recently Aborted", 102, 48)},
       {C("Number of Months", 0, 27), F("MONTHSPREG", 27, 22), K("DISCHARGE", "Discharge", 51, 48),
        C("If yes, how long ago?", 102, 36), F("WHENABORT", 138, 64)},
       Explain("Additional Info:", 27, "FEMALE_ADDITIONALINFO")});
  s.push_back(
      {{C("Alcohol", 0, 60)},
       {K("ALCOHOLABUSE", "Alcohol Use/Abuse", 0, 50),
        K("CONSUMEALCOHOL", "Consumed Alcohol in last 24 hours", 51, 90)},
       {K("APPEARINTOX", one ? "Appears Intoxicated" : "Alcohol Intoxicated", 0, 50),
        C("Consumed:", 51, 17), K("ALCOHOLAM", "AM", 68, 15), K("ALCOHOLPM", "PM", 84, 15),
        K("LIQUOR", "Liquor", 100, 22), K("BEER", "Beer", 123, 20), K("WINE", "Wine", 144, 20)},
       {C("How Often?", 0, 19), F("ALCOHOL_HOWOFTEN", 19, 80), C("Last Time?", 102, 18),
        F("ALCOHOL_LASTTIME", 120, 82)},
       {C("What Kind?", 0, 19), F("ALCOHOL_WHATKIND", 19, 80), C("How Much?", 102, 18),
        F("ALCOHOL_HOWMUCH", 120, 82)}});
  s.push_back({{C("Drugs", 0, 60)},
               {K("DRUGUSAGE", one ? "Drug Use/Abuse" : "Drug Abuse", 0, 50),
                K("DRUGSLATELY", "Used in last 24 hours", 51, 50),
                K("DRUGPROGRAM", "Drug/Alcohol Treatment Program", 102, 90)},
               {K("SIGNSOFDRUG", "Signs of Drug Abuse", 0, 50), C("Consumed:", 51, 17),
                K("DRUGAM", "AM", 68, 15), K("DRUGPM", "PM", 84, 15)},
               {K("NEEDLEMARKS", "Needle Marks", 0, 50)},
               {C(one ? "HowOften?" : "How Often?", 0, 19), F("DRUGS_HOWOFTEN", 19, 80),
                C("Last Time?", 102, 18), F("DRUGS_LASTTIME", 120, 82)},
               {C("What Kind?", 0, 19), F("DRUGS_WHATKIND", 19, 80), C("How Much?", 102, 18),
                F("DRUGS_HOWMUCH", 120, 82)}});
  s.push_back({{C("Tobacco Use", 0, 30), K("CHEWTOBACCO", "Chew Tobacco", 32, 32),
                K("SMOKE", "Smoke", 66, 25), K("CIGARETTE", "Cigarette", 93, 28),
                K("PIPE", "Pipe", 123, 20), K("CIGAR", "Cigar", 145, 20)}});
  s.push_back({{K("USEMEDICINE", "Currently Taking Medication(s)", 0, 90)},
               Explain("Current Medications:", 34, "MEDICATIONUSED")});
  s.push_back({{K("ALLERGICMEDICINE", "Allergic to Medication(s), food, plants, other", 0, 120)},
               Explain("Allergic To:", 21, "MEDALLERGICTO")});
  s.push_back({{K("SPECIFICDIET", "Specific Diet", 0, 60)},
               Explain("Diet Information:", 29, "SPECIFICDIETINFORMATION")});
  s.push_back({{K("PRODUCTIVECOUGH", "Do you currently have a productive cough?", 0, 120)},
               Explain("Explain:", 14, "PRODUCTIVECOUGHEXPLAIN")});
  s.push_back({{K("WEIGHTLOSS_DIETING", "Have you had weight loss without dieting?", 0, 120)},
               Explain("Explain:", 14, "WEIGHTLOSS_DIETINGEXPLAIN")});
  s.push_back({{K("TIREDNESS_FATIGUE", "Have you had unusual tiredness or fatigue?", 0, 120)},
               Explain("Explain:", 14, "TIREDNESS_FATIGUEEXPLAIN")});
  s.push_back({{K("MOBILITY_RESTRICTED",
                  "Is your mobility restricted in any way due to deformity, cast, injury, etc.?  "
                  "If yes, explain.",
                  0, kWidthMm)},
               {M("MOBILITY_RESTRICTEDEXPLAIN", 4, kWidthMm - 4)}});
  s.push_back({{C("Have you ever been exposed to AIDS, hepatitis, TB, VD, or other communicable "
                  "diseases?  If yes, explain.",
                  0, kWidthMm)},
               {M("EXPOSEDTOEXPLAIN", 4, kWidthMm - 4)}});
  s.push_back({Explain("Any Medical or Psychiatric Problems?", 60, "PROBLEMSOTHER")});
  s.push_back({{C("Comments:", 0, 18), R("MEDICATIONINFO", 18, kWidthMm - 18)}});
  s.push_back({{C("Placement Recommendation", 0, 60)},
               {K("PLACEMENT_EMERGENCYROOM", "Emergency Room", 0, 40),
                K("PLACEMENT_GENERALPOP", "General Population", 41, 40),
                K("PLACEMENT_INFIRMARY", "Infirmary", 82, 30),
                K("PLACEMENT_ISOLATION", "Isolation", 113, 28),
                K("PLACEMENT_OBSERVATION", "Observation", 142, 30),
                K("PLACEMENT_NEXTSICKCALL", "Next Sick Call", 173, 30)},
               Explain("Placement Remarks:", 31, "PLACEMENT_REMARKS")});
  return s;
}

// Places one section's lines on a band; memos and rich text grow it.
void AddSection(TBandBuilder& band, TReportPipeline* rows, const TSection& section,
                TScreeningLayout layout) {
  const QFont caption = Arial(8, fsBold);
  const QFont value = Arial(8);
  double y = 0.4;
  for (const TLine& line : section) {
    for (const TCell& cell : line) {
      switch (cell.Kind) {
        case TCellKind::ckCaption:
        case TCellKind::ckText:
          band.Label(cell.Text)
              .Font(cell.Kind == TCellKind::ckCaption ? caption : value)
              .AutoSize(false)
              .At(cell.X, y, cell.W, kLineMm);
          break;
        case TCellKind::ckCheck:
          band.CheckBox(cell.Field, rows).At(cell.X, y + 0.5, 3.2, 3.2).Name(cell.Field);
          band.Label(cell.Text).Font(value).AutoSize(false).At(cell.X + 4.2, y, cell.W - 4.2,
                                                               kLineMm);
          break;
        case TCellKind::ckField: {
          auto text = band.DBText(cell.Field, rows).Font(value).At(cell.X, y, cell.W, kLineMm);
          if (!cell.Format.isEmpty()) text.Format(cell.Format);
          if (MedicalScreeningTexts::HasEmptyText(layout, cell.Field))
            text.OnGetText([rows, layout, field = cell.Field](QString& shown) {
              const QVariant stored = rows->GetFieldValue(field);
              if (stored.isNull() || stored.toString().isEmpty())
                shown = MedicalScreeningTexts::FieldText(layout, field, stored);
            });
          break;
        }
        case TCellKind::ckMemo:
          band.Memo(cell.Field, rows)
              .Font(value)
              .At(cell.X, y, cell.W, kLineMm)
              .OnGetText([rows, layout, field = cell.Field](QString& shown) {
                const QVariant stored = rows->GetFieldValue(field);
                if (stored.isNull() || stored.toString().isEmpty())
                  shown = MedicalScreeningTexts::FieldText(layout, field, stored);
              });
          break;
        case TCellKind::ckRich: {
          TReportRichText* rich = band.RichText(cell.Field, rows).At(cell.X, y, cell.W, kLineMm);
          rich->Font = value;
          rich->OnGetText = [rows, layout, field = cell.Field](QString& shown) {
            const QVariant stored = rows->GetFieldValue(field);
            if (stored.isNull()) shown = MedicalScreeningTexts::FieldText(layout, field, stored);
          };
          break;
        }
        case TCellKind::ckName: {
          const QString who = cell.Field;
          band.Label(QString())
              .Font(value)
              .AutoSize(false)
              .At(cell.X, y, cell.W, kLineMm)
              .Name(who == QLatin1String("INMATE") ? QStringLiteral("InmateName") : QString())
              .OnGetText([rows, who](QString& shown) {
                if (who == QLatin1String("INMATE")) {
                  shown = ReportRowTexts::InmateName(*rows);
                  return;
                }
                const QString last = who == QLatin1String("KIN") ? QStringLiteral("KINLNAME")
                                                                 : QStringLiteral("EMERGCONTLNAME");
                shown = MedicalScreeningTexts::ContactName(
                    rows->GetFieldValue(who + QStringLiteral("FNAME")),
                    rows->GetFieldValue(who + QStringLiteral("MNAME")), rows->GetFieldValue(last));
              });
          break;
        }
        case TCellKind::ckRule:
          band.Rule(y + kLineMm / 2, TLineStyle::Solid, 0.75, 0, kWidthMm);
          break;
      }
    }
    y += kLineMm;
  }
  band.Height(y + 0.6);
}

TLayoutBuilder Start(TReport& report, const TEntryInputs& inputs) {
  TLayoutBuilder b(report);
  b.Letter().Margins(6.35).TwoPass().Pipeline(inputs.Pipeline).Title(inputs.Title);
  return b;
}

// "Booking No:" and "MNI No:" of the row being printed, a line, then the
// usual footer below it.
void AddFooter(TLayoutBuilder& b, const TEntryInputs& inputs) {
  TBandBuilder footer = b.PageFooter(14);
  const QFont caption = Arial(8, fsBold);
  footer.Label(QStringLiteral("Booking No:")).Font(caption).AutoSize(false).At(0, 0, 20, kLineMm);
  footer.DBText(QStringLiteral("BOOKNO"), inputs.Pipeline)
      .Font(Arial(8))
      .At(20, 0, 40, kLineMm)
      .Name(QStringLiteral("FooterBookNo"));
  footer.Label(QStringLiteral("MNI No:")).Font(caption).AutoSize(false).At(64, 0, 14, kLineMm);
  footer.DBText(QStringLiteral("ECSOID"), inputs.Pipeline)
      .Font(Arial(8))
      .At(78, 0, 40, kLineMm)
      .Name(QStringLiteral("FooterMniNo"));
  footer.Rule(kLineMm + 0.3, TLineStyle::Solid, 0.75, 0, kWidthMm);
  TBandBuilder usual = b.PageFooter(14);
  // The usual footer fills the band from its top; placed below our lines.
  const std::size_t before = usual.Band()->Components().size();
  AddStandardPageFooter(usual, inputs.UserName);
  for (std::size_t i = before; i < usual.Band()->Components().size(); ++i)
    usual.Band()->Components()[i]->Box.translate(0, Um::FromMm(kLineMm + 1));
  usual.Height(14);
}

// The booking group and the 25 screening sections, each a growing header
// of a group on MEDICALNO.
void AddForm(TLayoutBuilder& b, const TEntryInputs& inputs, TScreeningLayout layout) {
  TReportPipeline* rows = inputs.Pipeline;
  TGroupBuilder booking = b.Group(QStringLiteral("BOOKNO"));
  TBandBuilder heading = booking.Header(kLineMm).Stretch();
  AddSection(heading, rows, BookingHeading(layout), layout);
  for (const TSection& section : ScreeningSections(layout)) {
    TBandBuilder header = b.Group(QStringLiteral("MEDICALNO")).Header(kLineMm).Stretch();
    AddSection(header, rows, section, layout);
  }
  b.Group(QStringLiteral("MEDICALNO")).Footer(2).Rule(0.8, TLineStyle::Solid, 0.75, 0, kWidthMm);
  b.Detail(0);
}

}  // namespace

void BuildMedicalScreen(TReport& report, const TEntryInputs& inputs) {
  TLayoutBuilder b = Start(report, inputs);
  TBandBuilder title = b.TitleBand(30);
  TAgencyHeaderSettings settings = inputs.Agency.HeaderSettings(inputs.Title, inputs.Pipeline);
  const TEntrySelection& range = inputs.Selection;
  settings.RangeFrom = [&range] {
    return MedicalReportsTexts::RangeDate(range.DateFrom) + QLatin1Char(' ') +
           MedicalReportsTexts::RangeTime(range.TimeFrom);
  };
  settings.RangeTo = [&range] {
    return MedicalReportsTexts::RangeDate(range.DateTo) + QLatin1Char(' ') +
           MedicalReportsTexts::RangeTime(range.TimeTo);
  };
  const TAgencyHeader header = AddAgencyHeader(title, settings);
  if (header.Title) header.Title->Name = QStringLiteral("pplblMedScreenTitle");
  TBandBuilder page = b.PageHeader(8);
  page.Label(inputs.Title)
      .Font(TimesNewRoman(12, fsBold))
      .AutoSize(false)
      .Center()
      .At(0, 0.5, kWidthMm, 5.5)
      .Name(QStringLiteral("pplblMedScreenHeader"));
  page.Rule(6.5, TLineStyle::Solid, 0.75, 0, kWidthMm);
  AddFooter(b, inputs);
  AddForm(b, inputs, TScreeningLayout::slAll);
}

void BuildMedicalSelectOne(TReport& report, const TEntryInputs& inputs,
                           const TScreeningSignatures& signatures) {
  TLayoutBuilder b = Start(report, inputs);
  TBandBuilder title = b.TitleBand(30);
  TReportPipeline* rows = inputs.Pipeline;
  TAgencyHeaderSettings settings = inputs.Agency.HeaderSettings(QString());
  TAgencyHeader header = AddAgencyHeader(title, settings);
  // The inmate's name stands where a run's title would, the form's name
  // under it.
  if (header.Title)
    header.Title->OnGetText = [rows](QString& text) { text = ReportRowTexts::InmateName(*rows); };
  const double formTop = header.Title ? header.Title->Box.bottom() / 1000.0 + 0.5 : 14;
  title.Label(QStringLiteral("Medical Screening Report"))
      .Font(Arial(11, fsBold))
      .AutoSize(false)
      .Center()
      .At(30, formTop, kWidthMm - 60, 5);
  if (header.BottomRule) header.BottomRule->Box.moveTop(Um::FromMm(formTop + 6));
  title.Height(formTop + 7.5);
  AddFooter(b, inputs);
  AddForm(b, inputs, TScreeningLayout::slSelectOne);

  // The signatures: inmate and witness side by side, the officer below.
  TBandBuilder summary = b.Summary(58);
  struct TSignaturePlace {
    TReportPipeline* Rows;
    const char* Caption;
    const char* Name;
    double X, Y;
    bool Visible;
  };
  const TSignaturePlace places[] = {
      {signatures.Inmate, "Inmate Signature", "InmateSig", 0, 4, true},
      {signatures.Witness, "Witness Signature", "WitnessSig", 110, 4, signatures.ShowWitness},
      {signatures.Officer, "Officer Signature", "OfficerSig", 0, 32, true},
  };
  for (const TSignaturePlace& place : places) {
    const QString name = QString::fromLatin1(place.Name);
    if (place.Rows) {
      TReportDBImage* image = summary.Image(QStringLiteral("SIGNATUREIMAGE"), place.Rows)
                                  .At(place.X, place.Y, 90, 16)
                                  .Name(QStringLiteral("img") + name)
                                  .Visible(place.Visible);
      image->Stretch = true;
      image->KeepAspect = false;
    }
    summary.Rule(place.Y + 17, TLineStyle::Solid, 0.75, place.X, 90)
        .Name(QStringLiteral("line") + name)
        .Visible(place.Visible);
    summary.Label(QString::fromLatin1(place.Caption))
        .Font(Arial(8, fsBold))
        .AutoSize(false)
        .At(place.X, place.Y + 18, 90, kLineMm)
        .Name(QStringLiteral("lbl") + name)
        .Visible(place.Visible);
  }
}
