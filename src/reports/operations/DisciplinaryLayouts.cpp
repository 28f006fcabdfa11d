#include "reports/operations/DisciplinaryLayouts.h"

#include "core/RegionalFormats.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportGraphics.h"
#include "reports/engine/ReportText.h"
#include "reports/framework/run/AgencyBlock.h"

#include <algorithm>
#include <vector>

using namespace VisitorLayoutParts;

namespace {

constexpr double kUnderMm = 3;     // a caption under its fill-in line
constexpr double kMemoMm = 31.75;  // the memos' designed height
constexpr double kRowMm = 4.5;     // a checklist row

QFont SmallFont() {
  return Arial(6.5);
}

QString FieldText(TReportPipeline* rows, const QString& field, const char* format) {
  if (rows->IsFieldNull(field)) return {};
  if (!format) return rows->GetFieldAsString(field);
  return FormatDateTime(QString::fromLatin1(format), rows->GetFieldValue(field).toDateTime());
}

// "ddddd t" of a date column and a time column; either may be NULL.
TTextOf DateTime(TReportPipeline* rows, const char* date, const char* time) {
  const QString d = QString::fromLatin1(date), t = time ? QString::fromLatin1(time) : QString();
  return [rows, d, t] {
    QString text = FieldText(rows, d, "ddddd");
    if (!t.isEmpty() && !rows->IsFieldNull(t))
      text = (text + QLatin1Char(' ') + FieldText(rows, t, "t")).trimmed();
    return text;
  };
}

TTextOf Plain(TReportPipeline* rows, const char* field) {
  const QString f = QString::fromLatin1(field);
  return [rows, f] { return FieldText(rows, f, nullptr); };
}

TTextOf Blank() {
  return [] { return QString(); };
}

// A fill-in line: the text on it, its caption under it.
void Over(TBandBuilder& band, TTextOf text, const char* caption, double x, double y, double w) {
  Computed(band, x, y, w, std::move(text));
  band.Rule(y + kLineMm, TLineStyle::Solid, 0.5, x, w);
  band.Label(QString::fromLatin1(caption))
      .Font(SmallFont())
      .AutoSize(false)
      .At(x, y + kLineMm + 0.2, w, kUnderMm);
}

void Heading(TBandBuilder& band, const char* text, double y, double w) {
  band.Label(QString::fromLatin1(text)).Font(Arial(8, fsBold)).AutoSize(false).At(0, y, w, kLineMm);
}

struct TBox {
  const char* Field;
  const char* Caption;
};

// Check boxes side by side from x, each with its caption after it.
void Boxes(TBandBuilder& band, TReportPipeline* rows, const std::vector<TBox>& boxes, double x,
           double y, double step) {
  for (const TBox& box : boxes) {
    band.CheckBox(QString::fromLatin1(box.Field), rows).At(x, y + 0.4, 3, 3);
    band.Label(QString::fromLatin1(box.Caption))
        .Font(Arial(7.5))
        .AutoSize(false)
        .At(x + 4, y, step - 4, kLineMm);
    x += step;
  }
}

// A memo of Times New Roman 10 across the page: stretched to its text, but
// a NULL column keeps the designed height and prints empty.
void Memo(TBandBuilder& band, TReportPipeline* rows, const char* field, double y, double w) {
  TItem<TReportMemo> memo =
      band.Memo(QString::fromLatin1(field), rows).Font(TimesNewRoman(10)).At(0, y, w, kMemoMm);
  TReportMemo* component = memo;
  const QString name = QString::fromLatin1(field);
  band.BeforePrint([component, rows, name] { component->Stretch = !rows->IsFieldNull(name); });
}

// A section: a footer of a group on DISPLNNO, kept together.
TBandBuilder Section(TLayoutBuilder& b, TReportPipeline* rows, double height) {
  TGroupBuilder group = b.Group(QStringLiteral("DISPLNNO"), rows);
  group.KeepTogether(true);
  return group.Footer(height);
}

void AddChargeSection(TLayoutBuilder& b, TReportPipeline* rows) {
  const double w = b.PrintableWidthMm();
  TBandBuilder s = Section(b, rows, 1);
  double y = 1;
  Over(s, Plain(rows, "EVENTNO"), "EVENT #", 0, y, 45);
  Over(s, Plain(rows, "DISPLNNO"), "REPORT #", 55, y, 45);
  Over(s, DateTime(rows, "INCIDENT_DATE", "INCIDENT_TIME"), "INCIDENT DATE AND TIME ", 110, y,
       w - 110);
  y += 10;
  Heading(s,
          "Charge and Category - from the Current Edition of Inmate Rules and Regulations Booklet",
          y, w);
  y += 5.5;
  Caption(s, QStringLiteral("Charge Code:"), 0, y, 20);
  Computed(s, 20, y, 30, Plain(rows, "RULE_NUM"));
  s.Rule(y + kLineMm, TLineStyle::Solid, 0.5, 20, 30);
  Caption(s, QStringLiteral("Charge Description:"), 55, y, 30);
  Computed(s, 85, y, w - 85, Plain(rows, "RULE_CHARGE"));
  s.Rule(y + kLineMm, TLineStyle::Solid, 0.5, 85, w - 85);
  y += 7;
  Heading(s, "REPORTING OFFICER OR STAFF MEMBER:", y, w);
  y += 5;
  Over(s, Blank(), "Reporting Officer Signature", 0, y, 65);
  Over(s, Plain(rows, "REPT_BY"), "Reporting Officer", 70, y, 80);
  Over(s, Plain(rows, "REPT_BY_PERNO"), "Officer ID", 155, y, w - 155);
  y += 9;
  Over(s, Plain(rows, "DELIV_BY_OFFNAME"), "Delivering Officer", 0, y, 95);
  Over(s, DateTime(rows, "DELIV_DATE", "DELIV_TIME"), "Date and Time Delivered", 105, y, w - 105);
  y += 9;
  Over(s, Blank(), "Inmate Signature", 0, y, 95);
  Over(s, Blank(), "Date and Time Signed", 105, y, w - 105);
  y += 9;
  Caption(s, QStringLiteral("Investigation - Date and Time Began"), 0, y, 55);
  Computed(s, 55, y, 60, DateTime(rows, "INVESTIGATE_DATE_BEGAN", "INVESTIGATE_TIME_BEGAN"));
  y += 5.5;
  Heading(s, "Inmate Statement and Attitude:", y, w);
  y += kLineMm + 0.5;
  Memo(s, rows, "INMATE_STATEMENT", y, w);
  s.Height(y + kMemoMm + 1);
}

void AddOtherFactsSection(TLayoutBuilder& b, TReportPipeline* rows) {
  const double w = b.PrintableWidthMm();
  TBandBuilder s = Section(b, rows, 1);
  Heading(s, "Other Facts about the Incident:", 1, w);
  Memo(s, rows, "OTHER_FACTS", 5.5, w);
  s.Height(5.5 + kMemoMm + 1);
}

void AddCommitteeSection(TLayoutBuilder& b, TReportPipeline* rows) {
  const double w = b.PrintableWidthMm();
  TBandBuilder s = Section(b, rows, 1);
  double y = 1;
  Over(s, Plain(rows, "INVESTIGATED_BY"), "Investigating Officer", 0, y, 95);
  Over(s, DateTime(rows, "INVESTIGATE_DATE_COMP", "INVESTIGATE_TIME_COMP"),
       "Date and Time Completed", 105, y, w - 105);
  y += 9.5;
  s.Label(QStringLiteral("COMMITTEE ACTION(S)"))
      .Font(Arial(10, fsBold))
      .AutoSize(false)
      .Center()
      .At(0, y, w, 5);
  y += 6;
  Heading(s, "Inmate comments to Committee regarding the Incident:", y, w);
  y += kLineMm + 0.5;
  Memo(s, rows, "INMATE_CMTS_TOCOMM", y, w);
  s.Height(y + kMemoMm + 1);
}

void AddFindingsSection(TLayoutBuilder& b, TReportPipeline* rows) {
  const double w = b.PrintableWidthMm();
  TBandBuilder s = Section(b, rows, 1);
  double y = 1;
  Heading(s, "INMATE'S PLEA:", y, 45);
  Boxes(s, rows,
        {{"INMATE_PLEA_GUILTY", "GUILTY"},
         {"INMATE_PLEA_NOTGUILTY", "NOT GUILTY"},
         {"INMATE_PLEA_NOCONTEST", "NO CONTEST"}},
        50, y, 32);
  y += 5;
  Heading(s, "COMMITTEE FINDINGS:", y, 45);
  Boxes(s, rows,
        {{"COMMITTEE_FIND_GUILTY", "GUILTY"},
         {"COMMITTEE_FIND_NOTGUILTY", "NOT GUILTY"},
         {"COMMITTEE_FIND_CHARGEDISMISSED", "CHARGE DISMISSED"}},
        50, y, 32);
  y += 5.5;
  Heading(s, "Committee Findings are based on the following information:", y, w);
  y += kLineMm + 0.5;
  Memo(s, rows, "COMMITTEE_FINDINGS", y, w);
  s.Height(y + kMemoMm + 1);
}

void AddCorrectiveSection(TLayoutBuilder& b, TReportPipeline* rows) {
  const double w = b.PrintableWidthMm();
  TBandBuilder s = Section(b, rows, 1);
  double y = 1;
  s.Label(QStringLiteral("CORRECTIVE ACTION(S)"))
      .Font(Arial(10, fsBold))
      .AutoSize(false)
      .Center()
      .At(0, y, w, 5);
  y += 6;
  Boxes(s, rows, {{"ACTIONS_PRIVILEGESUSP", "Privileges Suspended"}}, 0, y, 40);
  Over(s, Plain(rows, "ACTIONS_PRIVILEGESUSPDAYS"), "Days Privileges Suspended", 42, y, 45);
  Over(s, Plain(rows, "ACTIONS_DISCIPLCONFINEDAYS"), "Days Disciplinary Confinement", 95, y, 50);
  Over(s, Plain(rows, "ACTIONS_DISCIPLCONFINECREDITDAYS"), "Days Credit for Time Served", 152, y,
       w - 152);
  y += 9;
  Over(s, Plain(rows, "DOJSENTINM_GAINTIMEDAYS"), "Days Gain Time Forfeited", 0, y, 45);
  Boxes(s, rows, {{"DOJSENTINM_GAINTIME_FORTEITED", "Gain Time Forfeited"}}, 55, y, 45);
  y += 9;
  Over(s, Plain(rows, "ADDITIONAL_CMTS"), "Additional Comments", 0, y, w);
  y += 9;
  Heading(s, "Director's Approval for Gain Time Forfeiture:", y, 75);
  Boxes(s, rows,
        {{"DIRECTOR_GAINTIMEFORT_APPROVED", "Approved"},
         {"DIRECTOR_GAINTIMEFORT_NOTAPPROVED", "Not Approved"}},
        80, y, 35);
  y += 5;
  Caption(s, QStringLiteral("Comments/Modifications:"), 0, y, 38);
  Computed(s, 38, y, w - 38, Plain(rows, "DIRECTOR_GAINTIMEFORT_CMTS"));
  s.Rule(y + kLineMm, TLineStyle::Solid, 0.5, 38, w - 38);
  y += 7;
  Caption(s, QStringLiteral("Completed report given to inmate on:"), 0, y, 56);
  Computed(s, 56, y, 40, DateTime(rows, "SERV_DATE", nullptr));
  s.Rule(y + kLineMm, TLineStyle::Solid, 0.5, 56, 40);
  Over(s, Blank(), "Inmate Signature", 105, y, w - 105);
  y += 9;
  Heading(s, "If the inmate was not present, check the following reason:", y, 90);
  Boxes(s, rows, {{"REFUSED", "Refused"}, {"WAIVED", "Waived"}, {"UNRULY", "Unruly"}}, 95, y, 28);
  s.Height(y + kLineMm + 2);
}

struct TQuestion {
  const char* Number;
  std::vector<const char*> Lines;
  std::vector<TBox> Boxes;  // Yes, No (or N/A, Yes, No)
};

void AddChecklistSection(TLayoutBuilder& b, TReportPipeline* rows) {
  const double w = b.PrintableWidthMm();
  TBandBuilder s = Section(b, rows, 1);
  double y = 1;
  Heading(s, "DISCIPLINARY REPORT CHECKLIST:", y, w);
  y += 5;
  const std::vector<TQuestion> questions = {
      {"1.",
       {"Is any member of the disciplinary committee a witness to, or was involved in the "
        "disciplinary action?"},
       {{"MEMBER_COMM_INVOLVED", "Yes"}, {"MEMBER_COMM_INVOLVED_NO", "No"}}},
      {"2.",
       {"Has 24 hours expired since the inmate received, and signed for, their copy of the "
        "disciplinary report?"},
       {{"24HRS_EXPIRED", "Yes"}, {"24HRS_EXPIRED_NO", "No"}}},
      {"3.",
       {"Is the hearing being held within 5 days, excluding weekends and holidays? ( For the "
        "purpose of a day,",
        "1 day is 24 hours from the time the inmate signs for the disciplinary report.)"},
       {{"HEARING_WITHIN5", "Yes"}, {"HEARING_WITHIN5_NO", "No"}}},
      {"4.",
       {"Has the inmate signed for their copy of the disciplinary report?"},
       {{"SIGNED_COPY", "Yes"}, {"SIGNED_COPY_NO", "No"}}},
      {"5.",
       {"If refused, was their refusal witnessed by a staff member?"},
       {{"REFUSAL_WITNESSED", "Yes"}, {"REFUSAL_WITNESSED_NO", "No"}}},
      {"6.",
       {"Was the investigation began within 24 hours and was completed in a reasonable time?"},
       {{"INVESTIGATE_WITHIN24HRS", "Yes"}, {"INVESTIGATE_WITHIN24HRS_NO", "No"}}},
      {"7.",
       {"Is there only one charge per disciplinary report?"},
       {{"ONECHARGE_PERRPT", "Yes"}, {"ONECHARGE_PERRPT_NO", "No"}}},
      {"8.",
       {"If the inmate is not present,  was their presence waived in writing, or did the inmate "
        "refuse to attend,",
        "or was their behavior such that they were restricted?"},
       {{"INMATE_PRESENT_NA", "N/A"}, {"INMATE_PRESENT", "Yes"}, {"INMATE_PRESENT_NO", "No"}}},
      {"9.",
       {"Has the charge and statement of facts been read to the inmate?"},
       {{"CHARGE_READ_INMATE", "Yes"}, {"CHARGE_READ_INMATE_NO", "No"}}},
      {"10.",
       {"Does the inmate need, or request staff assistance to understand the process?",
        "(Assistance is to be provided in the event of a language barrier or if the inmate is "
        "illiterate.)"},
       {{"INMATE_ASSISTANCE", "Yes"}, {"INMATE_ASSISTANCE_NO", "No"}}},
  };
  const double questionW = w - 60;
  const auto ask = [&](const TQuestion& q) {
    s.Label(QString::fromLatin1(q.Number)).Font(Arial(7.5)).AutoSize(false).At(0, y, 6, kLineMm);
    double lineY = y;
    for (const char* line : q.Lines) {
      s.Label(QString::fromLatin1(line))
          .Font(Arial(7.5))
          .AutoSize(false)
          .At(6, lineY, questionW, kLineMm);
      lineY += kRowMm - 0.8;
    }
    const double x = q.Boxes.size() == 3 ? w - 51 : w - 34;
    Boxes(s, rows, q.Boxes, x, y, 17);
    y = std::max(lineY, y + kRowMm);
  };
  for (const TQuestion& q : questions) ask(q);
  Caption(s, QStringLiteral("If assistance was provided, who assisted the inmate?"), 6, y, 80);
  Computed(s, 86, y, w - 86, Plain(rows, "INMATE_ASSISTANCE_WHO"));
  s.Rule(y + kLineMm, TLineStyle::Solid, 0.5, 86, w - 86);
  y += kRowMm + 0.5;
  ask({"11.",
       {"Are witnesses being requested?"},
       {{"WITNESS_REQUESTED", "Yes"}, {"WITNESS_REQUESTED_NO", "No"}}});
  ask({"12.",
       {"Is any information being restricted?"},
       {{"INFO_RESTRICTED", "Yes"}, {"INFO_RESTRICTED_NO", "No"}}});
  Caption(s,
          QStringLiteral("List reasons for not calling witnesses, or restricting information: (ie, "
                         "witnesses or information irrelevant)"),
          6, y, w - 6);
  y += kLineMm;
  Computed(s, 6, y, w - 6, Plain(rows, "INFO_RESTRICTED_REASONS"));
  s.Rule(y + kLineMm, TLineStyle::Solid, 0.5, 6, w - 6);
  y += kRowMm + 0.5;
  ask({"13.",
       {"Is the hearing being postponed?"},
       {{"HEARING_POSTPONED", "Yes"}, {"HEARING_POSTPONED_NO", "No"}}});
  Caption(s, QStringLiteral("If yes, why?"), 6, y, 20);
  Boxes(s, rows, {{"HEARING_FURTHER_REVIEW", "The incident was set aside for further review"}}, 26,
        y, 70);
  Boxes(s, rows, {{"HEARING_INVESTIGATION", "Investigation"}, {"HEARING_CORRECTION", "Correction"}},
        96, y, 30);
  y += kRowMm;
  Boxes(s, rows,
        {{"HEARING_INMATE_UNAVAIL",
          "Due to inmate's illness or unavailability of inmate (on loan, etc)"}},
        26, y, 120);
  y += kRowMm;
  ask({"14.",
       {"Has the inmate been informed of the decision to postpone?"},
       {{"HEARING_POSTPONED_INMATE_NA", "N/A"},
        {"HEARING_POSTPONED_INMATE", "Yes"},
        {"HEARING_POSTPONED_INMATE_NO", "No"}}});
  ask({"15.",
       {"Has the inmate signed for a completed copy of the disciplinary report?"},
       {{"INMATE_SIGNED_COMPCOPY", "Yes"}, {"INMATE_SIGNED_COMPCOPY_NO", "No"}}});

  y += 2;
  Heading(s, "COMMITTEE DR PROCESS REVIEW:", y, w);
  y += 5.5;
  const struct {
    const char* Date;
    const char* Name;
    const char* Signature;
    const char* NameCaption;
  } signers[] = {
      {"CHAIRPERSON_DATE", "CHAIRPERSON_NAME", "Chairperson's Signature", "Chairperson's Name"},
      {"COMMITTEEMEMBER_DATE", "COMMITTEEMEMBER_NAME", "Committee Member's Signature",
       "Committee Member's Name"},
      {"COMMITTEEMEMBER2_DATE", "COMMITTEEMEMBER2_NAME", "Committee Member's Signature",
       "Committee Member's Name"},
  };
  for (const auto& signer : signers) {
    Over(s, DateTime(rows, signer.Date, nullptr), "Date", 0, y, 30);
    Over(s, Blank(), signer.Signature, 35, y, 80);
    Over(s, Plain(rows, signer.Name), signer.NameCaption, 120, y, w - 120);
    y += 9;
  }
  Heading(s, "SHIFT COMMANDER DR PROCESS REVIEW:", y, 65);
  Boxes(s, rows,
        {{"SHIFTCOMMREVIEW_APPROVED", "APPROVED"},
         {"SHIFTCOMMREVIEW_DISAPPROVED", "DISAPPROVED"},
         {"SHIFTCOMMREVIEW_MODIFIED", "MODIFIED"}},
        70, y, 32);
  y += 5.5;
  Heading(s, "Comments:", y, w);
  y += kLineMm + 0.5;
  Memo(s, rows, "SHIFTCOMMREVIEW_CMTS", y, w);
  y += kMemoMm + 1;
  Over(s, DateTime(rows, "SHIFTCOMMREVIEW_DATE", nullptr), "Date", 0, y, 30);
  Over(s, Blank(), "Shift Commander Signature", 35, y, 80);
  Over(s, Plain(rows, "SHIFTCOMMREVIEW_NAME"), "Shift Commander Name", 120, y, w - 120);
  s.Height(y + 9);
}

}  // namespace

void BuildDisciplinaryReport(TReport& report, const TVisitInputs& inputs) {
  report.Name = QStringLiteral("rptActiveDispRept1");
  TLayoutBuilder b(report);
  TReportPipeline* rows = inputs.Rows;
  SetUpPage(b, rows, inputs.Title);
  const double w = b.PrintableWidthMm();

  // The title band: agency, logos and the first report's inmate, the title,
  // then booking, MNI and housing over their captions.
  TBandBuilder title = b.TitleBand(10);
  TAgencyHeaderSettings settings = inputs.Agency->HeaderSettings(inputs.Title);
  settings.TitlePoints = 13;
  TAgencyHeader header = AddAgencyHeader(title, settings);
  const QRect agency = header.AgencyName->Box;
  ShiftDown(title, (agency.y() + agency.height()) / 1000.0, 5.5);
  title.DBText(QStringLiteral("INMATE_NAME"), rows)
      .Font(Arial(11, fsBold))
      .AutoSize(false)
      .Center()
      ->Box = QRect(agency.x(), agency.y() + agency.height(), agency.width(), Um::FromMm(5.5));
  const double top = title->Height / 1000.0 + 1;
  Over(title, Plain(rows, "BOOKNO"), "BOOKING NO", 0, top, 60);
  Over(title, Plain(rows, "MNINO"), "MNI NO", 70, top, 60);
  Over(title, Plain(rows, "CELLNO"), "HOUSING ASSIGNMENT", 140, top, w - 140);
  title.Height(top + kLineMm + kUnderMm + 2);

  TBandBuilder page = b.PageHeader(2 * kLineMm + 2);
  Caption(page, QStringLiteral("Inmate Name"), 0, 0.5, 20);
  Value(page, "INMATE_NAME", rows, 20, 0.5, 90);
  Caption(page, QStringLiteral("MNI No"), 115, 0.5, 12);
  Value(page, "MNINO", rows, 127, 0.5, 35);
  page.SystemVariable(TSystemVarType::PageSetDesc)
      .Font(CaptionFont())
      .Right()
      .AutoSize(false)
      .At(w - 40, 0.5, 40, kLineMm);
  Caption(page, QStringLiteral("Booking No"), 0, 0.5 + kLineMm, 20);
  Value(page, "BOOKNO", rows, 20, 0.5 + kLineMm, 40);
  page.Rule(2 * kLineMm + 1, TLineStyle::Solid, 0.75, 0, w);

  b.Group(QStringLiteral("EVENTNO"), rows).NewPage(true);
  // Footers print innermost first: the last section is the outermost group.
  AddChecklistSection(b, rows);
  AddCorrectiveSection(b, rows);
  AddFindingsSection(b, rows);
  AddCommitteeSection(b, rows);
  AddOtherFactsSection(b, rows);
  AddChargeSection(b, rows);
  b.Detail(0);
  AddPageFooter(b, inputs);
}
