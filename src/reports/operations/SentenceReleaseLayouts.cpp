/*
 * Builds the print layouts of the sentence, release, media, adjustment and reclassification lists
 * on a TLayoutBuilder. Each Build function turns the run's TEntryInputs into TVisitInputs and lays
 * out the title, page header and footer. It then declares group headers keyed on field names such
 * as BOOKNO, CASENO and RELDATE, from outer to inner, and ends with a detail band. Every computed
 * text is a TTextOf lambda that captures the one shared TReportPipeline pointer and a field name,
 * and reads the current row only when the band prints. Because the statements left-join cases and
 * charges, a booking with no case still yields a row, so most case and charge bands print only
 * when CASENO is non-empty.
 */
#include "reports/operations/SentenceReleaseLayouts.h"

#include "core/RegionalFormats.h"
#include "data/KsDataSet.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportText.h"
#include "reports/framework/run/ReportRowTexts.h"
#include "reports/inmates/BookingCounter.h"
#include "reports/inmates/InmateCaseBands.h"
#include "reports/inmates/RostersByNameTexts.h"
#include "reports/operations/SentenceReleaseTexts.h"

using namespace VisitorLayoutParts;

// Copies the pipeline pointer, title, user name and facility, but stores the addresses of
// in.Selection and in.Agency. The returned TVisitInputs is therefore only usable while `in` is
// alive.
TVisitInputs ListInputs(const TEntryInputs& in) {
  TVisitInputs inputs;
  inputs.Rows = in.Pipeline;
  inputs.Title = in.Title;
  inputs.UserName = in.UserName;
  inputs.Facility = in.Facility;
  inputs.Selection = &in.Selection;
  inputs.Agency = &in.Agency;
  return inputs;
}

// `name` becomes the report's Name, which is how callers such as "rptSentenced" identify the
// layout. Page setup runs first, and the title band, page header and footer follow it. `window` is
// passed to AddTitleBand. The lists pass true where their statement filters on a date or time
// window and false where it does not.
void StartList(TLayoutBuilder& b, const TVisitInputs& inputs, const char* name, bool window) {
  b.Report().Name = QString::fromLatin1(name);
  SetUpPage(b, inputs.Rows, inputs.Title);
  AddTitleBand(b, inputs, inputs.Rows, window);
  AddPageHeader(b, inputs);
  AddPageFooter(b, inputs);
}

namespace {

using InmateCaseBands::TCaseRow;
namespace T = SentenceReleaseTexts;

QString Name(const TReportPipeline& rows) {
  return ReportRowTexts::InmateName(rows);
}

// Returns the raw QVariant rather than a string so that callers can test isNull before formatting.
// Formatting a NULL date or amount would print a meaningless value instead of a blank.
QVariant ValueOf(TReportPipeline* rows, const char* field) {
  return rows->GetFieldValue(QString::fromLatin1(field));
}

// The lambda reads the field each time the band prints, not when the layout is built. Text that is
// blank after trimming counts as missing, so a CELLNO of "  " prints "Cell not assigned.", while
// other text is returned untrimmed. `field` and `none` are captured as raw pointers, so they must
// outlive the report; every caller passes string literals or entries of a static table.
TTextOf FieldOr(TReportPipeline* rows, const char* field, const char* none) {
  return [rows, field, none] {
    const QString text = rows->GetFieldAsString(QString::fromLatin1(field));
    return text.trimmed().isEmpty() ? QString::fromLatin1(none) : text;
  };
}

// A NULL field prints as an empty string rather than being formatted. The default format prints
// date and time, and callers pass "ddddd" or "t" when only one part is wanted, as the release
// lists do for RELDATE and RELTIME.
TTextOf Stamp(TReportPipeline* rows, const char* field, const char* format = "ddddd t") {
  return [rows, field, format] {
    const QVariant v = ValueOf(rows, field);
    return v.isNull() ? QString() : FormatDateTime(QString::fromLatin1(format), v.toDateTime());
  };
}

// A NULL amount prints blank. Any other value is converted to double and formatted as currency
// with 2 decimals.
TTextOf Money(TReportPipeline* rows, const char* field) {
  return [rows, field] {
    const QVariant v = ValueOf(rows, field);
    return v.isNull() ? QString() : FormatCurrency(v.toDouble(), 2);
  };
}

// Hands the raw value, NULL included, to `text`, so NULL handling belongs to the given function,
// such as T::Duration or T::TimeWorked.
TTextOf Of(TReportPipeline* rows, const char* field, QString (*text)(const QVariant&)) {
  return [rows, field, text] { return text(ValueOf(rows, field)); };
}

// A check box over a boolean field and its caption, `w` wide.
void Flag(TBandBuilder& band, const char* field, TReportPipeline* rows, const char* caption,
          double x, double y, double w = 40) {
  // The 3.2 mm box sits 0.3 mm below `y` to line up with the caption's text. The caption starts 4
  // mm to its right, so a flag needs 4 + w millimetres.
  band.CheckBox(QString::fromLatin1(field), rows).At(x, y + 0.3, 3.2, 3.2);
  Caption(band, QString::fromLatin1(caption), x + 4, y, w);
}

// A caption and a computed text after it.
void Pair(TBandBuilder& band, const char* caption, double x, double y, double captionW, double w,
          TTextOf text) {
  // The value starts at x + captionW, so captionW is both the caption's width and the value's
  // offset. For example, Pair(..., "Name:", 0, y, 11, 85, ...) puts the caption at 0–11 and the
  // value at 11–96.
  Caption(band, QString::fromLatin1(caption), x, y, captionW);
  Computed(band, x + captionW, y, w, std::move(text));
}

}  // namespace

// The x positions 10, 52 and 160 are the columns that ChargeDetail fills. Moving one caption means
// moving the matching value there too.
void ChargeCaptions(TBandBuilder& band, double y, const char* bond) {
  Caption(band, QStringLiteral("Charge Code"), 10, y, 40);
  Caption(band, QStringLiteral("Charge Description"), 52, y, 100);
  Caption(band, QString::fromLatin1(bond), 160, y, 40);
}

// FCICCODEV, FSDESC and the charge bond of a charge row, under the case.
void ChargeDetail(TLayoutBuilder& b, TReportPipeline* rows, bool memos) {
  // The bond column runs from 160 to the printable width, so its right alignment follows the
  // paper's margin rather than a fixed width.
  const double width = b.PrintableWidthMm();
  TBandBuilder detail = b.Detail(kLineMm);
  // Stretch lets the band grow when the wrapped description at 52–157 needs more than one line.
  // Without `memos`, the band stays one line tall and long descriptions are cut.
  if (memos) detail.Stretch();
  Value(detail, "FCICCODEV", rows, 10, 0, 40);
  auto description =
      Computed(detail, 52, 0, 105, FieldOr(rows, "FSDESC", "No Description Available"));
  if (memos) description.Wrap();
  // Takes the raw BONDCHARGEAMOUNT value and hands it to RostersByNameTexts::ChargeBondAmount,
  // which produces the text. The text is right-aligned so that amounts line up over CaseTotal's
  // sum in the same column.
  Computed(detail, 160, 0, width - 160, [rows] {
    return RostersByNameTexts::ChargeBondAmount(ValueOf(rows, "BONDCHARGEAMOUNT"));
  }).Right();
  // A booking without cases prints its own lines only.
  detail.PrintWhen([rows] { return !rows->GetFieldAsString(QStringLiteral("CASENO")).isEmpty(); });
}

// The case's charge bonds in its footer.
void CaseTotal(TGroupBuilder& group, TReportPipeline* rows, double width) {
  // The footer is one line plus 1 mm tall. A 0.5 mm rule at y 0.3 spans only the bond column, from
  // 150 to the margin, and the total sits 0.8 mm down, below it.
  TBandBuilder footer = group.Footer(kLineMm + 1);
  footer.Rule(0.3, TLineStyle::Solid, 0.5, 150, width - 150);
  // The sum comes from InmateCaseBands::ChargeBondTotal under the name varCaseBond, given the
  // group this footer belongs to and a TCaseRow over the same pipeline. It is styled like a
  // caption and right-aligned in the same 160-to-margin column as ChargeDetail's amounts.
  InmateCaseBands::ChargeBondTotal(footer, QStringLiteral("varCaseBond"), group.Group(),
                                   TCaseRow{rows, true})
      .Font(CaptionFont())
      .Right()
      .At(160, 0.8, width - 160, kLineMm);
  // Same test as the case headers, so a booking whose left join produced no case prints no empty
  // total either.
  footer.PrintWhen([rows] { return !rows->GetFieldAsString(QStringLiteral("CASENO")).isEmpty(); });
}

namespace {

// "Name:", "Booking No:", "MNI No:" on one line.
void NameLine(TBandBuilder& band, TReportPipeline* rows, double y, double width) {
  // Fixed x positions 0, 98 and 150 keep the three captions in the same place on every list that
  // uses this line. The MNI value runs from 163 to the margin.
  Pair(band, "Name:", 0, y, 11, 85, [rows] { return Name(*rows); });
  Caption(band, QStringLiteral("Booking No:"), 98, y, 19);
  Value(band, "BOOKNO", rows, 117, y, 30);
  Caption(band, QStringLiteral("MNI No:"), 150, y, 13);
  Value(band, "ECSOID", rows, 163, y, width - 163);
}

}  // namespace

// Bands are declared in this order: a booking header, a case information header, a second CASENO
// group holding the sentence block and the charge-bond footer, then one detail line per charge.
// The title band gets no window because the Sentenced statement has no date range.
void BuildSentenced(TReport& report, const TEntryInputs& in) {
  TLayoutBuilder b(report);
  const TVisitInputs inputs = ListInputs(in);
  TReportPipeline* rows = inputs.Rows;
  StartList(b, inputs, "rptSentenced", false);
  const double width = b.PrintableWidthMm();

  // Two text lines plus 2 mm. The rule is drawn at 0.3 and the text rows start at 0.8, just below
  // it.
  TBandBuilder booking = Group(b, "BOOKNO", rows).Header(2 * kLineMm + 2);
  booking.Rule(0.3, TLineStyle::Solid, 1, 0, width);
  NameLine(booking, rows, 0.8, width);
  Pair(booking, "Cell Assigned:", 0, 0.8 + kLineMm, 23, 40,
       FieldOr(rows, "CELLNO", "Cell not assigned."));
  Pair(booking, "Classification Code/Description:", 70, 0.8 + kLineMm, 52, 15,
       FieldOr(rows, "CLASSCODE", "N/A"));
  Value(booking, "CLASSCODEDESC", rows, 138, 0.8 + kLineMm, width - 138);

  // Four lines plus 1 mm, with Stretch so that the rich-text COMMENTS at 30–130 can grow the
  // header when a case has long comments.
  TGroupBuilder caseInfo = Group(b, "CASENO", rows);
  TBandBuilder info = caseInfo.Header(4 * kLineMm + 1).Stretch();
  // `y` holds the top of the current text row. Each `y += kLineMm` moves to the next row, and
  // several Pair calls share one row at different x positions.
  double y = 0.5;
  Pair(info, "Case Number:", 5, y, 21, 40,
       [rows] { return rows->GetFieldAsString(QStringLiteral("CASENO")); });
  y += kLineMm;
  Pair(info, "Court Case Number:", 5, y, 30, 35,
       [rows] { return rows->GetFieldAsString(QStringLiteral("COURTCASENUM")); });
  Pair(info, "Court:", 72, y, 11, 50, FieldOr(rows, "COURT", "No court assigned."));
  Caption(info, QStringLiteral("Bond Information:"), 135, y, 30);
  y += kLineMm;
  // By Judge and By LEO are stacked in column 135 under the "Bond Information:" caption of the row
  // above. Case Comments shares By Judge's row on the left.
  Pair(info, "By Judge:", 135, y, 16, 25, Money(rows, "BONDJUDGEAMOUNT"));
  Pair(info, "By LEO:", 135, y + kLineMm, 16, 25, Money(rows, "BONDLEOAMOUNT"));
  Caption(info, QStringLiteral("Case Comments:"), 5, y, 25);
  info.RichText(QStringLiteral("COMMENTS"), rows).At(30, y, 100, kLineMm);
  info.PrintWhen([rows] { return !rows->GetFieldAsString(QStringLiteral("CASENO")).isEmpty(); });

  // The sentence arithmetic is a second header on the same case.
  TGroupBuilder sentence = Group(b, "CASENO", rows);
  // Six lines plus 2 mm. Five text rows start at 0.5 and end at 0.5 + 4·kLineMm, and the charge
  // captions go at 1.0 + 5·kLineMm, filling the sixth line.
  TBandBuilder s = sentence.Header(6 * kLineMm + 2);
  y = 0.5;
  Caption(s, QStringLiteral("Sentence Information"), 5, y, 40);
  Flag(s, "CASEDOCFLAG", rows, "Dept of Corrections", 60, y);
  Flag(s, "CASEGCGAINTIMEFLAG", rows, "Good Conduct Gain Time", 105, y);
  Flag(s, "CASEEXTRAGAINTIMEFLAG", rows, "Extra Gain Time", 150, y);
  y += kLineMm;
  Pair(s, "Start Date:", 5, y, 30, 35, Stamp(rows, "CASESTARTTIME"));
  Pair(s, "Actual Time Served:", 72, y, 35, 30, Of(rows, "CASETIMESERVED", T::Duration));
  Flag(s, "CASEPARTTIMEFLAG", rows, "Weekender", 150, y);
  y += kLineMm;
  Pair(s, "Length:", 5, y, 30, 35, Of(rows, "CASELENGTH", T::Duration));
  Pair(s, "Time Worked in Jail:", 72, y, 35, 30, Of(rows, "CASETIMEWORKED", T::TimeWorked));
  // The value width, width − 176, runs the field from 176 to the margin. The same pattern (width −
  // 165) is used for the scheduled in and out times below.
  Pair(s, "Time Served Per Week:", 140, y, 36, width - 176,
       Of(rows, "CASETIMEPERWEEK", T::Duration));
  y += kLineMm;
  Pair(s, "Credit for Time Served:", 5, y, 36, 29,
       Of(rows, "CASECREDITFORTIMESERVED", T::Duration));
  Pair(s, "Gain Time Credit:", 72, y, 35, 30, Of(rows, "CASETIMECREDITED", T::Duration));
  Pair(s, "Scheduled In:", 140, y, 25, width - 165, Of(rows, "CASESCHEDULEIN", T::WeekTime));
  y += kLineMm;
  Pair(s, "End Date:", 5, y, 30, 35, Stamp(rows, "CASEENDTIME"));
  Pair(s, "Time Remaining:", 72, y, 35, 30, Of(rows, "CASETIMEREMAINING", T::Duration));
  Pair(s, "Scheduled Out:", 140, y, 25, width - 165, Of(rows, "CASESCHEDULEOUT", T::WeekTime));
  y += kLineMm;
  ChargeCaptions(s, y + 0.5, "Charge Bond");
  s.PrintWhen([rows] { return !rows->GetFieldAsString(QStringLiteral("CASENO")).isEmpty(); });
  // The charge-bond total is attached to the second CASENO group, the one carrying the sentence
  // block, so it follows that group rather than the case information header.
  CaseTotal(sentence, rows, width);
  // false keeps each charge to one fixed line. Only the juvenile and long release list wraps
  // descriptions.
  ChargeDetail(b, rows, false);
}

// Builds the DOC list: a booking header, a case header with bond flags and bond text, a case
// footer, charge lines and an inmate count in the summary. The title band gets the window because
// SentencedDoc filters on booking date and time.
void BuildSentDoc(TReport& report, const TEntryInputs& in) {
  TLayoutBuilder b(report);
  const TVisitInputs inputs = ListInputs(in);
  TReportPipeline* rows = inputs.Rows;
  StartList(b, inputs, "rptSentDOC1", true);
  const double width = b.PrintableWidthMm();

  TGroupBuilder bookingGroup = Group(b, "BOOKNO", rows);
  TBandBuilder booking = bookingGroup.Header(2 * kLineMm + 2);
  booking.Rule(0.3, TLineStyle::Solid, 1, 0, width);
  double y = 0.8;
  Pair(booking, "Name:", 0, y, 11, 50, [rows] { return Name(*rows); });
  // Mixed-case names such as CourtCaseNum and CaseStartTime match the column names in the
  // SentencedDoc select list.
  Pair(booking, "Court Case No:", 62, y, 24, 28,
       [rows] { return rows->GetFieldAsString(QStringLiteral("CourtCaseNum")); });
  Caption(booking, QStringLiteral("Booking No:"), 116, y, 19);
  Value(booking, "BOOKNO", rows, 135, y, 26);
  Caption(booking, QStringLiteral("MNI No:"), 162, y, 13);
  Value(booking, "ECSOID", rows, 175, y, width - 175);
  y += kLineMm;
  Pair(booking, "Cell Assigned:", 0, y, 23, 45, FieldOr(rows, "CELLNO", "Cell not assigned."));
  // BOOKDATE and BOOKTIME are separate columns. The date part is formatted from one and the time
  // part from the other, then joined with a space.
  Pair(booking, "Booking Date/Time:", 70, y, 31, 35, [rows] {
    return FormatDateTime(QStringLiteral("ddddd"), ValueOf(rows, "BOOKDATE").toDateTime()) +
           QLatin1Char(' ') +
           FormatDateTime(QStringLiteral("t"), ValueOf(rows, "BOOKTIME").toDateTime());
  });
  Pair(booking, "Release Date:", 138, y, 22, width - 160, Stamp(rows, "InmateReleaseTime"));

  TGroupBuilder caseGroup = Group(b, "CASENO", rows);
  TBandBuilder c = caseGroup.Header(5 * kLineMm + 2);
  // Built once and captured by value in the two bond lambdas below, so both read the same pipeline
  // through row.Bond().
  const TCaseRow row{rows, true};
  y = 0.5;
  Pair(c, "Case No:", 5, y, 15, 40,
       [rows] { return rows->GetFieldAsString(QStringLiteral("CASENO")); });
  Pair(c, "Court:", 72, y, 11, 60, FieldOr(rows, "COURT", "No court assigned."));
  // The three bond flags, BondLeo, BondJud and BondNone, are stacked in column 160 on the first
  // three rows. The bond-by text and amount take the next two rows from x 140.
  Flag(c, "BondLeo", rows, "Bond by Leo", 160, y, 35);
  y += kLineMm;
  Pair(c, "Start Date:", 5, y, 36, 29, Stamp(rows, "CaseStartTime"));
  Pair(c, "Actual Time Served:", 72, y, 35, 30, Of(rows, "CaseTimeServed", T::Duration));
  Flag(c, "BondJud", rows, "Bond by Judge", 160, y, 35);
  y += kLineMm;
  Pair(c, "Length:", 5, y, 36, 29, Of(rows, "CaseLength", T::Duration));
  Pair(c, "Time Worked in Jail:", 72, y, 35, 30, Of(rows, "CaseTimeWorked", T::TimeWorked));
  Flag(c, "BondNone", rows, "No Bond", 160, y, 35);
  y += kLineMm;
  Pair(c, "Credit for Time Served:", 5, y, 36, 29,
       Of(rows, "CaseCreditForTimeServed", T::Duration));
  Pair(c, "Gain Time Credit:", 72, y, 35, 30, Of(rows, "CaseTimeCredited", T::Duration));
  Computed(c, 140, y, width - 140, [row] { return RostersByNameTexts::BondBy(row.Bond()); });
  y += kLineMm;
  Pair(c, "End Date:", 5, y, 36, 29, Stamp(rows, "CaseEndTime"));
  Pair(c, "Time Remaining:", 72, y, 35, 30, Of(rows, "CaseTimeRemaining", T::Duration));
  Computed(c, 140, y, width - 140, [row] { return RostersByNameTexts::BondAmount(row.Bond()); });
  // The captions go one line below the End Date row: 0.5 + 4·kLineMm + kLineMm + 0.5 = 1.0 +
  // 5·kLineMm.
  ChargeCaptions(c, y + kLineMm + 0.5, "Bond Amount");
  // The header was created at 5·kLineMm + 2, which cannot hold captions starting at 1.0 +
  // 5·kLineMm. It is enlarged to six lines plus 2 mm so they fit.
  c.Height(6 * kLineMm + 2);
  c.PrintWhen([rows] { return !rows->GetFieldAsString(QStringLiteral("CASENO")).isEmpty(); });
  CaseTotal(caseGroup, rows, width);
  ChargeDetail(b, rows, false);

  // The summary prints once at the end. BookingCount supplies the varInmateTotal value shown after
  // the "Inmate Total:" caption, at 25–55 mm with autosize turned off.
  TBandBuilder summary = b.Summary(kLineMm + 2);
  Caption(summary, QStringLiteral("Inmate Total:"), 0, 1, 25);
  BookingCount(summary, QStringLiteral("varInmateTotal"), rows)
      .Font(CaptionFont())
      .AutoSize(false)
      .At(25, 1, 30, kLineMm);
}

namespace {

// The booking block of the release lists: name, times, officers; `long`
// adds the date of birth.
void ReleasedBooking(TBandBuilder& band, TReportPipeline* rows, double width, bool withDob) {
  // Lays out four rows from y 0.5: name and release time, booking and MNI numbers with the booking
  // date, then the releasing and supervising officers' names, then their numbers. It draws no
  // rule, so callers add their own.
  double y = 0.5;
  Pair(band, "Name:", 0, y, 11, 90, [rows] { return Name(*rows); });
  Pair(band, "Release Time:", 120, y, 23, 30, Stamp(rows, "RELTIME", "t"));
  y += kLineMm;
  Caption(band, QStringLiteral("Booking No:"), 0, y, 19);
  Value(band, "BOOKNO", rows, 19, y, 35);
  Caption(band, QStringLiteral("MNI No:"), 60, y, 13);
  Value(band, "ECSOID", rows, 73, y, 35);
  Pair(band, "Booking Date:", 120, y, 23, 30, Stamp(rows, "BOOKDATE", "ddddd"));
  // DOB takes 170–179 for its caption and 179 to the margin for the value. Only the long list asks
  // for it.
  if (withDob) Pair(band, "DOB:", 170, y, 9, width - 179, Stamp(rows, "DOB", "ddddd"));
  y += kLineMm;
  Caption(band, QStringLiteral("Releasing Officer:"), 0, y, 30);
  Value(band, "RELOFFNAME", rows, 30, y, 70);
  Caption(band, QStringLiteral("Supervising Officer:"), 105, y, 33);
  Value(band, "RELSUPNAME", rows, 138, y, width - 138);
  y += kLineMm;
  Caption(band, QStringLiteral("Officer No:"), 0, y, 30);
  Value(band, "RELOFFNO", rows, 30, y, 70);
  Caption(band, QStringLiteral("Officer No:"), 105, y, 33);
  Value(band, "RELSUPNO", rows, 138, y, width - 138);
}

}  // namespace

// Groups by release day, with a header and rule, and then by BOOKNO, declared with no band of its
// own. Each row prints as one tall detail band: the booking block, seven release reasons in two
// columns and a furlough line.
void BuildRelInmatesShort(TReport& report, const TEntryInputs& in) {
  TLayoutBuilder b(report);
  const TVisitInputs inputs = ListInputs(in);
  TReportPipeline* rows = inputs.Rows;
  StartList(b, inputs, "rptRelInmatesShort", true);
  const double width = b.PrintableWidthMm();
  TBandBuilder day = Group(b, "RELDATE", rows).Header(kLineMm + 2);
  day.Rule(0.3, TLineStyle::Solid, 1, 0, width);
  Pair(day, "Release Date:", 0, 1, 23, 40, Stamp(rows, "RELDATE", "ddddd"));
  Group(b, "BOOKNO", rows);

  // Nine lines plus 2 mm. Rows 0–3 hold the booking block, reasons start at 4·kLineMm + 1 in four
  // rows, furlough goes at 8·kLineMm + 1, and a dotted rule sits at 9·kLineMm + 1.5.
  TBandBuilder detail = b.Detail(9 * kLineMm + 2);
  ReleasedBooking(detail, rows, width, false);
  double y = 4 * kLineMm + 1;
  // Flag is the boolean field behind the check box, Caption its label, DetailCaption an optional
  // second label such as "Authority:", and Field the value printed after them.
  struct TReason {
    const char* Flag;
    const char* Caption;
    const char* DetailCaption;
    const char* Field;
  };
  // Table order sets the layout: even entries go in the left column (x 0) and odd ones in the
  // right (x 105), two per row. For example, n = 3 (RELDEMANDAGENCY) goes at x 105, one line below
  // the first reason row.
  static const TReason kReasons[] = {
      {"RELCOURTORDER", "Court Order", "Authority:", "RELCOURTAUTH"},
      {"BONDOUT", "Bond Out Payment", nullptr, "BONDOUTAMOUNT"},
      {"RELROR", "ROR/PTR/OTHER", "Authority:", "RELRORPER"},
      {"RELDEMANDAGENCY", "Demanding Agency", nullptr, "RELDEMANDAGNCYDESC"},
      {"RELTXR", "Transferred To:", nullptr, "RELTXRTO"},
      {"RELCARECENTER", "Care Center", nullptr, "RELCARECENTERDESC"},
      {"RELEXT", "Extradited To", nullptr, "RELEXTTO"},
  };
  int n = 0;
  for (const TReason& r : kReasons) {
    const double x = (n % 2) ? 105 : 0;
    const double at = y + (n / 2) * kLineMm;
    detail.CheckBox(QString::fromLatin1(r.Flag), rows).At(x, at + 0.3, 3.2, 3.2);
    Caption(detail, QString::fromLatin1(r.Caption), x + 4, at, 33);
    // The value starts 37 mm into its column, after the 33 mm caption. When a detail caption
    // exists, it takes 17 mm more and the value moves right by the same amount.
    double fx = x + 37;
    if (r.DetailCaption) {
      Caption(detail, QString::fromLatin1(r.DetailCaption), fx, at, 17);
      fx += 17;
    }
    // Compared as bytes against the table's field name. Only the bond-out amount is formatted as
    // currency; every other reason prints its field as stored.
    if (QByteArray(r.Field) == "BONDOUTAMOUNT")
      Computed(detail, fx, at, 40, Money(rows, r.Field));
    else
      Value(detail, r.Field, rows, fx, at, std::min(60.0, x + 100 - fx));
    ++n;
  }
  // Furlough takes its own full row below the four reason rows because it also carries a return
  // date and time, at 105 and 150.
  const double at = y + 4 * kLineMm;
  detail.CheckBox(QStringLiteral("RELFUR"), rows).At(0, at + 0.3, 3.2, 3.2);
  Caption(detail, QStringLiteral("Furlough"), 4, at, 33);
  Value(detail, "RELFURPER", rows, 37, at, 60);
  Pair(detail, "Date:", 105, at, 10, 30, Stamp(rows, "RELFURRETD", "ddddd"));
  Pair(detail, "Time:", 150, at, 10, width - 160, Stamp(rows, "RELFURRETT", "t"));
  // The 0.5 mm dotted rule near the band's bottom separates one released booking from the next.
  detail.Rule(9 * kLineMm + 1.5, TLineStyle::Dotted, 0.5, 0, width);
}

// Groups by release day, then booking, then case, with the case's charge-bond total in a footer
// and wrapped charge lines. It is the only list here whose booking block includes the date of
// birth.
void BuildRelInmatesLong(TReport& report, const TEntryInputs& in) {
  TLayoutBuilder b(report);
  const TVisitInputs inputs = ListInputs(in);
  TReportPipeline* rows = inputs.Rows;
  StartList(b, inputs, "rptRelInmatesLong", true);
  const double width = b.PrintableWidthMm();
  // The juvenile list groups on the release day while it sorts by name, as
  // the suite prints it.
  TBandBuilder day = Group(b, "RELDATE", rows).Header(kLineMm + 2);
  day.Rule(0.3, TLineStyle::Solid, 1, 0, width);
  // RELDATE and RELTIME are formatted separately and joined with a space. Unlike Stamp, nothing
  // here tests for NULL.
  Pair(day, "Release Date/Time:", 0, 1, 31, 60, [rows] {
    return FormatDateTime(QStringLiteral("ddddd"), ValueOf(rows, "RELDATE").toDateTime()) +
           QLatin1Char(' ') +
           FormatDateTime(QStringLiteral("t"), ValueOf(rows, "RELTIME").toDateTime());
  });
  // Four lines plus 1 mm holds ReleasedBooking's four rows, which start at 0.5.
  TBandBuilder booking = Group(b, "BOOKNO", rows).Header(4 * kLineMm + 1);
  ReleasedBooking(booking, rows, width, true);

  TGroupBuilder caseGroup = Group(b, "CASENO", rows);
  // Two lines plus 1 mm: the case row at 0.5 and the charge captions at 0.5 + kLineMm.
  TBandBuilder c = caseGroup.Header(2 * kLineMm + 1);
  Pair(c, "Case No:", 5, 0.5, 15, 30,
       [rows] { return rows->GetFieldAsString(QStringLiteral("CASENO")); });
  Pair(c, "Court Case No:", 52, 0.5, 24, 25,
       [rows] { return rows->GetFieldAsString(QStringLiteral("COURTCASENUM")); });
  Pair(c, "Start Time:", 103, 0.5, 18, 28, Stamp(rows, "CASESTARTTIME"));
  Pair(c, "End Time:", 150, 0.5, 16, width - 166, Stamp(rows, "CASEENDTIME"));
  ChargeCaptions(c, 0.5 + kLineMm, "Charge Bond Amount");
  c.PrintWhen([rows] { return !rows->GetFieldAsString(QStringLiteral("CASENO")).isEmpty(); });
  CaseTotal(caseGroup, rows, width);
  // true wraps long charge descriptions and lets the charge line stretch.
  ChargeDetail(b, rows, true);
}

// Does not call StartList. Instead of the standard page header, it draws a page header of column
// captions, so every page shows the column titles over the one-line-per-booking grid.
void BuildMedia(TReport& report, const TEntryInputs& in) {
  TLayoutBuilder b(report);
  const TVisitInputs inputs = ListInputs(in);
  TReportPipeline* rows = inputs.Rows;
  b.Report().Name = QStringLiteral("rptMedia");
  SetUpPage(b, rows, inputs.Title);
  AddTitleBand(b, inputs, rows, true);
  AddPageFooter(b, inputs);
  const double width = b.PrintableWidthMm();
  // Two lines plus 1 mm fits the two-line captions "Booking\nDate" and "Release\nDate". The rule
  // at 2·kLineMm + 0.5 sits just below them.
  TBandBuilder page = b.PageHeader(2 * kLineMm + 1);
  AddColumnCaptions(page, 0.5,
                    {{QStringLiteral("Name"), 0, 40},
                     {QStringLiteral("Gender"), 41, 10},
                     {QStringLiteral("Race"), 52, 8},
                     {QStringLiteral("Age"), 61, 7},
                     {QStringLiteral("DOB"), 69, 15},
                     {QStringLiteral("Booking\nDate"), 85, 15},
                     {QStringLiteral("Release\nDate"), 101, 15},
                     {QStringLiteral("Jurisdiction"), 117, 18},
                     {QStringLiteral("Address"), 136, 30},
                     {QStringLiteral("Booking No"), 167, 18},
                     {QStringLiteral("MNI No"), 186, width - 186}},
                    Arial(6, fsBold));
  page.Rule(2 * kLineMm + 0.5, TLineStyle::Solid, 0.75, 0, width);

  // One header per booking carries all the person columns in 6 pt type. Case and charge values
  // come later, in the detail.
  TBandBuilder booking = Group(b, "BOOKNO", rows).Header(2 * kLineMm + 1).Font(Arial(6));
  const QFont small = Arial(6);
  // Captures `booking` and `small` by reference. Each call adds one computed text at the given
  // column, on the first row (y 0.5) unless another y is passed.
  const auto at = [&](double x, double w, TTextOf text, double y = 0.5) {
    Computed(booking, x, y, w, std::move(text)).Font(small);
  };
  const auto plain = [rows](const char* field) -> TTextOf {
    return [rows, field] { return rows->GetFieldAsString(QString::fromLatin1(field)); };
  };
  // Each address part is passed through T::Address together with I_LEO from the MNI join, so every
  // part of one booking's address is decided with the same flag.
  const auto address = [rows](const char* field) -> TTextOf {
    return [rows, field] {
      return T::Address(rows->GetFieldAsString(QString::fromLatin1(field)),
                        VariantToBool(ValueOf(rows, "I_LEO")));
    };
  };
  at(0, 40, [rows] { return Name(*rows); });
  at(41, 10, plain("SEX"));
  at(52, 8, plain("RACE"));
  at(61, 7, plain("AGE"));
  at(69, 15, Stamp(rows, "DOB", "ddddd"));
  at(85, 15, Stamp(rows, "BOOKDATE", "ddddd"));
  // RELDATE here is jailbook's INMATERELEASETIME for current bookings or jbhisto's RELDATE for
  // history rows. The Media statement renames both to one column.
  at(101, 15, Of(rows, "RELDATE", T::MediaReleaseDate));
  at(117, 18, FieldOr(rows, "JURISDICTION", "N/A"));
  at(136, 12, address("HOUSENO"));
  at(148, 18, address("STREET"));
  // The second address line is only three-quarters of a line down, so the city, state and zip fit
  // within the 2·kLineMm + 1 header.
  at(136, 14, address("CITY"), 0.5 + kLineMm * 0.75);
  at(150, 6, address("STATE"), 0.5 + kLineMm * 0.75);
  at(156, 10, address("ZIP"), 0.5 + kLineMm * 0.75);
  at(167, 18, plain("BOOKNO"));
  at(186, width - 186, plain("ECSOID"));

  // The case header holds only 5 pt captions and no values. It prints only when the left join
  // produced a case.
  TBandBuilder c = Group(b, "CASENO", rows).Header(kLineMm);
  AddColumnCaptions(c, 0.3,
                    {{QStringLiteral("Case No"), 5, 20},
                     {QStringLiteral("Arresting Agency"), 26, 30},
                     {QStringLiteral("Agency Code"), 57, 15},
                     {QStringLiteral("Case Status"), 73, 13},
                     {QStringLiteral("Status Description"), 87, 25},
                     {QStringLiteral("Statute"), 113, 15},
                     {QStringLiteral("Charge Code"), 129, 15},
                     {QStringLiteral("Charge Description"), 145, 38},
                     {QStringLiteral("Disposition"), 184, width - 184}},
                    Arial(5, fsBold));
  c.PrintWhen([rows] { return !rows->GetFieldAsString(QStringLiteral("CASENO")).isEmpty(); });
  // A 3 mm band that stretches. Each memo is 2.6 mm tall at y 0.2, and its x and width match the
  // case captions above, so long values wrap within their column.
  TBandBuilder detail = b.Detail(3).Stretch().Font(small);
  const auto memo = [&](const char* field, double x, double w) {
    detail.Memo(QString::fromLatin1(field), rows).Font(Arial(5)).At(x, 0.2, w, 2.6);
  };
  memo("CASENO", 5, 20);
  memo("AGENCYNAME", 26, 30);
  memo("AGENCY", 57, 15);
  memo("STATUS", 73, 13);
  memo("STATUSDESC", 87, 25);
  memo("FSN", 113, 15);
  memo("FCICCODEV", 129, 15);
  memo("FSDESC", 145, 38);
  memo("CHRGDISPO", 184, width - 184);
  detail.PrintWhen([rows] { return !rows->GetFieldAsString(QStringLiteral("CASENO")).isEmpty(); });
}

// Groups by booking and case, then prints one detail line per adjustment. CaseAdjustments joins
// case, adjustment list and adjustments with plain equalities, so every row carries a case, and no
// band here tests CASENO.
void BuildInmCaseAdj(TReport& report, const TEntryInputs& in) {
  TLayoutBuilder b(report);
  const TVisitInputs inputs = ListInputs(in);
  TReportPipeline* rows = inputs.Rows;
  StartList(b, inputs, "rptInmCaseAdj", true);
  const double width = b.PrintableWidthMm();
  TBandBuilder booking = Group(b, "BOOKNO", rows).Header(2 * kLineMm + 2);
  booking.Rule(0.3, TLineStyle::Solid, 1, 0, width);
  NameLine(booking, rows, 0.8, width);
  double y = 0.8 + kLineMm;
  Pair(booking, "Cell Assigned:", 0, y, 23, 40, FieldOr(rows, "CELLNO", "Cell not assigned."));
  Pair(booking, "Booking Date/Time:", 66, y, 31, 35, [rows] {
    return FormatDateTime(QStringLiteral("ddddd"), ValueOf(rows, "BOOKDATE").toDateTime()) +
           QLatin1Char(' ') +
           FormatDateTime(QStringLiteral("t"), ValueOf(rows, "BOOKTIME").toDateTime());
  });
  Pair(booking, "Release Date:", 135, y, 22, width - 157, Stamp(rows, "InmateReleaseTime"));

  // Five lines plus 1 mm: four value rows from 0.5 to 0.5 + 3·kLineMm, then the adjustment column
  // captions at 0.5 + 4·kLineMm.
  TBandBuilder c = Group(b, "CASENO", rows).Header(5 * kLineMm + 1);
  y = 0.5;
  Pair(c, "Case No:", 5, y, 15, 30,
       [rows] { return rows->GetFieldAsString(QStringLiteral("CASENO")); });
  Pair(c, "Start Date:", 52, y, 20, 32, Stamp(rows, "CASESTARTTIME"));
  // width − 147 runs the third column's values from 147 to the margin. The same holds for the gain
  // time and time worked rows.
  Pair(c, "Credit for Time Served:", 110, y, 37, width - 147,
       Of(rows, "CASECREDITFORTIMESERVED", T::Duration));
  y += kLineMm;
  Pair(c, "Actual Time Served:", 5, y, 33, 40, Of(rows, "CASETIMESERVED", T::Duration));
  Pair(c, "Gain Time Credit:", 110, y, 37, width - 147, Of(rows, "CASETIMECREDITED", T::Duration));
  y += kLineMm;
  Pair(c, "Length:", 5, y, 15, 30, Of(rows, "CASELENGTH", T::Duration));
  Pair(c, "End Date:", 52, y, 20, 32, Stamp(rows, "CASEENDTIME"));
  Pair(c, "Time Worked in Jail:", 110, y, 37, width - 147,
       Of(rows, "CASETIMEWORKED", T::TimeWorked));
  y += kLineMm;
  Pair(c, "Time Remaining:", 5, y, 27, 40, Of(rows, "CASETIMEREMAINING", T::Duration));
  Caption(c, QStringLiteral("Adjustment Information:"), 52, y, 45);
  y += kLineMm;
  AddColumnCaptions(c, y,
                    {{QStringLiteral("Date/Time"), 10, 30},
                     {QStringLiteral("Amount"), 41, 22},
                     {QStringLiteral("Type"), 64, 55},
                     {QStringLiteral("Adjuster Name/Number"), 120, 40},
                     {QStringLiteral("Comments"), 161, width - 161}});
  // Stretch lets the wrapped Type and Comments columns grow the line. Other columns stay one line
  // tall.
  TBandBuilder detail = b.Detail(kLineMm).Stretch();
  Computed(detail, 10, 0, 30, Stamp(rows, "ADJUSTMENTTIME"));
  Computed(detail, 41, 0, 22, Of(rows, "ADJUSTMENTAMOUNT", T::Duration));
  Computed(detail, 64, 0, 55, Of(rows, "ADJUSTMENTKIND", T::AdjustmentKind)).Wrap();
  // Name and ID are always joined with " / ", so an adjuster with a name but no ID prints a
  // trailing " / ".
  Computed(detail, 120, 0, 40, [rows] {
    return rows->GetFieldAsString(QStringLiteral("ADJUSTERNAME")) + QStringLiteral(" / ") +
           rows->GetFieldAsString(QStringLiteral("ADJUSTERID"));
  });
  Computed(detail, 161, 0, width - 161,
           FieldOr(rows, "ADJUSTMENTCOMMENTS", "No comments available."))
      .Wrap();
}

// Groups inmates by last reclassification date, with the column captions inside each date header,
// and prints one line per inmate. The title band gets no window because the statement filters on a
// cutoff date instead of a range.
void BuildXDaysReclass(TReport& report, const TEntryInputs& in) {
  TLayoutBuilder b(report);
  const TVisitInputs inputs = ListInputs(in);
  TReportPipeline* rows = inputs.Rows;
  StartList(b, inputs, "rptXDaysReclass", false);
  const double width = b.PrintableWidthMm();
  TGroupBuilder day = b.Group(QStringLiteral("LASTRECLASSDATE"), rows);
  // A heading is never left at the foot of a page without a row under it.
  day.Group()->KeepWithDetail = true;
  TBandBuilder h = day.Header(2 * kLineMm + 2);
  h.Rule(0.3, TLineStyle::Solid, 1, 0, width);
  // A NULL LASTRECLASSDATE (never reviewed) prints a blank date. With ORDER BY LASTRECLASSDATE on
  // SQL Server, those rows form the first group.
  Pair(h, "Last Reclass Date:", 0, 0.8, 30, 30, [rows] {
    const QVariant v = ValueOf(rows, "LASTRECLASSDATE");
    return v.isNull() ? QString() : FormatDateTime(QStringLiteral("ddddd"), v.toDateTime());
  });
  Caption(h, QStringLiteral("Classification"), 120, 0.8, 30);
  // The captions sit in the date header rather than in a page header, so they repeat under every
  // date.
  AddColumnCaptions(h, 0.8 + kLineMm,
                    {{QStringLiteral("Name"), 0, 55},
                     {QStringLiteral("Booking  No"), 56, 24},
                     {QStringLiteral("MNI No"), 81, 20},
                     {QStringLiteral("Cell Assigned"), 102, 22},
                     {QStringLiteral("Description"), 125, 40},
                     {QStringLiteral("Gender"), 166, 11},
                     {QStringLiteral("Race"), 178, 9},
                     {QStringLiteral("Age"), 188, width - 188}});
  // The detail columns use the same x positions and widths as the captions in the date header.
  TBandBuilder detail = b.Detail(kLineMm);
  Computed(detail, 0, 0, 55, [rows] { return Name(*rows); });
  Value(detail, "BOOKNO", rows, 56, 0, 24);
  Value(detail, "ECSOID", rows, 81, 0, 20);
  Value(detail, "CELLNO", rows, 102, 0, 22);
  Value(detail, "CLASSCODEDESC", rows, 125, 0, 40);
  Value(detail, "SEX", rows, 166, 0, 11);
  Value(detail, "RACE", rows, 178, 0, 9);
  Value(detail, "AGE", rows, 188, 0, width - 188);
}
