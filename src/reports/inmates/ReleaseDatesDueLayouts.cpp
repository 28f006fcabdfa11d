#include "reports/inmates/ReleaseDatesLayouts.h"

#include "core/RegionalFormats.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/ReportRowTexts.h"
#include "reports/inmates/InmateCaseBands.h"

namespace {

using InmateCaseBands::TCaseRow;

const QString kByEndTime = QStringLiteral("Based on Case End Time");
const QString kByEstimate = QStringLiteral("Based on Case Estimated End Time");

void Paper(TLayoutBuilder& b, TReportPipeline* rows, double bottomMm) {
  b.Letter().Portrait().Margins(6.35, 6.35, 6.35, bottomMm).TwoPass().Pipeline(rows);
}

// Agency, logos, title, what the list is based on, the facility and the
// range's two days.
void TitleBand(TLayoutBuilder& b, const TEntryInputs& inputs, const QString& title,
               const QString& basedOn, const QFont& basedOnFont) {
  const double width = b.PrintableWidthMm();
  TBandBuilder band = b.TitleBand(33);
  TAgencyBlock& agency = inputs.Agency;
  for (double x : {0.0, width - 27}) {
    TItem<TReportDBImage> logo =
        agency.LogoPipeline() ? band.Image(QStringLiteral("AGENCYLOGO"), agency.LogoPipeline())
                              : band.Image(agency.Logo());
    logo.At(x, 1, 27, 19);
  }
  const double middle = 29, middleWidth = width - 58;
  const auto centred = [&](const QString& text, const QFont& font, double y, double h) {
    return band.Label(text).Font(font).AutoSize(false).Center().At(middle, y, middleWidth, h);
  };
  centred(agency.AgencyName(), Arial(12), 1.5, 5).Name(QStringLiteral("lblAgencyName"));
  centred(title, TimesNewRoman(14, fsBold), 7, 6.5).Name(QStringLiteral("lblTitle"));
  centred(basedOn, basedOnFont, 14, 5).Name(QStringLiteral("lblBasedOn"));
  centred(inputs.Facility.Description, TimesNewRoman(11, fsBold), 19.5, 5)
      .Name(QStringLiteral("lblFacility"));
  const QFont range = Arial(10, fsBold);
  const double half = middle + middleWidth / 2;
  band.Label(QStringLiteral("From:"))
      .Font(range)
      .AutoSize(false)
      .Right()
      .At(half - 42, 25, 14, 4.5);
  band.Label(DateToStr(inputs.Selection.DateFrom)).Font(range).At(half - 27, 25, 26, 4.5);
  band.Label(QStringLiteral("To:")).Font(range).AutoSize(false).Right().At(half + 1, 25, 10, 4.5);
  band.Label(DateToStr(inputs.Selection.DateTo)).Font(range).At(half + 12, 25, 26, 4.5);
  band.Rule(31);
}

void PageFooter(TLayoutBuilder& b, const TEntryInputs& inputs) {
  TBandBuilder footer = b.PageFooter(8);
  AddStandardPageFooter(footer, inputs.UserName);
}

void Captions(TBandBuilder& band, double y, const std::vector<TColumnCaption>& captions) {
  AddColumnCaptions(band, y, captions, Arial(8, fsBold | fsUnderline), 3.6);
}

TReportPipeline* Rows(const TEntryInputs& inputs) {
  return inputs.Pipeline;
}

// The bookings' lists with cases and photographs: a block per booking, a
// line per case.
class TDueLongLayout {
 public:
  TDueLongLayout(TReport& layout, const TEntryInputs& inputs, bool byEstimate)
      : FIn(inputs), FRows(inputs.Pipeline), FByEstimate(byEstimate), B(layout) {}

  void Build() {
    Paper(B, FRows, 19.05);
    TitleBand(B, FIn, FIn.Title, FByEstimate ? kByEstimate : kByEndTime, TimesNewRoman(11, fsBold));
    Day();
    Booking();
    Case();
    PageFooter(B, FIn);
  }

 private:
  TCaseRow Row() const { return TCaseRow{FRows, FIn.ShowsSealedCases}; }

  // The day heads each page its bookings run onto.
  void Day() {
    const QString field =
        FByEstimate ? QStringLiteral("Maximum") : QStringLiteral("InmateReleaseDate");
    TGroupBuilder group = B.Group(field);
    group.KeepTogether().ReprintHeader();
    TBandBuilder header = group.Header(6.5).Font(TimesNewRoman(10, fsBold | fsUnderline));
    header
        .Label(FByEstimate ? QStringLiteral("Estimated Release Date:")
                           : QStringLiteral("Release Date"))
        .At(0, 1, FByEstimate ? 40 : 24, 4.5);
    header.DBText(FByEstimate ? QStringLiteral("Maximum") : QStringLiteral("InmateReleaseDate"))
        .Format(QStringLiteral("ddddd"))
        .At(FByEstimate ? 1.5625 * 25.4 : 25, 1, 40, 4.5);
  }

  void Booking() {
    TGroupBuilder group = B.Group(QStringLiteral("BookNo"));
    group.KeepTogether();
    TBandBuilder header = group.Header(20.4).Font(TimesNewRoman(8, fsBold));
    TReportDBImage* photo = header.Image(QStringLiteral("INMPICTURE")).At(0, 0.8, 21, 15.6);
    photo->Stretch = true;
    photo->KeepAspect = true;
    photo->Frame = true;
    header.DBText(QStringLiteral("LNAME"))
        .Font(TimesNewRoman(8, fsBold | fsUnderline))
        .At(24, 0.8, 110, 4)
        .OnGetText([rows = FRows](QString& text) { text = ReportRowTexts::InmateName(*rows); });
    const auto pair = [&](const char* caption, double x, double y, const char* field, double w,
                          const char* format = nullptr) {
      header.Label(QString::fromLatin1(caption)).Font(Arial(7, fsBold)).At(x, y, 20, 3.5);
      auto value = header.DBText(QString::fromLatin1(field)).Font(Arial(7)).At(x + 20, y, w, 3.5);
      if (format) value.Format(QString::fromLatin1(format));
    };
    pair("Release Time", 24, 5.5, "InmateReleaseTime", 30, "t");
    pair("Book No", 24, 9.5, "BOOKNO", 30);
    pair("CellNo", 24, 13.5, "CellNo", 40);
    header.CheckBox(QStringLiteral("Juvenile")).At(100, 5.8, 2.8, 2.8);
    header.Label(QStringLiteral("Juvenile")).Font(Arial(7, fsBold)).At(104, 5.5, 16, 3.5);
    pair("Height", 100, 9.5, "HEIGHT", 20);
    pair("Weight", 100, 13.5, "WEIGHT", 20);
    pair("Sex", 145, 9.5, "SEX", 15);
    header.Rule(19.6, TLineStyle::Dotted, 0.5);
  }

  // One case a line; sealed to this user it reads "Sealed Case".
  void Case() {
    TBandBuilder detail = B.Detail(8).Font(Arial(6, fsBold));
    const auto pair = [&](const char* caption, double x, double y, double cw, const char* field,
                          double w, const char* format = nullptr) {
      detail.Label(QString::fromLatin1(caption)).At(x, y, cw, 3);
      auto value = detail.DBText(QString::fromLatin1(field)).At(x + cw, y, w, 3);
      if (format) value.Format(QString::fromLatin1(format));
    };
    pair("Case No", 24, 0.5, 11, "CASENO", 30);
    pair("Court Case No", 70, 0.5, 18, "COURTCASENUM", 40);
    pair("CaseStartTime:", 24, 4, 18, "CaseStartTime", 28, "ddddd t");
    pair("CaseEndTime:", 74, 4, 17, "CaseEndTime", 28, "ddddd t");
    pair("Case Estimated End Time: ", 123, 4, 30, "CaseEstimatedEndTime", 28, "ddddd t");
    InmateCaseBands::CoverSealedCase(detail, Row(), 24, 7.5, Arial(6, fsBold));
  }

  const TEntryInputs& FIn;
  TReportPipeline* FRows;
  bool FByEstimate;
  TLayoutBuilder B;
};

}  // namespace

void BuildDueShort(TReport& layout, const TEntryInputs& inputs) {
  TReportPipeline* rows = Rows(inputs);
  TLayoutBuilder b(layout);
  Paper(b, rows, 6.35);
  TitleBand(b, inputs, inputs.Title, kByEndTime, Arial(11, fsBold));

  TGroupBuilder day = b.Group(QStringLiteral("InmateReleaseDate"));
  day.KeepTogether();
  TBandBuilder header = day.Header(10).Font(Arial(9, fsBold));
  header.Label(QStringLiteral("Release Date:")).At(0, 1, 24, 4);
  header.DBText(QStringLiteral("InmateReleaseTime"))
      .Format(QStringLiteral("ddddd"))
      .At(24, 1, 30, 4);
  Captions(header, 5.8,
           {{QStringLiteral("Name"), 0, 55},
            {QStringLiteral("Race"), 56, 10},
            {QStringLiteral("Sex"), 67, 9},
            {QStringLiteral("DOB"), 77, 18},
            {QStringLiteral("Booking No"), 96, 24},
            {QStringLiteral("Cell"), 121, 30},
            {QStringLiteral("Booking Date"), 152, 22},
            {QStringLiteral("Release Time"), 175, 28}});

  TBandBuilder detail = b.Detail(4).Font(Arial(7));
  const double y = 0.4, h = 3.2;
  detail.DBText(QStringLiteral("LNAME")).At(0, y, 55, h).OnGetText([rows](QString& text) {
    text = ReportRowTexts::InmateName(*rows);
  });
  detail.DBText(QStringLiteral("Race")).At(56, y, 10, h);
  detail.DBText(QStringLiteral("Sex")).At(67, y, 9, h);
  detail.DBText(QStringLiteral("DOB")).Format(QStringLiteral("ddddd")).At(77, y, 18, h);
  detail.DBText(QStringLiteral("BOOKNO")).At(96, y, 24, h);
  detail.DBText(QStringLiteral("CELLNO")).At(121, y, 30, h).OnGetText([](QString& text) {
    text = ReportRowTexts::Cell(text);
  });
  detail.DBText(QStringLiteral("BOOKDATE")).Format(QStringLiteral("ddddd")).At(152, y, 22, h);
  detail.DBText(QStringLiteral("InmateReleaseTime")).Format(QStringLiteral("t")).At(175, y, 28, h);
  PageFooter(b, inputs);
}

void BuildDueByEstimateShort(TReport& layout, const TEntryInputs& inputs) {
  TReportPipeline* rows = Rows(inputs);
  TLayoutBuilder b(layout);
  Paper(b, rows, 6.35);
  TitleBand(b, inputs, inputs.Title, kByEstimate, Arial(11, fsBold));

  TGroupBuilder latest = b.Group(QStringLiteral("Maximum"));
  latest.KeepTogether();
  TBandBuilder header = latest.Header(10).Font(Arial(9, fsBold | fsUnderline));
  header.Label(QStringLiteral("Estimated Release Date:")).At(0, 1, 40, 4);
  header.DBText(QStringLiteral("Maximum")).Format(QStringLiteral("ddddd")).At(40, 1, 30, 4);
  Captions(header, 5.8,
           {{QStringLiteral("Booking No"), 72, 25},
            {QStringLiteral("Cell"), 98, 35},
            {QStringLiteral("Booking Date"), 134, 25},
            {QStringLiteral("Release Time"), 160, 30}});

  // One line per booking, however many cases it has.
  TGroupBuilder booking = b.Group(QStringLiteral("BookNo"));
  booking.KeepTogether();
  TBandBuilder line = booking.Header(4).Font(Arial(7));
  const double y = 0.4, h = 3.2;
  line.DBText(QStringLiteral("LNAME"))
      .Font(Arial(7, fsBold))
      .At(0, y, 70, h)
      .OnGetText([rows](QString& text) { text = ReportRowTexts::InmateName(*rows); });
  line.DBText(QStringLiteral("BOOKNO")).At(72, y, 25, h);
  line.DBText(QStringLiteral("CELLNO")).At(98, y, 35, h);
  line.DBText(QStringLiteral("BOOKDATE")).Format(QStringLiteral("ddddd")).At(134, y, 25, h);
  line.DBText(QStringLiteral("InmateReleaseTime")).Format(QStringLiteral("t")).At(160, y, 30, h);
  PageFooter(b, inputs);
}

void BuildDueLong(TReport& layout, const TEntryInputs& inputs) {
  TDueLongLayout(layout, inputs, false).Build();
}

void BuildDueByEstimateLong(TReport& layout, const TEntryInputs& inputs) {
  TDueLongLayout(layout, inputs, true).Build();
}
