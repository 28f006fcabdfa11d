/*
 * Lays out the jurisdiction billing report: groups by jurisdiction and then inmate, one detail
 * block per billing period with booking facts, the stretch billed inside the selected window,
 * non-billable days and days times rate, and a summary of global days and grand total. RowDays
 * turns the pipeline's current row into billable days; the detail's day and total labels and both
 * summary variables call it, so the printed figures agree. The grand total accumulates as integer
 * currency units and is formatted only when shown.
 */
#include "reports/billing/JurisdictionBillingLayouts.h"

#include "core/RegionalFormats.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/ReportRowTexts.h"

namespace JurisdictionBillingLayouts {

namespace {

// Null or unconvertible values give an invalid QDateTime; valid ones keep their date and clock
// time and are marked UTC.
QDateTime FieldDateTime(const TReportPipeline& rows, const QString& field) {
  if (rows.IsFieldNull(field)) return {};
  const QVariant value = rows.GetFieldValue(field);
  QDateTime moment = value.toDateTime();
  if (!moment.isValid()) return {};
  moment.setTimeSpec(Qt::UTC);
  return moment;
}

}  // namespace

// A null OutDays reads as 0 through toInt; the period and the window go to BillableDays with the
// selection's rules.
int RowDays(const TReportPipeline& rows, const TBillingSelection& selection) {
  TBillingPeriod period;
  period.Start = FieldDateTime(rows, QStringLiteral("STARTDATE"));
  period.End = FieldDateTime(rows, QStringLiteral("ENDDATE"));
  period.OutDays = rows.GetFieldValue(QStringLiteral("OutDays")).toInt();
  return JurisdictionBillingTexts::BillableDays(period, selection.BillingStart,
                                                selection.BillingEnd, selection.Rules);
}

}  // namespace JurisdictionBillingLayouts

namespace {

using JurisdictionBillingLayouts::RowDays;

// Line pitch in mm; items are 0.4 shorter so stacked lines do not touch.
constexpr double kLineMm = 4.2;
const QString kDateFormat = QStringLiteral("ddddd");
const QString kTimeFormat = QStringLiteral("t");

TItem<TReportLabel> Caption(TBandBuilder& band, const QString& text, double x, double y, double w) {
  return band.Label(text).At(x, y, w, kLineMm - 0.4).Font(Arial(8, fsBold));
}

TItem<TReportDBText> Field(TBandBuilder& band, TReportPipeline* rows, const QString& field,
                           double x, double y, double w, const QString& format = {}) {
  auto text = band.DBText(field, rows).At(x, y, w, kLineMm - 0.4).Font(Arial(8));
  // An empty format leaves the field's own formatting.
  if (!format.isEmpty()) text.Format(format);
  return text;
}

// A label whose text is worked out when it prints.
TItem<TReportLabel> Computed(TBandBuilder& band, double x, double y, double w,
                             std::function<QString()> text, const QFont& font = Arial(8)) {
  // Starts empty; the callback fills the text as each row prints, so it follows the current
  // pipeline row.
  auto label = band.Label(QString()).At(x, y, w, kLineMm - 0.4).Font(font);
  label.OnGetText([text = std::move(text)](QString& shown) { shown = text(); });
  return label;
}

QString StretchText(const QDateTime& value) {
  return FormatDateTime(QStringLiteral("ddddd t"), value);
}

}  // namespace

void BuildOtherCounties(TReport& report, const TEntryInputs& inputs,
                        const TBillingSelection& selection) {
  TReportPipeline* rows = inputs.Pipeline;
  report.Name = QStringLiteral("rptOtherCounties");
  TLayoutBuilder b(report);
  b.Letter()
      .Portrait()
      .Margins(6.35, 6.35, 6.35, 12.7)
      .TwoPass()
      .Pipeline(rows)
      .Title(inputs.Title);
  const double width = b.PrintableWidthMm();
  const TKsCurrency amount = selection.Rules.Amount;
  // The rate text is fixed once for the whole report, since every row uses the same amount.
  const QString rate = amount.ToCurrencyText();

  TBandBuilder title = b.TitleBand(30);
  TAgencyHeaderSettings header = inputs.Agency.HeaderSettings(inputs.Title, rows);
  const QString from = DateToStr(selection.BillingStart.date());
  const QString to = DateToStr(selection.BillingEnd.date());
  // The header's range shows the selection window, captured as fixed strings.
  header.RangeFrom = [from] { return from; };
  header.RangeTo = [to] { return to; };
  const TAgencyHeader placed = AddAgencyHeader(title, header);
  title.Height(placed.BottomMm + 1);

  // Later pages repeat the title here; the first page has the title band instead.
  TBandBuilder pageHeader = b.PageHeader(8).PrintOnFirstPage(false);
  pageHeader.Label(inputs.Title).At(0, 1, width, 6).Font(TimesNewRoman(12, fsBold)).Center();

  // Jurisdiction is the outer group and ECSOID the inner one, so each inmate's periods sit under
  // their jurisdiction; both groups ask to be kept together.
  TGroupBuilder jurisdiction = b.Group(QStringLiteral("JURISDICTION"));
  jurisdiction.KeepTogether();
  TBandBuilder jurisdictionHeader = jurisdiction.Header(kLineMm + 2);
  Caption(jurisdictionHeader, QStringLiteral("JURISDICTION:"), 0, 1, 26).Font(Arial(9, fsBold));
  Field(jurisdictionHeader, rows, QStringLiteral("JURISDICTION"), 27, 1, 120)
      .Font(Arial(9, fsBold));

  TGroupBuilder inmate = b.Group(QStringLiteral("ECSOID"));
  inmate.KeepTogether();
  TBandBuilder inmateHeader = inmate.Header(kLineMm + 2);
  inmateHeader.Rule(0.4, TLineStyle::Solid, 0.5, 0, width);
  Caption(inmateHeader, QStringLiteral("Name:"), 0, 1.2, 12);
  Computed(
      inmateHeader, 12, 1.2, 80, [rows] { return ReportRowTexts::InmateName(*rows); },
      Arial(8, fsBold));
  Caption(inmateHeader, QStringLiteral("MNI No:"), 95, 1.2, 15);
  Field(inmateHeader, rows, QStringLiteral("ECSOID"), 110, 1.2, 30);
  Caption(inmateHeader, QStringLiteral("ICE No:"), 145, 1.2, 15);
  Field(inmateHeader, rows, QStringLiteral("INSNUMBER"), 160, 1.2, width - 160);

  TBandBuilder detail = b.Detail(6 * kLineMm + 1);
  const std::vector<std::pair<QString, double>> left{
      {QStringLiteral("Booking No:"), 0},    {QStringLiteral("Date of Birth: "), 1},
      {QStringLiteral("Gender: "), 2},       {QStringLiteral("Booking Date:"), 3},
      {QStringLiteral("Cell Assigned:"), 4}, {QStringLiteral("Release Date/Time:"), 5}};
  for (const auto& [text, line] : left) Caption(detail, text, 4, 0.5 + line * kLineMm, 30);
  Field(detail, rows, QStringLiteral("BOOKNO"), 34, 0.5, 30);
  Field(detail, rows, QStringLiteral("DOB"), 34, 0.5 + kLineMm, 30, kDateFormat);
  Field(detail, rows, QStringLiteral("SEX"), 34, 0.5 + 2 * kLineMm, 30);
  Field(detail, rows, QStringLiteral("BOOKDATE"), 34, 0.5 + 3 * kLineMm, 30, kDateFormat);
  // A null cell number is passed on as an empty string.
  Computed(detail, 34, 0.5 + 4 * kLineMm, 30, [rows] {
    return ReportRowTexts::Cell(rows->IsFieldNull(QStringLiteral("CELLNO"))
                                    ? QString()
                                    : rows->GetFieldAsString(QStringLiteral("CELLNO")));
  });
  Field(detail, rows, QStringLiteral("RELDATE"), 34, 0.5 + 5 * kLineMm, 18, kDateFormat);
  Field(detail, rows, QStringLiteral("RELTIME"), 52, 0.5 + 5 * kLineMm, 16, kTimeFormat);

  Caption(detail, QStringLiteral("Billing Start:"), 70, 0.5, 22);
  // Shows the later of the window start and the row's start date at midnight UTC; a null start
  // shows the window start. A row starting on the 5th at 14:00 in a window from the 1st shows the
  // 5th at 0:00.
  Computed(detail, 92, 0.5, 34, [rows, selection] {
    return StretchText(std::max(
        rows->IsFieldNull(QStringLiteral("STARTDATE"))
            ? selection.BillingStart
            : QDateTime(rows->GetFieldValue(QStringLiteral("STARTDATE")).toDateTime().date(),
                        QTime(0, 0), Qt::UTC),
        selection.BillingStart));
  });
  Caption(detail, QStringLiteral("Billing End:"), 70, 0.5 + kLineMm, 22);
  Computed(detail, 92, 0.5 + kLineMm, 34, [rows, selection] {
    // Shows the earlier of the row's end date at midnight UTC and the window end; a null end shows
    // the window end.
    if (rows->IsFieldNull(QStringLiteral("ENDDATE"))) return StretchText(selection.BillingEnd);
    const QDateTime end(rows->GetFieldValue(QStringLiteral("ENDDATE")).toDateTime().date(),
                        QTime(0, 0), Qt::UTC);
    return StretchText(std::min(end, selection.BillingEnd));
  });

  Caption(detail, QStringLiteral("Non Bill Days:"), 130, 0.5, 24);
  Field(detail, rows, QStringLiteral("OutDays"), 154, 0.5, 15);
  const double capY = 0.5 + 2 * kLineMm;
  Caption(detail, QStringLiteral("Days"), 150, capY, 10).Center();
  Caption(detail, QStringLiteral("Payment Rate"), 163, capY, 20).Center();
  Caption(detail, QStringLiteral("Total"), width - 18, capY, 18).Right();
  const double lineY = capY + kLineMm;
  Caption(detail, QStringLiteral("Total Days For"), 126, lineY, 28);
  Caption(detail, QStringLiteral("Reporting Period:"), 126, lineY + kLineMm, 28);
  // Days and total are recomputed from RowDays for each printed row, so 12 days at the rate give
  // 12 times the amount.
  Computed(detail, 150, lineY + kLineMm, 10, [rows, selection] {
    return QString::number(RowDays(*rows, selection));
  }).Center();
  detail.Label(QStringLiteral("X")).At(160, lineY + kLineMm, 3, kLineMm - 0.4).Center();
  detail.Label(rate).At(163, lineY + kLineMm, 20, kLineMm - 0.4).Center();
  detail.Label(QStringLiteral("=")).At(183, lineY + kLineMm, 3, kLineMm - 0.4).Center();
  Computed(detail, width - 18, lineY + kLineMm, 18, [rows, selection, amount] {
    return JurisdictionBillingTexts::RowTotalText(RowDays(*rows, selection), amount);
  }).Right();

  TBandBuilder summary = b.Summary(4 * kLineMm + 4);
  summary.Rule(0.5, TLineStyle::Double, 1, 0, width);
  auto days = summary.Variable(QStringLiteral("varGlobalDays"));
  days.At(150, 2 + 2 * kLineMm, 10, kLineMm - 0.4).Font(Arial(8, fsBold)).Center();
  // OnCalc adds each row's days to the running value, so the summary shows the sum over the
  // calculated rows.
  days->OnCalc = [rows, selection](QVariant& value) {
    value = value.toLongLong() + RowDays(*rows, selection);
  };
  auto total = summary.Variable(QStringLiteral("varGrandTotal"));
  // Kept as a raw pointer so the text callback below can read the accumulated value.
  TReportVariable* totalVariable = total.Get();
  total.At(width - 18, 2 + 2 * kLineMm, 18, kLineMm - 0.4).Font(Arial(8, fsBold)).Right();
  // Adds amount × days as integer currency units; 3 days add three times the amount's units.
  total->OnCalc = [rows, selection, amount](QVariant& value) {
    value = value.toLongLong() + (amount * RowDays(*rows, selection)).Units();
  };
  total.OnGetText([totalVariable](QString& text) {
    // Converts the summed units back to currency text for display.
    text = TKsCurrency::FromUnits(totalVariable->Value().toLongLong()).ToCurrencyText();
  });
  Caption(summary, QStringLiteral("Total Global Days"), 138, 2 + kLineMm, 30);
  Caption(summary, QStringLiteral("Grand Total"), width - 25, 2 + kLineMm, 25).Right();
  Caption(summary, QStringLiteral("Grand Total For"), 110, 2 + 2 * kLineMm, 40);
  Caption(summary, QStringLiteral("Reporting Period:"), 110, 2 + 3 * kLineMm, 40);
  summary.Label(QStringLiteral("X")).At(160, 2 + 2 * kLineMm, 3, kLineMm - 0.4).Center();
  summary.Label(rate).At(163, 2 + 2 * kLineMm, 20, kLineMm - 0.4).Center();
  summary.Label(QStringLiteral("=")).At(183, 2 + 2 * kLineMm, 3, kLineMm - 0.4).Center();

  TBandBuilder footer = b.PageFooter(9);
  AddStandardPageFooter(footer, inputs.UserName);
}
