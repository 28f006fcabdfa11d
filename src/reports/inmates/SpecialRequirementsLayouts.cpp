#include "reports/inmates/SpecialRequirementsLayouts.h"

#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/ReportRowTexts.h"

namespace {

const QString kDate = QStringLiteral("ddddd");

void Paper(TLayoutBuilder& b, const TEntryInputs& inputs) {
  b.Letter().Portrait().Margins(6.35, 6.35, 6.35, 19.05).TwoPass().Pipeline(inputs.Pipeline);
  b.Title(QStringLiteral("Special Requirements Report"));
}

// The agency block with the report's title, then the subtitle and the
// facility line under it; returns where the band goes on.
double Heading(TBandBuilder& band, const TEntryInputs& inputs, const QString& subtitle,
               TReportPipeline* facilityRows, const QString& facilityField,
               const QString& facilityText) {
  TAgencyHeaderSettings settings =
      inputs.Agency.HeaderSettings(QStringLiteral("Special Requirements Report"));
  settings.TitlePoints = 13;
  const TAgencyHeader header = AddAgencyHeader(band, settings);
  const double width = band->Report()->PrintableWidthUm() / 1000.0;
  double y = header.BottomMm + 0.5;
  band.Label(subtitle).Font(Arial(11, fsBold)).AutoSize(false).Center().At(0, y, width, 5);
  y += 5.5;
  if (facilityRows)
    band.DBText(facilityField, facilityRows)
        .Font(Arial(11, fsBold))
        .Center()
        .At(0, y, width, 5)
        .Name(QStringLiteral("dbFacility"));
  else
    band.Label(facilityText).Font(Arial(11, fsBold)).AutoSize(false).Center().At(0, y, width, 5);
  return y + 6;
}

// "caption" and a value at (x, y).
void Pair(TBandBuilder& band, const QString& caption, double x, double y, double captionW,
          const QString& field, double valueW, const QString& format = {}) {
  band.Label(caption).Font(Arial(10, fsBold)).At(x, y, captionW, 4.5);
  auto value = band.DBText(field).Font(Arial(10)).At(x + captionW, y, valueW, 4.5);
  if (!format.isEmpty()) value.Format(format);
}

void Counts(TBandBuilder& band, const TRequirementHeadings& headings, double y) {
  band.Label(QStringLiteral("Inmates in Facility:")).Font(Arial(10, fsBold)).At(0, y, 40, 4.5);
  band.Label(QString::number(headings.FacilityInmates))
      .Font(Arial(10, fsBold))
      .AutoSize(false)
      .At(40, y, 20, 4.5)
      .Name(QStringLiteral("lblFacilityCount"));
  band.Label(QStringLiteral("Inmates in Report:   ")).Font(Arial(10, fsBold)).At(100, y, 40, 4.5);
  band.DBText(QStringLiteral("InmateCount")).Font(Arial(10, fsBold)).At(140, y, 20, 4.5);
}

void TitleBand(TLayoutBuilder& b, const TEntryInputs& inputs, const QString& subtitle,
               const TRequirementHeadings& headings) {
  TBandBuilder band = b.TitleBand(10);
  const double y =
      Heading(band, inputs, subtitle, inputs.Pipeline, QStringLiteral("facility"), QString());
  Counts(band, headings, y);
  band.Height(y + 6);
}

// "  Total  " and the number of the group's rows.
void GroupTotal(TGroupBuilder& group, const QString& name) {
  TBandBuilder footer = group.Footer(7);
  footer.Label(QStringLiteral("  Total  ")).Font(Arial(10, fsBold | fsUnderline)).At(0, 1, 18, 4.5);
  auto count = footer.Count(name).Font(Arial(10, fsBold)).AutoSize(false).At(20, 1, 20, 4.5);
  count->ResetType = TVariableReset::Group;
  count->ResetGroup = group.Group();
  footer.Rule(6.2, TLineStyle::Solid, 0.5);
}

void Summary(TLayoutBuilder& b, const TRequirementHeadings& headings) {
  TBandBuilder band = b.Summary(18);
  band.Rule(0.5);
  band.Label(QStringLiteral("Summary:    "))
      .Font(Arial(10, fsBold | fsUnderline))
      .At(0, 1.5, 30, 4.5);
  band.Label(QStringLiteral("Total Requirements:")).Font(Arial(10, fsBold)).At(0, 6.5, 40, 4.5);
  band.Count(QStringLiteral("varTotalRequirements"))
      .Font(Arial(10, fsBold))
      .AutoSize(false)
      .At(40, 6.5, 20, 4.5);
  Counts(band, headings, 11.5);
}

void Footer(TLayoutBuilder& b, const QString& userName) {
  TBandBuilder band = b.PageFooter(8);
  AddStandardPageFooter(band, userName);
}

}  // namespace

void BuildRequirementsByRequirement(TReport& layout, const TEntryInputs& inputs,
                                    const TRequirementHeadings& headings) {
  TLayoutBuilder b(layout);
  Paper(b, inputs);
  TitleBand(b, inputs, QStringLiteral("By Requirement"), headings);
  TGroupBuilder requirement = b.Group(QStringLiteral("Description"));
  requirement.KeepTogether();
  TBandBuilder header = requirement.Header(7);
  header.Label(QStringLiteral("Requirement: ")).Font(Arial(11, fsBold)).At(0, 1, 28, 5);
  header.DBText(QStringLiteral("Description")).Font(Arial(11, fsBold)).At(28, 1, 150, 5);
  header.Rule(6.5, TLineStyle::Solid, 0.5);
  GroupTotal(requirement, QStringLiteral("varRequirementRows"));

  TBandBuilder detail = b.Detail(11);
  Pair(detail, QStringLiteral("Name:  "), 0, 0.5, 14, QStringLiteral("FullName"), 95);
  Pair(detail, QStringLiteral("Booking No:  "), 115, 0.5, 25, QStringLiteral("BOOKNO"), 40);
  Pair(detail, QStringLiteral("Start Date: "), 0, 5.5, 21, QStringLiteral("StartDate"), 22, kDate);
  Pair(detail, QStringLiteral("End Date: "), 44, 5.5, 18, QStringLiteral("EndDate"), 22, kDate);
  Pair(detail, QStringLiteral("Sex: "), 85, 5.5, 9, QStringLiteral("SEX"), 6);
  Pair(detail, QStringLiteral("Race: "), 101, 5.5, 11, QStringLiteral("RACE"), 6);
  Pair(detail, QStringLiteral("Cell No:  "), 120, 5.5, 17, QStringLiteral("CELLNO"), 66);
  detail.Rule(10.5, TLineStyle::Dotted, 0.5);
  Summary(b, headings);
  Footer(b, inputs.UserName);
}

void BuildRequirementsByInmate(TReport& layout, const TEntryInputs& inputs,
                               const TRequirementHeadings& headings) {
  TLayoutBuilder b(layout);
  Paper(b, inputs);
  TitleBand(b, inputs, QStringLiteral("By Inmate"), headings);
  TGroupBuilder inmate = b.Group(QStringLiteral("BOOKNO"));
  inmate.KeepTogether();
  TBandBuilder header = inmate.Header(11.5);
  Pair(header, QStringLiteral("Name:  "), 0, 0.5, 14, QStringLiteral("FullName"), 95);
  Pair(header, QStringLiteral("Booking No:  "), 115, 0.5, 25, QStringLiteral("BOOKNO"), 40);
  Pair(header, QStringLiteral("Cell No:  "), 0, 5.5, 17, QStringLiteral("CELLNO"), 80);
  Pair(header, QStringLiteral("Sex: "), 115, 5.5, 9, QStringLiteral("SEX"), 6);
  Pair(header, QStringLiteral("Race: "), 135, 5.5, 11, QStringLiteral("RACE"), 6);
  header.Rule(11, TLineStyle::Solid, 0.5);
  GroupTotal(inmate, QStringLiteral("varInmateRows"));

  TBandBuilder detail = b.Detail(6);
  Pair(detail, QStringLiteral("Requirement: "), 0, 0.5, 26, QStringLiteral("Description"), 80);
  Pair(detail, QStringLiteral("Start Date: "), 110, 0.5, 21, QStringLiteral("StartDate"), 22,
       kDate);
  Pair(detail, QStringLiteral("End Date: "), 154, 0.5, 18, QStringLiteral("EndDate"), 22, kDate);
  detail.Rule(5.5, TLineStyle::Dotted, 0.5);
  Summary(b, headings);
  Footer(b, inputs.UserName);
}

void BuildRequirementsByDorm(TReport& layout, const TEntryInputs& inputs) {
  TLayoutBuilder b(layout);
  Paper(b, inputs);
  TBandBuilder title = b.TitleBand(10);
  const double y = Heading(title, inputs, QStringLiteral("For Selected Requirements, By Dorm"),
                           nullptr, QString(), inputs.Facility.Description);
  title.Height(y);

  TGroupBuilder dorm = b.Group(QStringLiteral("DormDesc"));
  dorm.KeepTogether();
  dorm.Header(7)
      .DBText(QStringLiteral("DormDesc"))
      .Font(Arial(12, fsBold))
      .At(0, 1, 150, 5.5)
      .OnGetText([](QString& text) {
        if (text.trimmed().isEmpty()) text = QStringLiteral("<Dorm not assigned.>");
      });

  TGroupBuilder inmate = b.Group(QStringLiteral("BookNo"));
  inmate.KeepTogether();
  TBandBuilder header = inmate.Header(10.5);
  TReportPipeline* rows = inputs.Pipeline;
  header.DBText(QStringLiteral("LNAME"))
      .Font(Arial(10, fsBold))
      .At(4, 0.5, 110, 4.5)
      .OnGetText([rows](QString& text) { text = ReportRowTexts::InmateNameWithoutTitle(*rows); });
  Pair(header, QStringLiteral("Booking No:  "), 120, 0.5, 25, QStringLiteral("BookNo"), 40);
  Pair(header, QStringLiteral("Sex: "), 4, 5.5, 9, QStringLiteral("Sex"), 6);
  Pair(header, QStringLiteral("Race: "), 22, 5.5, 11, QStringLiteral("Race"), 6);
  Pair(header, QStringLiteral("Cell No:  "), 42, 5.5, 17, QStringLiteral("CellNo"), 90);
  inmate.Footer(2).Rule(1, TLineStyle::Solid, 0.5);

  TBandBuilder detail = b.Detail(5.5);
  detail.DBText(QStringLiteral("Description")).Font(Arial(10)).At(8, 0.5, 90, 4.5);
  Pair(detail, QStringLiteral("Start Date: "), 100, 0.5, 21, QStringLiteral("StartDate"), 22,
       kDate);
  Pair(detail, QStringLiteral("End Date: "), 146, 0.5, 18, QStringLiteral("EndDate"), 22, kDate);
  Footer(b, inputs.UserName);
}
