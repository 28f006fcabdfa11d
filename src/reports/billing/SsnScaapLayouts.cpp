/*
 * Lays out the checking reports for the SSN and SCAAP files: rptSSNActRpt in portrait and
 * rptSCAAPRpt in landscape. Both are letter size, two-pass, with margins of 6.35 mm and 12.7 mm at
 * the bottom. Each report is described by a table of TColumn entries. AddColumns places each
 * caption in the page header and puts either a bound field or a computed label in one detail band.
 * Heading adds the agency header with the date range, and the standard footer carries the user
 * name. ReleaseText and StatusText turn missing values into "N/A".
 */
#include "reports/billing/SsnScaapLayouts.h"

#include "core/RegionalFormats.h"
#include "reports/billing/SsnScaapTexts.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/ReportRowTexts.h"

namespace SsnScaapLayouts {

QString ReleaseText(const QVariant& relDate) {
  // A null or invalid variant gives "N/A" before any conversion is tried.
  if (relDate.isNull() || !relDate.isValid()) return QStringLiteral("N/A");
  const QDate date = relDate.toDateTime().date();
  // A date that IsDate rejects also prints "N/A".
  return SsnScaapTexts::IsDate(date) ? DateToStr(date) : QStringLiteral("N/A");
}

QString StatusText(const QVariant& status) {
  return status.isNull() || !status.isValid() ? QStringLiteral("N/A") : status.toString();
}

}  // namespace SsnScaapLayouts

namespace {

// The detail line height in millimetres. Each label sits 0.3 mm down and is 0.4 mm shorter than
// the line.
constexpr double kLineMm = 4.0;
// The format string given to the date columns (DOB and booking date).
const QString kDate = QStringLiteral("ddddd");

// A column: caption, field (empty: computed), x, width, its text.
struct TColumn {
  QString Caption;
  QString Field;
  double X, W;
  // When Text is set, the column is a computed label and Field is not used.
  std::function<QString(TReportPipeline&)> Text{};
  QString Format{};
};

// All captions share one top, and every column goes into a single detail band of kLineMm height.
void AddColumns(TLayoutBuilder& b, TBandBuilder& header, double top, TReportPipeline* rows,
                const std::vector<TColumn>& columns) {
  std::vector<TColumnCaption> captions;
  for (const TColumn& c : columns) captions.push_back({c.Caption, c.X, c.W});
  AddColumnCaptions(header, top, captions, Arial(8, fsBold));
  TBandBuilder detail = b.Detail(kLineMm);
  for (const TColumn& c : columns) {
    if (c.Text) {
      auto label = detail.Label(QString()).At(c.X, 0.3, c.W, kLineMm - 0.4).Font(Arial(8));
      // The pointer and the function are copied into the callback because the columns vector is a
      // temporary that is gone by the time the text is asked for.
      TReportPipeline* pipe = rows;
      auto text = c.Text;
      label.OnGetText([pipe, text](QString& shown) { shown = text(*pipe); });
    } else {
      auto field = detail.DBText(c.Field, rows).At(c.X, 0.3, c.W, kLineMm - 0.4).Font(Arial(8));
      // An empty Format leaves the field's default formatting.
      if (!c.Format.isEmpty()) field.Format(c.Format);
    }
  }
}

QString Name(TReportPipeline& rows) {
  return ReportRowTexts::InmateName(rows);
}

TBandBuilder Heading(TLayoutBuilder& b, const TEntryInputs& inputs, const QString& title,
                     TReportPipeline* facilityRows, const QString& from, const QString& to) {
  // The band starts at 40 and is then set to the bottom of the agency header.
  TBandBuilder band = b.PageHeader(40);
  TAgencyHeaderSettings settings = inputs.Agency.HeaderSettings(title, facilityRows);
  // The range texts are captured by value, so the header callbacks do not depend on the caller's
  // strings.
  settings.RangeFrom = [from] { return from; };
  settings.RangeTo = [to] { return to; };
  const TAgencyHeader header = AddAgencyHeader(band, settings);
  band.Height(header.BottomMm);
  return band;
}

}  // namespace

void BuildSSNActRpt(TReport& report, const TEntryInputs& inputs, const TSsnReportHeading& heading) {
  TReportPipeline* rows = inputs.Pipeline;
  report.Name = QStringLiteral("rptSSNActRpt");
  TLayoutBuilder b(report);
  b.Letter()
      .Portrait()
      .Margins(6.35, 6.35, 6.35, 12.7)
      .TwoPass()
      .Pipeline(rows)
      .Title(inputs.Title);
  TBandBuilder header =
      Heading(b, inputs, QStringLiteral("SSN Report"), nullptr, heading.From, heading.To);
  // The band height divided by 1000 gives the offset used with the At positions; the ID line
  // starts 1 below it.
  double top = header->Height / 1000.0 + 1;
  const QFont caption = Arial(9, fsBold);
  header.Label(QStringLiteral("Facility ID:")).At(0, top, 22, 4.5).Font(caption);
  header.Label(heading.FacilityId).At(22, top, 25, 4.5).Font(Arial(9));
  header.Label(QStringLiteral("Reporter ID:")).At(55, top, 22, 4.5).Font(caption);
  header.Label(heading.ReporterId).At(77, top, 20, 4.5).Font(Arial(9));
  header.Label(QStringLiteral("Report Type:")).At(105, top, 22, 4.5).Font(caption);
  header.Label(heading.ReportType).At(127, top, 70, 4.5).Font(Arial(9));
  // The captions go 6 below the ID line.
  top += 6;
  AddColumns(
      b, header, top, rows,
      {{QStringLiteral("Name"), {}, 0, 50, Name},
       {QStringLiteral("MNI No"), QStringLiteral("ECSOID"), 51, 18},
       {QStringLiteral("Booking No"), QStringLiteral("BOOKNO"), 70, 22},
       {QStringLiteral("SSN"), QStringLiteral("SSN"), 93, 18},
       {QStringLiteral("DOB"), QStringLiteral("DOB"), 112, 17, {}, kDate},
       {QStringLiteral("Gender"), QStringLiteral("SEX"), 130, 11},
       {QStringLiteral("Booking\nDate"), QStringLiteral("BOOKDATE"), 142, 17, {}, kDate},
       {QStringLiteral("Release\nDate"),
        {},
        160,
        17,
        [](TReportPipeline& r) {
          return SsnScaapLayouts::ReleaseText(r.GetFieldValue(QStringLiteral("RELDATE")));
        }},
       {QStringLiteral("Inmate\nStatus"), {}, 178, 20, [](TReportPipeline& r) {
          // IsFieldNull is checked first, so a null status reaches StatusText as an empty QVariant
          // and prints "N/A".
          return SsnScaapLayouts::StatusText(r.IsFieldNull(QStringLiteral("INMATESTATUS"))
                                                 ? QVariant()
                                                 : r.GetFieldValue(QStringLiteral("INMATESTATUS")));
        }}});
  // The band ends 8 below the caption top, which leaves room for the two-line captions such as
  // "Booking\nDate".
  header.Height(top + 8);
  TBandBuilder footer = b.PageFooter(9);
  AddStandardPageFooter(footer, inputs.UserName);
}

void BuildSCAAPRpt(TReport& report, const TEntryInputs& inputs) {
  TReportPipeline* rows = inputs.Pipeline;
  report.Name = QStringLiteral("rptSCAAPRpt");
  TLayoutBuilder b(report);
  b.Letter()
      .Landscape()
      .Margins(6.35, 6.35, 6.35, 12.7)
      .TwoPass()
      .Pipeline(rows)
      .Title(inputs.Title);
  // Unlike the SSN report, the range texts come from the selection's dates.
  const QString from = DateToStr(inputs.Selection.DateFrom);
  const QString to = DateToStr(inputs.Selection.DateTo);
  // The SCAAP header is given rows as its facility rows, while the SSN header passes nullptr.
  TBandBuilder header = Heading(b, inputs, QStringLiteral("SCAAP Report"), rows, from, to);
  const double top = header->Height / 1000.0 + 1;
  AddColumns(b, header, top, rows,
             {{QStringLiteral("ICE No"), QStringLiteral("INSNUMBER"), 0, 22},
              {QStringLiteral("Name"), {}, 23, 55, Name},
              {QStringLiteral("MNI No"), QStringLiteral("ECSOID"), 79, 20},
              {QStringLiteral("DOB"), QStringLiteral("DOB"), 100, 18, {}, kDate},
              {QStringLiteral("Country\nof Birth"), QStringLiteral("INSCOUNTRYCODE"), 119, 16},
              {QStringLiteral("Booking\nDate"), QStringLiteral("BOOKDATE"), 136, 18, {}, kDate},
              {QStringLiteral("Release\nDate"),
               {},
               155,
               18,
               [](TReportPipeline& r) {
                 return SsnScaapLayouts::ReleaseText(r.GetFieldValue(QStringLiteral("RELDATE")));
               }},
              {QStringLiteral("FBI No"), QStringLiteral("FBI_ID"), 174, 22},
              {QStringLiteral("SID No"), QStringLiteral("SID"), 197, 22},
              {QStringLiteral("Booking No"), QStringLiteral("BOOKNO"), 220, 45}});
  header.Height(top + 8);
  TBandBuilder footer = b.PageFooter(9);
  AddStandardPageFooter(footer, inputs.UserName);
}
