#include "reports/medical/MedicalLayoutParts.h"

#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/ReportRowTexts.h"
#include "reports/medical/MedicalReportsTexts.h"

namespace {

constexpr double kMmPerIn = 25.4;
constexpr double kLogoWidthMm = 27;
constexpr double kLogoHeightMm = 19;
constexpr double kLineMm = 4.2;

double Mm(double inches) {
  return inches * kMmPerIn;
}

TItem<TReportDBImage> Logo(TBandBuilder& band, TAgencyBlock& agency) {
  if (TReportPipeline* logo = agency.LogoPipeline())
    return band.Image(QStringLiteral("AGENCYLOGO"), logo);
  return band.Image(agency.Logo());
}

// "From:" or "To:" with the bound's date and time, centred on the page.
void AddRangeRow(TBandBuilder& band, double width, double top, const QString& caption,
                 const QString& names, const QString& day, const QString& time) {
  const QFont font = Arial(10, fsBold);
  const double x = width / 2 - 40;
  const QStringList parts = names.split(QLatin1Char(','));
  band.Label(caption).Font(font).AutoSize(false).Right().At(x, top, 14, 4.5).Name(parts.at(0));
  band.Label(day).Font(font).AutoSize(false).At(x + 16, top, 26, 4.5).Name(parts.at(1));
  band.Label(time).Font(font).AutoSize(false).At(x + 43, top, 40, 4.5).Name(parts.at(2));
}

}  // namespace

const TMedicalTitleGeometry& MedicalTitleGeometry(bool hasFacilityCode) {
  static const TMedicalTitleGeometry kWith{1.375, true, 0.2604, 0.9271, 1.0833, 1.2708};
  static const TMedicalTitleGeometry kWithout{1.1563, false, 0.2083, 0.7396, 0.8958, 1.0937};
  return hasFacilityCode ? kWith : kWithout;
}

void AddMedicalTitleBand(TLayoutBuilder& b, const TEntryInputs& inputs,
                         const TMedicalTitle& title) {
  using namespace MedicalReportsTexts;
  const TMedicalTitleGeometry& at =
      MedicalTitleGeometry(!inputs.Selection.Facility.Code.trimmed().isEmpty());
  const double width = b.PrintableWidthMm();
  TBandBuilder band = b.TitleBand(Mm(at.BandHeightIn));
  band.Rule(0, TLineStyle::Double, 0.75, 0, width).Name(QStringLiteral("TitleLine1"));
  Logo(band, inputs.Agency)
      .At(0, Mm(at.LogoTopIn), kLogoWidthMm, kLogoHeightMm)
      .Name(QStringLiteral("TitleImage1"));
  Logo(band, inputs.Agency)
      .At(width - kLogoWidthMm, Mm(at.LogoTopIn), kLogoWidthMm, kLogoHeightMm)
      .Name(QStringLiteral("TitleImage2"));
  const double middleX = kLogoWidthMm + 2;
  const double middleW = width - 2 * middleX;
  band.Label(inputs.Agency.AgencyName())
      .Font(Arial(12))
      .AutoSize(false)
      .Center()
      .At(middleX, 1.5, middleW, 5.5)
      .Name(QStringLiteral("TitleAgencyName"));
  TReportLabel* titleLabel = band.Label(title.Title)
                                 .Font(TimesNewRoman(14, fsBold))
                                 .AutoSize(false)
                                 .Center()
                                 .At(middleX, 7.2, middleW, 6.5)
                                 .Name(QStringLiteral("TitleLabel"));
  if (!b.Report().TitleLabel) b.Report().TitleLabel = titleLabel;
  if (!title.SecondLine.isEmpty() || title.SecondLineText) {
    auto second = band.Label(title.SecondLine)
                      .Font(Arial(10, fsBold))
                      .AutoSize(false)
                      .Center()
                      .At(middleX, 13.8, middleW, 4.5)
                      .Name(QStringLiteral("TitleSecondLine"));
    if (title.SecondLineText)
      second.OnGetText([get = title.SecondLineText](QString& text) { text = get(); });
  }
  if (title.FacilityText.isEmpty()) {
    band.DBText(QStringLiteral("FACILITY"), inputs.Pipeline)
        .Font(Arial(11, fsBold))
        .Center()
        .At(middleX, 18.5, middleW, 4.8)
        .Name(QStringLiteral("TitleFacilityName"))
        .Visible(at.FacilityVisible);
  } else {
    band.Label(title.FacilityText)
        .Font(Arial(11, fsBold))
        .AutoSize(false)
        .Center()
        .At(middleX, 18.5, middleW, 4.8)
        .Name(QStringLiteral("TitleFacilityName"))
        .Visible(at.FacilityVisible);
  }
  const TEntrySelection& range = inputs.Selection;
  AddRangeRow(band, width, Mm(at.FromTopIn), QStringLiteral("From:"),
              QStringLiteral("TitleLabelFrom,TitleFromDate,TitleFromTime"),
              RangeDate(range.DateFrom), RangeTime(range.TimeFrom));
  AddRangeRow(band, width, Mm(at.ToTopIn), QStringLiteral("To:"),
              QStringLiteral("TitleLabelTo,TitleToDate,TitleToTime"), RangeDate(range.DateTo),
              RangeTime(range.TimeTo));
  band.Rule(Mm(at.ClosingLineTopIn), TLineStyle::Solid, 0.75, 0, width)
      .Name(QStringLiteral("TitleLine2"));
}

void AddMedicalPageHeader(TLayoutBuilder& b, const QString& title, const QString& secondLine) {
  const double width = b.PrintableWidthMm();
  TBandBuilder page = b.PageHeader(secondLine.isEmpty() ? 8 : 12.5).PrintOnFirstPage(false);
  page.Label(title)
      .Font(TimesNewRoman(12, fsBold))
      .AutoSize(false)
      .Center()
      .At(0, 0.5, width, 5.5)
      .Name(QStringLiteral("HeaderTitle"));
  double y = 6.5;
  if (!secondLine.isEmpty()) {
    page.Label(secondLine).Font(Arial(10, fsBold)).AutoSize(false).Center().At(0, 6.2, width, 4.5);
    y = 11;
  }
  page.Rule(y, TLineStyle::Solid, 0.75, 0, width);
}

void AddMedicalPageFooter(TLayoutBuilder& b, const QString& userName) {
  TBandBuilder footer = b.PageFooter(8);
  AddStandardPageFooter(footer, userName);
}

double AddInmateHeading(TBandBuilder& band, TReportPipeline* rows, const TInmateHeading& heading) {
  const QFont caption = Arial(9, fsBold);
  const QFont value = Arial(9);
  band.Rule(0.5, TLineStyle::Solid, 0.75, 0,
            band.Band()->Report() ? band.Band()->Report()->PrintableWidthUm() / 1000.0 : -1);
  const double y = 1.8;
  if (heading.ShowName) {
    band.Label(QStringLiteral("Name:")).Font(caption).At(0, y, 11, kLineMm);
    band.Label(QString())
        .Font(value)
        .AutoSize(false)
        .At(11, y, 64, kLineMm)
        .OnGetText([rows](QString& text) { text = ReportRowTexts::InmateName(*rows); })
        .Name(QStringLiteral("InmateName"));
  }
  std::vector<TCaptionedField> fields{
      {QStringLiteral("Booking No:"), QStringLiteral("BOOKNO"), 77, 20, 30},
      {QStringLiteral("MNI No:"), QStringLiteral("ECSOID"), 129, 13, 20},
  };
  if (!heading.CellCaption.isEmpty())
    fields.push_back({heading.CellCaption, QStringLiteral("CELLNO"), 164, 13, 26});
  AddCaptionedFields(band, rows, y, fields, caption, value);
  return y + kLineMm + 0.8;
}

void AddCaptionedFields(TBandBuilder& band, TReportPipeline* rows, double yMm,
                        const std::vector<TCaptionedField>& fields, const QFont& captionFont,
                        const QFont& valueFont) {
  for (const TCaptionedField& f : fields) {
    band.Label(f.Caption).Font(captionFont).AutoSize(false).At(f.XMm, yMm, f.CaptionMm, kLineMm);
    auto text =
        band.DBText(f.Field, rows).Font(valueFont).At(f.XMm + f.CaptionMm, yMm, f.FieldMm, kLineMm);
    if (!f.Format.isEmpty()) text.Format(f.Format);
  }
}

void AddColumnCaptionRow(TBandBuilder& band, double yMm, const std::vector<TMedicalColumn>& columns,
                         bool underlined) {
  std::vector<TColumnCaption> captions;
  for (const TMedicalColumn& c : columns)
    captions.push_back({c.Caption, c.XMm, c.WidthMm, c.Right ? Qt::AlignRight : Qt::AlignLeft});
  AddColumnCaptions(band, yMm, captions, Arial(8, fsBold | (underlined ? fsUnderline : fsNone)),
                    kLineMm);
}

void AddColumnValues(TBandBuilder& band, TReportPipeline* rows, double yMm,
                     const std::vector<TMedicalColumn>& columns) {
  for (const TMedicalColumn& c : columns) {
    if (c.Text == TMedicalColumn::ctComments) {
      const QString field = c.Field;
      band.Memo(field, rows)
          .Font(Arial(8))
          .At(c.XMm, yMm, c.WidthMm, kLineMm)
          .OnGetText([rows, field](QString& text) {
            text = MedicalReportsTexts::CommentsOrNone(rows->GetFieldValue(field));
          });
      continue;
    }
    auto text = band.DBText(c.Field, rows).Font(Arial(8)).At(c.XMm, yMm, c.WidthMm, kLineMm);
    if (!c.Format.isEmpty()) text.Format(c.Format);
    if (c.Right) text.Right();
    if (c.Text == TMedicalColumn::ctGrows) text.Wrap();
  }
}
