/*
 * Turns the counted table into the report, first as a dataset of printed texts with one line per
 * table row. The layout is landscape letter and repeats the agency header, the title and the
 * column captions on each page. Below them it prints a detail line per dataset row. Column
 * positions are kept in inches and converted to millimetres, so captions and counts line up
 * because both use the same constants.
 */
#include "stats/DocTotalsLayouts.h"

#include "core/RegionalFormats.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"

namespace {

constexpr double kInch = 25.4;
// Race column k starts at kRaceLeft + k × kRaceStep inches; for k = 2 that is 4.5834 in, which Mm
// turns into about 116.42 mm.
constexpr double kRaceLeft = 4.0, kRaceStep = 0.2917;
constexpr double kTotalLeft = 2.7396;
constexpr double kGender[] = {3.125, 3.4167, 3.7083};
constexpr double kCell = 0.26;  // width of a count, inches

double Mm(double inches) {
  return inches * kInch;
}

}  // namespace

// Six fixed fields come first, then one per race from R0 upward, so three races give R0, R1 and
// R2. DocTableValues fills its lists in this same order.
QStringList DocTableFields(int races) {
  QStringList fields = {QStringLiteral("Heading"), QStringLiteral("Status"),
                        QStringLiteral("Total"),   QStringLiteral("F"),
                        QStringLiteral("M"),       QStringLiteral("U")};
  for (int i = 0; i < races; ++i) fields << QStringLiteral("R%1").arg(i);
  return fields;
}

std::vector<QVariantList> DocTableValues(const std::vector<TDocTableRow>& rows) {
  std::vector<QVariantList> values;
  for (const TDocTableRow& row : rows) {
    // A heading line carries only its heading value; no status or count values are given for it.
    if (!row.Heading.isEmpty()) {
      values.push_back({row.Heading});
      continue;
    }
    QVariantList line = {QString(),
                         row.Status,
                         QString::number(row.Total),
                         QString::number(row.Female),
                         QString::number(row.Male),
                         QString::number(row.Unknown)};
    for (int count : row.Races) line << QString::number(count);
    values.push_back(line);
  }
  return values;
}

void BuildDocTotals(TReport& report, TReportPipeline* lines, const TDocTotalsInputs& inputs) {
  TLayoutBuilder b(report);
  b.Letter().Landscape().Margins(10).TwoPass().Pipeline(lines).Title(inputs.Title);
  const double width = b.PrintableWidthMm();

  // The heading and the captions on every page, so a long table reads on.
  TBandBuilder title = b.PageHeader(10);
  TAgencyHeaderSettings settings = inputs.Agency->HeaderSettings(inputs.Title);
  settings.TitlePoints = 13;
  // As of now leaves From invalid, so its header prints no range.
  if (inputs.From.isValid()) {
    const QString from = DateToStr(inputs.From), to = DateToStr(inputs.To);
    settings.RangeFrom = [from] { return from; };
    settings.RangeTo = [to] { return to; };
  }
  const TAgencyHeader header = AddAgencyHeader(title, settings);
  // Each label below moves top down by its height plus a gap, so the optional facility line pushes
  // the captions lower.
  double top = header.BottomMm + 1;
  title.Label(QStringLiteral("Inspection Report -- Population Data"))
      .Font(Arial(11, fsBold))
      .AutoSize(false)
      .Center()
      .At(0, top, width, 5);
  top += 5.5;
  if (!inputs.FacilityDescription.isEmpty()) {
    title.Label(inputs.FacilityDescription)
        .Font(Arial(10, fsBold))
        .AutoSize(false)
        .Center()
        .At(0, top, width, 5);
    top += 5.5;
  }
  top += 1;
  // The captions go into the page header band itself, so they repeat with the heading on each
  // page.
  TBandBuilder& captions = title;
  captions.Font(Arial(10, fsBold));
  captions.Label(QStringLiteral("Status")).At(0, top + Mm(0.3), 30, 4.5);
  captions.Label(QStringLiteral("Total Status")).At(Mm(kTotalLeft) - 8, top + Mm(0.3), 25, 4.5);
  captions.Label(QStringLiteral("Gender")).At(Mm(kGender[0]), top + Mm(0.1), 25, 4.5);
  const char* sexes[] = {"F", "M", "U"};
  for (int i = 0; i < 3; ++i)
    captions.Label(QString::fromLatin1(sexes[i]))
        .AutoSize(false)
        .Right()
        .At(Mm(kGender[i]), top + Mm(0.5521), Mm(kCell) - 1, 4.5);
  captions.Label(QStringLiteral("Race")).At(Mm(kRaceLeft), top + Mm(0.1), 25, 4.5);
  for (int k = 0; k < inputs.Races.size(); ++k)
    captions.Label(inputs.Races[k])
        .AutoSize(false)
        .Right()
        .At(Mm(kRaceLeft + k * kRaceStep), top + Mm(0.5521), Mm(kCell) - 1, 4.5);
  captions.Rule(top + Mm(0.74));
  // The band ends just below the caption rule, so the first detail line starts under it.
  captions.Height(top + Mm(0.76));

  TBandBuilder detail = b.Detail(Mm(0.2083)).Font(Arial(10));
  // Each label gets a callback that reads its field from the pipeline when the line is printed, so
  // one set of labels serves every dataset row.
  const auto field = [lines](const QString& name) {
    return [lines, name](QString& text) { text = lines->GetFieldValue(name).toString(); };
  };
  detail.Label(QString())
      .Font(Arial(12, fsBold))
      .AutoSize(false)
      .At(0, 0, 60, Mm(0.2083))
      .OnGetText(field(QStringLiteral("Heading")));
  detail.Label(QString())
      .AutoSize(false)
      .At(Mm(0.12), 0.5, Mm(kTotalLeft - 0.2), 4.3)
      .OnGetText(field(QStringLiteral("Status")));
  detail.Label(QString())
      .AutoSize(false)
      .Right()
      .At(Mm(kTotalLeft), 0.5, Mm(kCell), 4.3)
      .OnGetText(field(QStringLiteral("Total")));
  for (int i = 0; i < 3; ++i)
    detail.Label(QString())
        .AutoSize(false)
        .Right()
        .At(Mm(kGender[i]), 0.5, Mm(kCell) - 1, 4.3)
        .OnGetText(field(QString::fromLatin1(sexes[i])));
  for (int k = 0; k < inputs.Races.size(); ++k) {
    const double left = kRaceLeft + k * kRaceStep;
    detail.Label(QString())
        .AutoSize(false)
        .Right()
        .At(Mm(left), 0.5, Mm(kCell) - 1, 4.3)
        .OnGetText(field(QStringLiteral("R%1").arg(k)));
  }
  // The dotted rule is given the left edge a further race column would have: with three races
  // Mm(4.8751), about 123.83 mm.
  detail.Rule(Mm(0.2083) - 0.3, TLineStyle::Dotted, 0.5, 0,
              Mm(kRaceLeft + inputs.Races.size() * kRaceStep));

  TBandBuilder footer = b.PageFooter(9);
  AddStandardPageFooter(footer, inputs.UserName);
}
