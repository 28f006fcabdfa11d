#include "reports/inmates/ReleaseDatesLayouts.h"

#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/ReportRowTexts.h"
#include "reports/inmates/InmateCaseBands.h"
#include "reports/inmates/ReleaseDatesTexts.h"

#include <span>

namespace {

using InmateCaseBands::TCaseRow;

// The columns of a released booking's line: caption, left edge, width.
struct TColumn {
  const char* Caption;
  const char* Field;
  double X;
  double W;
  const char* Format = nullptr;
};

// The short list's columns (detail lines).
const TColumn kShortColumns[] = {
    {"Name", "LNAME", 0, 45},
    {"Booking  No", "BOOKNO", 46, 22},
    {"MNI No", "ECSOID", 69, 20},
    {"Cell Assigned", "CELLNO", 90, 30},
    {"Classification\nDescription", "CLASSCODEDESC", 121, 40},
    {"Book Time", "BOOKTIME", 162, 16, "t"},
    {"Gender", "SEX", 179, 12},
    {"Race", "RACE", 192, 10},
    {"Age", "AGE", 203, 10},
};
// The long list's booking lines add the date of birth.
const TColumn kLongColumns[] = {
    {"Name", "LNAME", 0, 45},
    {"Booking  No", "BOOKNO", 46, 22},
    {"MNI No", "ECSOID", 69, 20},
    {"Cell Assigned", "CELLNO", 90, 28},
    {"Classification\nDescription", "CLASSCODEDESC", 119, 38},
    {"Book Time", "BOOKTIME", 158, 15, "t"},
    {"Gender", "SEX", 174, 11},
    {"Race", "RACE", 186, 9},
    {"DOB", "DOB", 196, 16, "ddddd"},
    {"Age", "AGE", 213, 9},
};
constexpr double kShortComments = 214;
constexpr double kLongComments = 223;

class TReleasedLayout {
 public:
  TReleasedLayout(TReport& layout, const TEntryInputs& inputs, bool withCases, bool byJurisdiction)
      : FIn(inputs),
        FRows(inputs.Pipeline),
        FCases(withCases),
        FByJurisdiction(byJurisdiction),
        B(layout) {}

  void Build() {
    B.Letter().Landscape().TwoPass().Pipeline(FRows);
    if (FCases)
      B.Margins(6.35, 6.35, 6.35, 19.05);
    else
      B.Margins(6.35);
    Title();
    PageHeader();
    if (FByJurisdiction) Jurisdiction();
    Day();
    if (FCases) {
      Booking();
      Case();
      Charge();
    } else {
      Line();
    }
    TBandBuilder footer = B.PageFooter(8);
    AddStandardPageFooter(footer, FIn.UserName);
  }

 private:
  TCaseRow Row() const { return TCaseRow{FRows, FIn.ShowsSealedCases}; }

  // Agency, logos, title, facility and the range between a rule and a
  // double rule.
  void Title() {
    TBandBuilder band = B.TitleBand(10);
    TAgencyHeaderSettings settings = FIn.Agency.HeaderSettings(FIn.Title, FRows);
    const TEntrySelection& range = FIn.Selection;
    settings.RangeFrom = [day = range.DateFrom, time = range.TimeFrom] {
      return ReleaseDatesTexts::RangeBound(day, time);
    };
    settings.RangeTo = [day = range.DateTo, time = range.TimeTo] {
      return ReleaseDatesTexts::RangeBound(day, time);
    };
    const TAgencyHeader header = AddAgencyHeader(band, settings);
    header.AgencyName->Font = Arial(13, fsBold);
    header.TopRule->Pen.Style = TLineStyle::Solid;
    header.BottomRule->Pen.Style = TLineStyle::Double;
    header.BottomRule->Box.setHeight(header.BottomRule->Pen.WidthUm * 3);
    band.Height(header.BottomMm + 1);
  }

  // The title again on every page; the grouped list with cases words it
  // a little differently there.
  void PageHeader() {
    const QString title =
        FCases && FByJurisdiction
            ? QStringLiteral("Inmates By Release Date with Cases/Charges Grouped by Jurisdiction")
            : FIn.Title;
    TBandBuilder header = B.PageHeader(8);
    header.Label(title)
        .Font(TimesNewRoman(12, fsBold))
        .AutoSize(false)
        .Center()
        .At(0, 0.5, B.PrintableWidthMm(), 5.5)
        .Name(QStringLiteral("lblPageTitle"));
    header.Rule(6.5);
  }

  void Jurisdiction() {
    TGroupBuilder group = B.Group(QStringLiteral("Jurisdiction"));
    group.KeepTogether();
    TBandBuilder header = group.Header(5.5).Font(Arial(8, fsBold));
    header.Label(QStringLiteral("Jurisdiction: ")).At(0, 0.8, 22, 4);
    header.DBText(QStringLiteral("Jurisdiction")).At(22, 0.8, 80, 4);
    TBandBuilder footer = group.Footer(6).Font(Arial(8, fsBold));
    footer.Rule(0.5);
    footer.Label(QStringLiteral("Jurisdiction:")).At(0, 1.3, 22, 4);
    FJurisdictionCount = Counter(footer, QStringLiteral("varJurisdictionCount"), group.Group());
    FJurisdictionCount->Box = QRect(Um::FromMm(22), Um::FromMm(1.3), Um::FromMm(20), Um::FromMm(4));
  }

  // The release date with the column captions, and the number released.
  void Day() {
    TGroupBuilder group = B.Group(QStringLiteral("RelDate"));
    group.KeepTogether();
    TBandBuilder header = group.Header(12).Font(Arial(8, fsBold));
    header.Label(QStringLiteral("Release Date:")).At(0, 0.8, 22, 4);
    header.DBText(QStringLiteral("RelDate")).Format(QStringLiteral("ddddd")).At(22, 0.8, 30, 4);
    header.Rule(5.3);
    std::vector<TColumnCaption> captions;
    for (const TColumn& c : Columns())
      captions.push_back({QString::fromLatin1(c.Caption), c.X, c.W});
    captions.push_back({QStringLiteral("Comments"), Comments(), B.PrintableWidthMm() - Comments()});
    AddColumnCaptions(header, 5.8, captions, Arial(7, fsBold | fsUnderline), 3);

    TBandBuilder footer = group.Footer(7).Font(Arial(8, fsBold));
    footer.Rule(0.5, TLineStyle::Dashed, 0.5);
    footer.Label(QStringLiteral("Inmates Released:")).At(0, 1.5, 30, 4);
    TReportVariable* count = Counter(footer, QStringLiteral("varReleasedCount"), group.Group());
    count->Box = QRect(Um::FromMm(30), Um::FromMm(1.5), Um::FromMm(20), Um::FromMm(4));
    if (FCases && FByJurisdiction)
      count->OnGetText = [rows = FRows, count](QString& text) {
        text = ReleaseDatesTexts::ReleasedOnDay(rows->GetFieldValue(QStringLiteral("TotalInmates")),
                                                count->Value().toLongLong());
      };
    footer.Rule(6);
    FDayCount = count;
  }

  // A number that counts the day's (or jurisdiction's) detail lines in the
  // short lists and its bookings in the lists with cases.
  TReportVariable* Counter(TBandBuilder& band, const QString& name, TReportGroup* group) {
    TReportVariable* counter = band.Variable(name);
    counter->InitialValue = 0;
    counter->ResetType = TVariableReset::Group;
    counter->ResetGroup = group;
    if (!FCases) counter->OnCalc = [](QVariant& value) { value = value.toLongLong() + 1; };
    return counter;
  }

  // One released booking (short list): its line and a rule to write on.
  void Line() {
    TBandBuilder detail = B.Detail(4.2).Font(Arial(6));
    BookingFields(detail, Arial(6, fsBold | fsItalic), 3);
    detail.Rule(3.9, TLineStyle::Dotted, 0.5);
  }

  void BookingFields(TBandBuilder& band, const QFont& nameFont, double writeOnY) {
    const double y = 0.4, h = 3;
    for (const TColumn& c : Columns()) {
      auto field = band.DBText(QString::fromLatin1(c.Field)).At(c.X, y, c.W, h);
      if (c.Format) field.Format(QString::fromLatin1(c.Format));
      if (QByteArray(c.Field) == "LNAME")
        field.Font(nameFont).OnGetText(
            [rows = FRows](QString& text) { text = ReleaseDatesTexts::ColumnName(*rows); });
    }
    // Left empty for handwritten comments.
    band.Rule(writeOnY, TLineStyle::Solid, 0.5, Comments() + 1,
              B.PrintableWidthMm() - Comments() - 1);
  }

  // The booking of the lists with cases: its line, counted when it starts.
  void Booking() {
    TGroupBuilder group = B.Group(QStringLiteral("BOOKNO"));
    group.KeepTogether();
    TBandBuilder header = group.Header(4.5).Font(Arial(7));
    BookingFields(header, Arial(8, fsBold | fsItalic), 3.6);
    header.BeforePrint([day = FDayCount, jurisdiction = FJurisdictionCount] {
      for (TReportVariable* counter : {day, jurisdiction})
        if (counter) counter->SetValue(counter->Value().toLongLong() + 1);
    });
    group.Footer(1).Rule(0.4);
  }

  // The case: its number and bond; the sum of its charge bonds below it.
  void Case() {
    TGroupBuilder group = B.Group(QStringLiteral("CaseNo"));
    group.KeepTogether();
    TBandBuilder header = group.Header(4.5).Font(Arial(7));
    const double y = 0.6, h = 3.2;
    header.Label(QStringLiteral("Case No:")).Font(Arial(7, fsBold)).At(10, y, 13, h);
    header.DBText(QStringLiteral("CaseNo")).At(23, y, 26, h);
    const struct {
      const char* Field;
      const char* Caption;
      double X;
    } checks[] = {{"BondLeo", "Bond By Leo", 50},
                  {"BondJud", "Bond By Judge", 74},
                  {"BondNone", "Bond None", 100}};
    for (const auto& check : checks) {
      header.CheckBox(QString::fromLatin1(check.Field)).At(check.X, y + 0.3, 2.6, 2.6);
      header.Label(QString::fromLatin1(check.Caption)).At(check.X + 3.5, y, 20, h);
    }
    header.Label(QStringLiteral("Bond Given By")).Font(Arial(7, fsBold)).At(122, y, 20, h);
    header.Label(QString())
        .AutoSize(false)
        .At(142, y, 58, h)
        .OnGetText([row = Row()](QString& text) { text = RostersByNameTexts::BondBy(row.Bond()); });
    header.Label(QStringLiteral("Bond Amount")).Font(Arial(7, fsBold)).At(202, y, 19, h);
    header.Label(QString())
        .AutoSize(false)
        .At(221, y, 30, h)
        .OnGetText(
            [row = Row()](QString& text) { text = RostersByNameTexts::BondAmount(row.Bond()); });
    InmateCaseBands::CoverSealedCase(header, Row(), 10, 4.5, Arial(7, fsBold));

    TBandBuilder footer = group.Footer(4).Font(Arial(7, fsBold));
    footer.Rule(0.2, TLineStyle::Dotted, 0.5, 200, 58);
    InmateCaseBands::ChargeBondTotal(footer, QStringLiteral("varCaseBondTotal"), group.Group(),
                                     Row())
        .Right()
        .At(228, 0.6, 30, 3.2);
    footer.PrintWhen([row = Row()] { return row.HasCase(); });
  }

  // One charge of a case the user may see; a case without charges has
  // none to print.
  void Charge() {
    TBandBuilder detail = B.Detail(3.8).Font(Arial(6));
    const double y = 0.4, h = 3;
    const QFont caption = Arial(6, fsBold);
    detail.Label(QStringLiteral("Charge Code:")).Font(caption).At(14, y, 16, h);
    detail.DBText(QStringLiteral("FCICCODEV")).At(30, y, 32, h);
    detail.Label(QStringLiteral("Charge Description:")).Font(caption).At(64, y, 24, h);
    detail.DBText(QStringLiteral("FSDESC")).At(88, y, 110, h);
    detail.Label(QStringLiteral("Charge Bond Amount")).Font(caption).At(202, y, 25, h);
    detail.DBText(QStringLiteral("BONDCHARGEAMOUNT"))
        .Right()
        .At(228, y, 30, h)
        .OnGetText([rows = FRows](QString& text) {
          text = RostersByNameTexts::ChargeBondAmount(
              rows->GetFieldValue(QStringLiteral("BONDCHARGEAMOUNT")));
        });
    detail.PrintWhen([row = Row()] {
      const bool charged = !row.Text("FCICCODEV").isEmpty() || !row.Text("FSDESC").isEmpty() ||
                           !row.Text("BONDCHARGEAMOUNT").isEmpty();
      return row.HasCase() && !row.HidesCase() && charged;
    });
  }

  std::span<const TColumn> Columns() const {
    if (FCases) return kLongColumns;
    return kShortColumns;
  }
  double Comments() const { return FCases ? kLongComments : kShortComments; }

  const TEntryInputs& FIn;
  TReportPipeline* FRows;
  bool FCases;
  bool FByJurisdiction;
  TLayoutBuilder B;
  TReportVariable* FDayCount = nullptr;
  TReportVariable* FJurisdictionCount = nullptr;
};

}  // namespace

void BuildReleasedShort(TReport& layout, const TEntryInputs& inputs) {
  TReleasedLayout(layout, inputs, false, false).Build();
}

void BuildReleasedByJurisdictionShort(TReport& layout, const TEntryInputs& inputs) {
  TReleasedLayout(layout, inputs, false, true).Build();
}

void BuildReleasedLong(TReport& layout, const TEntryInputs& inputs) {
  TReleasedLayout(layout, inputs, true, false).Build();
}

void BuildReleasedByJurisdictionLong(TReport& layout, const TEntryInputs& inputs) {
  TReleasedLayout(layout, inputs, true, true).Build();
}
