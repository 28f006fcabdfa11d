/*
 * Lays out the landscape Letter form for the DOC summary. A page header carries the facility
 * heading and the column titles, and nested groups sit on Adult, Juvenile, Sex and
 * Case_Level_Type. Each summary row gets one detail line with 31 day columns, and a summary band
 * prints the grand totals. The computed labels, the rule's visibility and the grand total are
 * callbacks holding the pipeline pointer. They read its current record while the report is
 * generated, so the pipeline has to stay alive until then.
 */
#include "reports/billing/DocPopulationLayouts.h"

#include "core/RegionalFormats.h"
#include "reports/billing/DocPopulationTexts.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"

namespace {

using namespace DocPopulationTexts;

constexpr double kRowMm = 3.6;
constexpr double kSideX = 0, kSideW = 5;
constexpr double kNoX = 5, kNoW = 7;
constexpr double kDescX = 12, kDescW = 46;
constexpr double kDayX = 58, kDayW = 5.6;
// The day columns start at x 58 and are 5.6 mm each, so TOTAL starts at 58 + 31 × 5.6 = 231.6 mm
// and AVE at 245.6 mm.
constexpr double kTotalX = kDayX + 31 * kDayW, kTotalW = 14;
constexpr double kAveX = kTotalX + kTotalW, kAveW = 14;

// Reads Day1 through Day31 of the pipeline's current record into a zero-based array; a field toInt
// cannot read counts as 0.
std::array<int, 31> Days(const TReportPipeline& rows) {
  std::array<int, 31> days{};
  for (int d = 0; d < 31; ++d)
    days[d] = rows.GetFieldValue(QStringLiteral("Day%1").arg(d + 1)).toInt();
  return days;
}

// A label whose shown text is produced by `text` each time it prints, inset 0.2 mm top and bottom
// inside a kRowMm row.
TItem<TReportLabel> Computed(TBandBuilder& band, double x, double w, std::function<QString()> text,
                             const QFont& font = Arial(6.5)) {
  auto label = band.Label(QString()).At(x, 0.2, w, kRowMm - 0.4).Font(font);
  label.OnGetText([text = std::move(text)](QString& shown) { shown = text(); });
  return label;
}

void HeadingPair(TBandBuilder& band, const QString& caption, const QString& value, double x,
                 double y, double w) {
  band.Label(caption + value).At(x, y, w, 4).Font(Arial(8));
}

}  // namespace

void BuildJBDocSummary(TReport& report, const TEntryInputs& inputs, const TDocHeading& heading) {
  TReportPipeline* rows = inputs.Pipeline;
  report.Name = QStringLiteral("rptJBDocSummary");
  TLayoutBuilder b(report);
  b.Letter().Landscape().Margins(6.35).TwoPass().Pipeline(rows).Title(inputs.Title);
  const double width = b.PrintableWidthMm();

  TBandBuilder page = b.PageHeader(38);
  page.Label(QStringLiteral("County Detention Facility"))
      .At(0, 0, width, 5)
      .Font(Arial(11, fsBold))
      .Center();
  page.Label(QStringLiteral("Inmate Population"))
      .At(0, 5, width, 5)
      .Font(Arial(11, fsBold))
      .Center();
  // The three heading columns start at 0, 95 and 185 mm; the right column's width is whatever
  // remains of the printable width.
  const double left = 0, middle = 95, right = 185;
  HeadingPair(page, QStringLiteral("Name of Facility:  "), heading.Org, left, 12, 93);
  HeadingPair(page, QStringLiteral("Mailing Address:  "), heading.MailingAddress, left, 16.5, 93);
  HeadingPair(page, QStringLiteral("County:  "), heading.CountyId, left, 21, 93);
  HeadingPair(page, QStringLiteral("Sheriff/Administrator: "), heading.Head, left, 25.5, 93);
  HeadingPair(page, QStringLiteral("Month:  "), LongMonthName(heading.Start.date().month()), middle,
              12, 45);
  HeadingPair(page, QStringLiteral("Year:  "),
              heading.Start.date().toString(QStringLiteral("yyyy")), middle + 45, 12, 40);
  HeadingPair(page, QStringLiteral("Report Prepared By:  "), inputs.UserName, middle, 16.5, 88);
  HeadingPair(page, QStringLiteral("ID No: "), heading.FacilityId, right, 12, width - right);
  HeadingPair(
      page, QStringLiteral("Date:"),
      DateToStr(heading.Start.date()) + QStringLiteral(" - ") + DateToStr(heading.End.date()),
      right, 16.5, width - right);
  HeadingPair(page, QStringLiteral("Telephone No:  "), heading.Phone, right, 21, width - right);
  // The grey bar lies behind the column titles, which are set 0.6 mm lower so their 4 mm height
  // sits inside the 5 mm bar.
  const double titleY = 31;
  auto grey = page.Shape().At(0, titleY, width, 5);
  grey->BrushColor = QColor(Qt::lightGray);
  grey->BrushStyle = Qt::SolidPattern;
  const QFont title = Arial(6.5, fsBold);
  page.Label(QStringLiteral("NO")).At(kNoX, titleY + 0.6, kNoW, 4).Font(title).Center();
  page.Label(QStringLiteral("CASE LEVELS")).At(kDescX, titleY + 0.6, kDescW, 4).Font(title);
  for (int d = 1; d <= 31; ++d)
    page.Label(QString::number(d))
        .At(kDayX + (d - 1) * kDayW, titleY + 0.6, kDayW, 4)
        .Font(title)
        .Center();
  page.Label(QStringLiteral("TOTAL")).At(kTotalX, titleY + 0.6, kTotalW, 4).Font(title).Center();
  page.Label(QStringLiteral("AVE")).At(kAveX, titleY + 0.6, kAveW, 4).Font(title).Center();

  // These groups follow the fields the Summary statement sorts by. Adult, Juvenile and
  // Case_Level_Type only keep their lines together and print no bands of their own.
  b.Group(QStringLiteral("Adult")).KeepTogether();
  b.Group(QStringLiteral("Juvenile")).KeepTogether();
  TGroupBuilder sex = b.Group(QStringLiteral("Sex"));
  sex.KeepTogether();
  TBandBuilder sexHeader = sex.Header(5);
  // Only the Sex group prints a header, naming the section from the Juvenile and Sex fields, such
  // as ADULT FEMALE.
  Computed(
      sexHeader, kDescX, 80,
      [rows] {
        return SectionText(rows->GetFieldValue(QStringLiteral("Juvenile")).toBool(),
                           rows->GetFieldAsString(QStringLiteral("Sex")));
      },
      Arial(8, fsBold));
  b.Group(QStringLiteral("Case_Level_Type")).KeepTogether();

  TBandBuilder detail = b.Detail(kRowMm);
  // The side column spells the case level on the lines SideLabel knows and stays empty on the
  // others.
  Computed(
      detail, kSideX, kSideW,
      [rows] { return SideLabel(rows->GetFieldValue(QStringLiteral("PrtLineNo")).toInt()); },
      Arial(5));
  detail.DBText(QStringLiteral("PrtLineNo"), rows)
      .At(kNoX, 0.2, kNoW, kRowMm - 0.4)
      .Font(Arial(6.5))
      .Center();
  detail.DBText(QStringLiteral("StatusDesc"), rows)
      .At(kDescX, 0.2, kDescW, kRowMm - 0.4)
      .Font(Arial(6.5));
  for (int d = 1; d <= 31; ++d)
    detail.DBText(QStringLiteral("Day%1").arg(d), rows)
        .At(kDayX + (d - 1) * kDayW, 0.2, kDayW, kRowMm - 0.4)
        .Font(Arial(6.5))
        .Center();
  // TOTAL and AVE are worked out for each line from its 31 day fields, not read from the
  // StatusTotal and StatusAvg columns the query also returns.
  Computed(detail, kTotalX, kTotalW, [rows] {
    return QString::number(CaseLevelTotal(Days(*rows)));
  }).Center();
  Computed(detail, kAveX, kAveW, [rows] { return AverageText(Days(*rows)); }).Center();
  // One rule object is built, and it is shown or hidden before each line prints. It therefore
  // appears only under the line numbers RuleUnder lists, such as 5 and 10.
  auto rule = detail.Rule(kRowMm - 0.2, TLineStyle::Solid, 0.5, 0, width);
  TReportLine* line = rule.Get();
  detail.BeforePrint([rows, line] {
    line->Visible = RuleUnder(rows->GetFieldValue(QStringLiteral("PrtLineNo")).toInt());
  });

  TBandBuilder summary = b.Summary(6);
  summary.Label(QStringLiteral("Grand Total")).At(kDescX, 1, kDescW, 4).Font(Arial(7, fsBold));
  // Each day's column total is a Sum over that Day field, held in variable varDayN.
  for (int d = 1; d <= 31; ++d)
    summary.Sum(QStringLiteral("varDay%1").arg(d), QStringLiteral("Day%1").arg(d), rows)
        .At(kDayX + (d - 1) * kDayW, 1, kDayW, 4)
        .Font(Arial(6.5, fsBold))
        .Center();
  // Each calculation adds the current line's 31-day total to the running value, so the cell ends
  // as the sum of every day of every line.
  auto all = summary.Variable(QStringLiteral("varGrandTotal"));
  all.At(kTotalX, 1, kTotalW, 4).Font(Arial(6.5, fsBold)).Center();
  all->OnCalc = [rows](QVariant& value) {
    value = value.toLongLong() + CaseLevelTotal(Days(*rows));
  };
}
