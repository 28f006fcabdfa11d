/*
 * Lays out the charge reports with a layout builder. A title band carries the agency header, and a
 * page header repeats the title from the second page on. A booking group header follows.
 * BuildCharges then adds arrest and case groups over a charge detail; BuildWarrants adds a case
 * group over a warrant detail. A standard page footer closes each page, with an inmate-total
 * summary where the options ask. Printed texts that need logic come from OnGetText callbacks,
 * which read the pipeline's current row when the band prints. Groups nest in the order they are
 * created.
 */
#include "reports/operations/ChargesLayouts.h"

#include "core/RegionalFormats.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/ReportRowTexts.h"
#include "reports/inmates/BookingCounter.h"
#include "reports/inmates/InmateCaseBands.h"
#include "reports/inmates/RostersByNameTexts.h"
#include "reports/operations/ChargesTexts.h"

#include <QStringList>

namespace ChargesLayouts {

namespace {

using InmateCaseBands::TCaseRow;

// Holds references only, so it must not outlive the builder or the inputs. Row() wraps the same
// pipeline each time it is called.
struct TParts {
  TLayoutBuilder& B;
  const TEntryInputs& In;
  TReportPipeline* Rows() const { return In.Pipeline; }
  TCaseRow Row() const { return TCaseRow{In.Pipeline, true}; }
  double Width() const { return B.PrintableWidthMm(); }
};

// Puts a bold caption at (x, w) and the field's text at (fx, fw), both on line y with height 3.2.
// An empty `format` leaves the text's default formatting.
void Field(TBandBuilder& band, const char* caption, double x, double w, const char* field,
           double fx, double fw, double y, const QString& format = {}) {
  band.Label(QString::fromLatin1(caption)).Font(Arial(7, fsBold)).At(x, y, w, 3.2);
  auto text = band.DBText(QString::fromLatin1(field)).At(fx, y, fw, 3.2);
  if (!format.isEmpty()) text.Format(format);
}

// The range bounds are formatted once, at build time, and captured by value, so every page prints
// the same From/To. The title band's height is set from the agency header's bottom plus 1. The
// page header is skipped on the first page, where the title band already shows the title.
void Headings(TParts& p, bool range) {
  TAgencyHeaderSettings settings = p.In.Agency.HeaderSettings(p.In.Title, p.Rows());
  if (range) {
    const TEntrySelection& s = p.In.Selection;
    const QString from = RostersByNameTexts::RangeBound(s.DateFrom, s.TimeFrom);
    const QString to = RostersByNameTexts::RangeBound(s.DateTo, s.TimeTo);
    settings.RangeFrom = [from] { return from; };
    settings.RangeTo = [to] { return to; };
  }
  TBandBuilder title = p.B.TitleBand(10);
  const TAgencyHeader header = AddAgencyHeader(title, settings);
  header.Title->Name = QStringLiteral("pplblTitle");
  title.Height(header.BottomMm + 1);
  TBandBuilder page = p.B.PageHeader(7);
  page.PrintOnFirstPage(false);
  page.Label(p.In.Title)
      .Font(Arial(12, fsBold))
      .AutoSize(false)
      .Center()
      .At(0, 0, p.Width(), 5.5)
      .Name(QStringLiteral("pplblHeader"));
  page.Rule(6);
}

// The booking's lines: name and numbers, description and booking moment,
// and (unless left out) the address.
void BookingHeader(TParts& p, bool address, bool quadrant) {
  // Callbacks capture this pointer, so the pipeline must stay alive for the whole print.
  TReportPipeline* rows = p.Rows();
  TGroupBuilder booking = p.B.Group(QStringLiteral("BOOKNO"));
  booking.KeepTogether();
  // The header is 13 high with the address line at y 9, and 9 high without it.
  TBandBuilder h = booking.Header(address ? 13 : 9).Font(Arial(7));
  h.Label(QStringLiteral("Name:")).Font(Arial(7, fsBold)).At(0, 1, 10, 3.2);
  // Bound to LNAME, but the callback replaces the text with the row's full inmate name.
  h.DBText(QStringLiteral("LNAME"))
      .Font(Arial(7, fsBold))
      .At(11, 1, 70, 3.2)
      .OnGetText([rows](QString& text) { text = ReportRowTexts::InmateName(*rows); });
  Field(h, "Booking No:", 85, 17, "BOOKNO", 103, 30, 1);
  Field(h, "MNI No:", 140, 12, "ECSOID", 153, 30, 1);
  const double y2 = 5;
  Field(h, "Gender:", 0, 11, "SEX", 11, 8, y2);
  Field(h, "Race:", 22, 9, "RACE", 31, 8, y2);
  Field(h, "Age:", 42, 7, "AGE", 49, 8, y2);
  Field(h, "DOB:", 60, 8, "DOB", 68, 17, y2, QStringLiteral("ddddd"));
  Field(h, "Booking Date/Time:", 90, 27, "BOOKDATE", 118, 17, y2, QStringLiteral("ddddd"));
  h.DBText(QStringLiteral("BOOKTIME")).Format(QStringLiteral("t")).At(136, y2, 17, 3.2);
  if (address) {
    h.Label(QStringLiteral("Address:")).Font(Arial(7, fsBold)).At(0, 9, 12, 3.2);
    h.Label(QString())
        .AutoSize(false)
        .At(13, 9, p.Width() - 13, 3.2)
        .OnGetText([rows, quadrant](QString& text) {
          QStringList parts;
          for (const char* field : {"HOUSENO", "QUAD", "STREET", "CITY", "STATE", "ZIP"}) {
            if (!quadrant && QByteArray(field) == "QUAD") continue;
            const QString value = rows->GetFieldAsString(QString::fromLatin1(field)).trimmed();
            if (!value.isEmpty()) parts << value;
          }
          text = parts.join(QLatin1Char(' '));
        });
  }
  // A rule in the booking footer separates one booking from the next.
  booking.Footer(1.5).Rule(0.7);
}

// Three checkboxes are bound to the bond flag fields, each with its caption 3 to the right. "Bond
// Given By" and "Bond Amount" are worked out from row.Bond() each time the band prints. `row` is
// captured by value.
void BondColumns(TBandBuilder& h, const TCaseRow& row, double y) {
  const struct {
    const char* Field;
    const char* Caption;
    double X;
  } bonds[] = {{"BONDLEO", "Bond By Leo", 45},
               {"BONDJUD", "Bond By Judge", 67},
               {"BONDNONE", "Bond None", 90}};
  for (const auto& bond : bonds) {
    h.CheckBox(QString::fromLatin1(bond.Field)).At(bond.X, y + 0.3, 2.4, 2.4);
    h.Label(QString::fromLatin1(bond.Caption)).At(bond.X + 3, y, 18, 3.2);
  }
  h.Label(QStringLiteral("Bond Given By")).Font(Arial(7, fsBold)).At(110, y, 19, 3.2);
  h.Label(QString()).AutoSize(false).At(130, y, 35, 3.2).OnGetText([row](QString& text) {
    text = RostersByNameTexts::BondBy(row.Bond());
  });
  h.Label(QStringLiteral("Bond Amount  ")).Font(Arial(7, fsBold)).At(166, y, 18, 3.2);
  h.Label(QString()).AutoSize(false).At(185, y, 18, 3.2).OnGetText([row](QString& text) {
    text = RostersByNameTexts::BondAmount(row.Bond());
  });
}

// Counts bookings through the "varInmateTotal" variable rather than counting detail rows.
void Summary(TParts& p) {
  TBandBuilder summary = p.B.Summary(6).Font(Arial(8, fsBold));
  summary.Label(QStringLiteral("Inmate Total:")).At(0, 1, 22, 4);
  BookingCount(summary, QStringLiteral("varInmateTotal"), p.Rows())
      .AutoSize(false)
      .At(23, 1, 20, 4);
}

}  // namespace

void BuildCharges(TReport& layout, const TEntryInputs& inputs, const TChargesLayout& o) {
  TLayoutBuilder b(layout);
  b.Letter().Portrait().Margins(6.35, 6.35, 6.35, 19.05).TwoPass().Pipeline(inputs.Pipeline);
  TParts p{b, inputs};
  TReportPipeline* rows = p.Rows();
  Headings(p, o.Range);
  BookingHeader(p, o.Address, o.Quadrant);

  // Created after the booking group, so each arrest date groups within a booking.
  TGroupBuilder arrest = b.Group(QStringLiteral("ARR_DATE"));
  arrest.KeepTogether();
  TBandBuilder a = arrest.Header(4.5).Font(Arial(7));
  Field(a, "Arrest Date/Time:", 0, 24, "ARR_DATE", 25, 17, 0.8, QStringLiteral("ddddd"));
  a.DBText(QStringLiteral("ARR_TIME")).Format(QStringLiteral("t")).At(43, 0.8, 17, 3.2);
  // The release column comes from the options: RELDATE by default, SENTEND on the
  // domestic-violence and probation layouts.
  Field(a, "Release Date:", 70, 19, o.ReleaseField, 90, 20, 0.8, QStringLiteral("ddddd"));

  TGroupBuilder caseGroup = b.Group(QStringLiteral("CASENO"));
  caseGroup.KeepTogether();
  TBandBuilder c = caseGroup.Header(8.5).Font(Arial(7));
  Field(c, "Case No", 5, 12, "CASENO", 18, 25, 0.8);
  BondColumns(c, p.Row(), 0.8);
  AddColumnCaptions(c, 5,
                    {{QStringLiteral("Court"), 5, 15},
                     {QStringLiteral("Charge Code"), 21, 40},
                     {QStringLiteral("Charge Description"), 62, 70},
                     {QStringLiteral("Charge Bond Amount"), 133, 28}},
                    Arial(7, fsBold | fsUnderline));
  TBandBuilder cf = caseGroup.Footer(5).Font(Arial(7, fsBold));
  cf.Rule(0.5, TLineStyle::Solid, 0.75, 133, 25);
  // With CaseBondTotalColumn set, the footer formats the CaseBondTotalAmount column to 2 decimals;
  // only the felony statement selects that column, and NULL reads as 0. Otherwise ChargeBondTotal
  // sums the case's charge bonds over caseGroup.
  if (o.CaseBondTotalColumn)
    cf.DBText(QStringLiteral("CaseBondTotalAmount"))
        .AutoSize(false)
        .At(133, 1, 25, 3.2)
        .OnGetText([rows](QString& text) {
          text = FormatCurrency(
              rows->GetFieldValue(QStringLiteral("CaseBondTotalAmount")).toDouble(), 2);
        });
  else
    InmateCaseBands::ChargeBondTotal(cf, QStringLiteral("varCaseBondTotal"), caseGroup.Group(),
                                     p.Row())
        .AutoSize(false)
        .At(133, 1, 25, 3.2);

  // Stretch lets the band grow when the code or description memo wraps.
  TBandBuilder d = b.Detail(4).Font(Arial(7)).Stretch();
  d.DBText(QStringLiteral("ACL")).At(5, 0.5, 15, 3.2);
  d.Memo(QStringLiteral("FCICCODEV")).At(21, 0.5, 40, 3.2);
  d.Memo(QStringLiteral("FSDESC")).At(62, 0.5, 70, 3.2);
  // The raw BONDCHARGEAMOUNT value, NULL included, goes to ChargeBondAmount, which decides the
  // text.
  d.Label(QString()).AutoSize(false).At(133, 0.5, 25, 3.2).OnGetText([rows](QString& text) {
    text = RostersByNameTexts::ChargeBondAmount(
        rows->GetFieldValue(QStringLiteral("BONDCHARGEAMOUNT")));
  });
  if (o.CaseFlags) {
    d.Label(QStringLiteral("Case Active")).At(160, 0.5, 15, 3.2);
    d.CheckBox(QStringLiteral("ACTIVE")).At(176, 0.8, 2.4, 2.4);
    d.Label(QStringLiteral("Case Canceled")).At(180, 0.5, 18, 3.2);
    d.CheckBox(QStringLiteral("CANCEL")).At(199, 0.8, 2.4, 2.4);
  }

  TBandBuilder footer = b.PageFooter(8);
  AddStandardPageFooter(footer, inputs.UserName);
  // The summary band is added only when InmateTotal is set.
  if (o.InmateTotal) Summary(p);
}

// The warrant list has no range heading and no address, and it groups only by CASENO within each
// booking. The case header, 21 high, holds the case, arrest and officer lines, with the warrant
// column captions at y 17.
void BuildWarrants(TReport& layout, const TEntryInputs& inputs) {
  TLayoutBuilder b(layout);
  b.Letter().Portrait().Margins(6.35, 6.35, 6.35, 19.05).TwoPass().Pipeline(inputs.Pipeline);
  TParts p{b, inputs};
  TReportPipeline* rows = p.Rows();
  Headings(p, false);
  BookingHeader(p, false, false);

  TGroupBuilder caseGroup = b.Group(QStringLiteral("CASENO"));
  caseGroup.KeepTogether();
  TBandBuilder c = caseGroup.Header(21).Font(Arial(7));
  Field(c, "Case No:", 5, 12, "CASENO", 18, 25, 0.8);
  BondColumns(c, p.Row(), 0.8);
  Field(c, "Arrest Date/Time:", 5, 24, "ARR_DATE", 30, 17, 5, QStringLiteral("ddddd"));
  c.DBText(QStringLiteral("ARR_TIME")).Format(QStringLiteral("t")).At(48, 5, 15, 3.2);
  Field(c, "Arresting Agency:", 70, 24, "AGENCY", 95, 30, 5);
  Field(c, "Arresting Officer:", 5, 24, "ARROFFNAME", 30, 50, 9);
  Field(c, "Arresting Officer No:", 90, 29, "ARROFFNO", 120, 25, 9);
  c.Label(QStringLiteral("Warrants Reports:")).Font(Arial(7, fsBold)).At(5, 13, 30, 3.2);
  AddColumnCaptions(c, 17,
                    {{QStringLiteral("Warrant No"), 10, 28},
                     {QStringLiteral("Arrest No"), 39, 24},
                     {QStringLiteral("Served By"), 64, 35},
                     {QStringLiteral("Type"), 100, 26},
                     {QStringLiteral("Status"), 127, 35},
                     {QStringLiteral("Date"), 163, 17},
                     {QStringLiteral("Time"), 181, 15}},
                    Arial(7, fsBold | fsUnderline));

  TBandBuilder d = b.Detail(4).Font(Arial(7));
  // Adds a detail label whose text comes from `text` at print time. The function is moved into the
  // callback, so each call to coded owns its own function.
  const auto coded = [&](double x, double w, std::function<QString()> text) {
    d.Label(QString())
        .AutoSize(false)
        .At(x, 0.5, w, 3.2)
        .OnGetText([text = std::move(text)](QString& out) { out = text(); });
  };
  // Captures the pipeline pointer by value, so the copies inside each column's callback read the
  // current row.
  const auto value = [rows](const char* field) {
    return rows->GetFieldValue(QString::fromLatin1(field));
  };
  // Warrant number, arrest number and server go through OrNotAvailable. Type and status are turned
  // into text by their own ChargesTexts helpers.
  coded(10, 28, [value] { return ChargesTexts::OrNotAvailable(value("WARRANTNO")); });
  coded(39, 24, [value] { return ChargesTexts::OrNotAvailable(value("ARRESTNO")); });
  coded(64, 35, [value] { return ChargesTexts::OrNotAvailable(value("SERVEBY")); });
  coded(100, 26, [value] { return ChargesTexts::WarrantType(value("ARRESTTYPE")); });
  coded(127, 35, [value] { return ChargesTexts::WarrantStatus(value("WARSTATUS")); });
  d.DBText(QStringLiteral("REPORTDATE")).Format(QStringLiteral("ddddd")).At(163, 0.5, 17, 3.2);
  d.DBText(QStringLiteral("REPORTTIME")).Format(QStringLiteral("t")).At(181, 0.5, 15, 3.2);

  TBandBuilder footer = b.PageFooter(8);
  AddStandardPageFooter(footer, inputs.UserName);
  // Unlike BuildCharges, the warrant list always prints the inmate total.
  Summary(p);
}

}  // namespace ChargesLayouts
