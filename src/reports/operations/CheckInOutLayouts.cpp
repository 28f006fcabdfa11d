/*
 * Lays out three banded reports. Each builder names the report, sets up the page, adds the agency
 * header through AddHeader, and then adds group and detail bands that read fields by name from the
 * pipeline in inputs.Common.Rows. The pipeline's rows must therefore carry those field names, and
 * they must be sorted so that each group's rows are adjacent. The closures that compute cell texts
 * keep the pipeline pointer, so the pipeline has to outlive printing.
 */
#include "reports/operations/CheckInOutLayouts.h"

#include "core/RegionalFormats.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportText.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/operations/CheckInOutTexts.h"
#include "reports/operations/VisitorListsTexts.h"

using namespace VisitorLayoutParts;

namespace {

// Every timestamp in these layouts goes through this one format, so the header range and the row
// times print alike.
QString Stamp(const QDateTime& moment) {
  return FormatDateTime(QStringLiteral("ddddd t"), moment);
}

// Returns a closure that is evaluated for each row at print time. A NULL field prints empty
// instead of a formatted null date-time.
TTextOf StampOf(TReportPipeline* rows, const char* field) {
  const QString name = QString::fromLatin1(field);
  return [rows, name] {
    return rows->IsFieldNull(name) ? QString() : Stamp(rows->GetFieldValue(name).toDateTime());
  };
}

// The agency block with "Start:" and "End:" (or "From:" and "To:") texts;
// none when `from` is empty.
TAgencyHeader AddHeader(TBandBuilder& band, const TVisitInputs& inputs, TReportPipeline* facility,
                        const QString& from, const QString& to, bool startEnd) {
  TAgencyHeaderSettings settings = inputs.Agency->HeaderSettings(inputs.Title, facility);
  settings.TitlePoints = 13;
  // With an empty `from`, no range callbacks are set and the header prints no range.
  if (!from.isEmpty()) {
    settings.RangeFrom = [from] { return from; };
    settings.RangeTo = [to] { return to; };
  }
  TAgencyHeader header = AddAgencyHeader(band, settings);
  // Only FromCaption is checked, so this relabelling relies on ToCaption being present whenever
  // FromCaption is.
  if (startEnd && header.FromCaption) {
    header.FromCaption->Caption = QStringLiteral("Start:");
    header.ToCaption->Caption = QStringLiteral("End:");
  }
  return header;
}

}  // namespace

void BuildCheckInOutReport(TReport& report, const TCheckInOutLayoutInputs& inputs) {
  report.Name = QStringLiteral("ppCheckInOutReport");
  TLayoutBuilder b(report);
  TReportPipeline* rows = inputs.Common.Rows;
  b.Letter().Portrait().Margins(6.35).TwoPass().Pipeline(rows).Title(inputs.Common.Title);
  const double w = b.PrintableWidthMm();

  TBandBuilder title = b.TitleBand(10);
  // The "All" log passes empty texts, so it gets no range. The rows pipeline also serves as the
  // header's facility source.
  TAgencyHeader header =
      AddHeader(title, inputs.Common, rows, inputs.Windowed ? Stamp(inputs.Start) : QString(),
                inputs.Windowed ? Stamp(inputs.End) : QString(), true);
  // The column captions start 1 mm below the header's lowest item.
  const double top = header.BottomMm + 1;
  // The columns sit at 0, 47, 89 and 131 mm, 2 mm apart after widths of 45, 40, 40 and 40. The
  // booking group header reuses the same positions, so the values line up under their captions.
  AddColumnCaptions(title, top,
                    {{QStringLiteral("Last"), 0, 45},
                     {QStringLiteral("First"), 47, 40},
                     {QStringLiteral("Middle"), 89, 40},
                     {QStringLiteral("Booking Number"), 131, 40}},
                    CaptionFont(), kLineMm);
  title.Rule(top + kLineMm + 0.5, TLineStyle::Solid, 0.5, 0, w);
  // The title band ends 1 mm below the rule, which is drawn 0.5 mm under the caption line.
  title.Height(top + kLineMm + 1.5);

  // One header per booking. CheckInOutLog orders by name and then BookNo, so each booking's
  // absences are adjacent and the group breaks only once per booking.
  TBandBuilder booking = Group(b, "BookNo", rows).Header(kLineMm + 1.5);
  booking.Rule(0.3, TLineStyle::Solid, 0.5, 0, w);
  Value(booking, "LName", rows, 0, 1, 45).Font(CaptionFont());
  Value(booking, "FName", rows, 47, 1, 40).Font(CaptionFont());
  Value(booking, "MName", rows, 89, 1, 40).Font(CaptionFont());
  Value(booking, "BookNo", rows, 131, 1, 40).Font(CaptionFont());

  // Three lines per absence: the block heading, the column captions and the values.
  TBandBuilder detail = b.Detail(3 * kLineMm + 1);
  // The check-in block starts at 5 mm and the check-out block at 105 mm. Each block's columns
  // reach X + 97 (reason at X + 75, 22 wide), so the check-out reason ends at 202 mm, inside a
  // Letter portrait width with 6.35 mm margins.
  const struct {
    const char* Heading;
    double X;
    const char* Time;
    const char* Name;
    const char* Number;
    const char* Reason;
  } blocks[] = {
      {"CHECK IN", 5, "CheckInTime", "CheckInOfficerName", "CheckInOfficerNumber", "CheckInReason"},
      {"CHECK OUT", 105, "CheckOutTime", "CheckOutOfficerName", "CheckOutOfficerNumber",
       "CheckOutReason"},
  };
  for (const auto& block : blocks) {
    Caption(detail, QString::fromLatin1(block.Heading), block.X, 0.5, 30);
    AddColumnCaptions(detail, 0.5 + kLineMm,
                      {{QStringLiteral("Time"), block.X, 28},
                       {QStringLiteral("Officer Name"), block.X + 29, 30},
                       {QStringLiteral("Officer Number"), block.X + 60, 14},
                       {QStringLiteral("Reason"), block.X + 75, 22}},
                      Arial(7, fsBold), kLineMm);
    const double y = 0.5 + 2 * kLineMm;
    // The time goes through StampOf, so an absence that has not been checked back in prints a
    // blank time.
    Computed(detail, block.X, y, 28, StampOf(rows, block.Time));
    Value(detail, block.Name, rows, block.X + 29, y, 30);
    Value(detail, block.Number, rows, block.X + 60, y, 14);
    Value(detail, block.Reason, rows, block.X + 75, y, 22);
  }
  AddPageFooter(b, inputs.Common);
}

void BuildCellHistory(TReport& report, const TCheckInOutLayoutInputs& inputs) {
  report.Name = QStringLiteral("rptCellHistoryByCell");
  TLayoutBuilder b(report);
  TReportPipeline* rows = inputs.Common.Rows;
  SetUpPage(b, rows, inputs.Common.Title);
  const double w = b.PrintableWidthMm();

  TBandBuilder title = b.TitleBand(10);
  // Gets no facility pipeline and the dialog's date texts. With startEnd false the header keeps
  // its own range captions.
  AddHeader(title, inputs.Common, nullptr, inputs.FromDate, inputs.ToDate, false);

  TBandBuilder page = b.PageHeader(kLineMm + 2);
  // The "Date Out" column takes whatever width is left after 162 mm.
  AddColumnCaptions(page, 0.5,
                    {{QStringLiteral("Booking No"), 5, 30},
                     {QStringLiteral("Name"), 37, 85},
                     {QStringLiteral("Date In"), 124, 36},
                     {QStringLiteral("Date Out"), 162, w - 162}},
                    CaptionFont(), kLineMm);
  page.Rule(kLineMm + 1, TLineStyle::Solid, 0.5, 0, w);

  // Groups by cell. CellHistory orders by CellDescription and then MoveDate, so each cell's stays
  // are adjacent and listed in move-in order.
  TBandBuilder cell = Group(b, "CellDescription", rows).Header(kLineMm + 2);
  Value(cell, "CellDescription", rows, 0, 1, w).Font(Arial(9, fsBold));

  // Makes one print-time closure per field; a NULL date prints empty, otherwise it is formatted by
  // MoveDateText.
  const auto date = [rows](const char* field) {
    const QString name = QString::fromLatin1(field);
    return [rows, name] {
      return rows->IsFieldNull(name)
                 ? QString()
                 : CheckInOutTexts::MoveDateText(rows->GetFieldValue(name).toDateTime());
    };
  };
  TBandBuilder detail = b.Detail(kLineMm);
  Value(detail, "BookNo", rows, 5, 0, 30);
  Value(detail, "InmateName", rows, 37, 0, 85);
  Computed(detail, 124, 0, 36, date("MoveDate"));
  // RemoveDate is NULL when the stay has neither a following movement nor a release, so the "Date
  // Out" cell stays blank.
  Computed(detail, 162, 0, w - 162, date("RemoveDate"));
  AddPageFooter(b, inputs.Common);
}

void BuildCheckedOutReasons(TReport& report, const TCheckInOutLayoutInputs& inputs) {
  report.Name = QStringLiteral("rptCheckedOutReasons");
  TLayoutBuilder b(report);
  TReportPipeline* rows = inputs.Common.Rows;
  b.Letter().Portrait().Margins(6.35).TwoPass().Pipeline(rows).Title(inputs.Common.Title);
  const double w = b.PrintableWidthMm();

  // The header sits in the page header band, so the agency block, title and dates repeat on every
  // page.
  TBandBuilder page = b.PageHeader(10);
  // Only the dates are shown, without times, because the checked-out range covers whole days.
  TAgencyHeader header = AddHeader(page, inputs.Common, nullptr, DateToStr(inputs.Start.date()),
                                   DateToStr(inputs.End.date()), true);
  // The facility's name between the title and the dates.
  const QRect titleBox = header.Title->Box;
  // The title's box is in thousandths of a millimetre, hence the division by 1000 and Um::FromMm.
  // The facility label takes the 5.5 mm below the title's bottom edge, with the title's x position
  // and width.
  ShiftDown(page, (titleBox.y() + titleBox.height()) / 1000.0, 5.5);
  page.Label(inputs.Common.Facility.Description)
      .Font(Arial(11, fsBold))
      .AutoSize(false)
      .Center()
      ->Box =
      QRect(titleBox.x(), titleBox.y() + titleBox.height(), titleBox.width(), Um::FromMm(5.5));

  // The outer group is the translated reason, the first key of CheckedOutInmates' ORDER BY.
  TBandBuilder reason = Group(b, "CheckInOutReasonStringTranslation", rows).Header(kLineMm + 3);
  reason.Rule(0.5, TLineStyle::Solid, 1, 0, w);
  Value(reason, "CheckInOutReasonStringTranslation", rows, 0, 1.5, w).Font(Arial(9, fsBold));

  TBandBuilder booking = Group(b, "bookno", rows).Header(kLineMm + 1.5);
  // The dotted rule is inset 5 mm on each side, which sets bookings apart from the solid reason
  // rule.
  booking.Rule(0.3, TLineStyle::Dotted, 0.5, 5, w - 5);
  Computed(booking, 5, 1, 80, [rows] {
    return VisitorListsTexts::RowName(*rows, {}, true);
  }).Font(CaptionFont());
  Value(booking, "bookno", rows, 87, 1, 28);
  Caption(booking, QStringLiteral("Date of Birth"), 117, 1, 21);
  Value(booking, "dob", rows, 138, 1, 22, "ddddd");
  Computed(booking, 162, 1, w - 162, [rows] {
    // The raw sex code is read as a string and turned into its printed text by SexText.
    return CheckInOutTexts::SexText(rows->GetFieldAsString(QStringLiteral("sex")));
  });

  TBandBuilder detail = b.Detail(kLineMm);
  Caption(detail, QStringLiteral("Check Out Date"), 20, 0, 25);
  // One line per check-out; the statement sorts them by last name and then newest first.
  Computed(detail, 45, 0, 50, StampOf(rows, "CheckOutTime"));
  AddPageFooter(b, inputs.Common);
}
