#include "reports/inmates/RostersByNameLayouts.h"

#include "core/RegionalFormats.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/ReportRowTexts.h"
#include "reports/inmates/InmateCaseBands.h"
#include "reports/inmates/RostersByNameTexts.h"

namespace {

using namespace RostersByNameTexts;
using InmateCaseBands::TCaseRow;

// The case row's attorney columns.
TCaseAttorney AttorneyOf(const TCaseRow& row) {
  return {row.Text("AttorneyName"),
          row.Flag("RetainPrivateAttorney"),
          row.Flag("PublicDefenderAssigned"),
          row.Flag("GivesUpAttorney"),
          row.Flag("StatesUnableAffordAttor"),
          row.Flag("NotQualifyForAttorn"),
          row.Flag("UnDecidedOnAttorn")};
}

class TLongRosterLayout {
 public:
  TLongRosterLayout(TReport& layout, const TLongRosterInputs& inputs, bool inactive)
      : FIn(inputs), FInactive(inactive), B(layout) {}

  void Build() {
    B.Letter().Landscape().Margins(6.35, 6.35, 6.35, 19.05).TwoPass().Pipeline(&FIn.Rows);
    FIn.Counts.SetMaster(&FIn.Rows, {{QStringLiteral("FaciCode"), QStringLiteral("FaciCode")}});
    Headers();
    TGroupBuilder facility = B.Group(QStringLiteral("FaciCode"));
    facility.NewPage().ResetPageNo();
    if (FInactive) facility.Footer(1).Rule(0.3);
    TGroupBuilder booking = B.Group(QStringLiteral("BOOKNO"));
    booking.KeepTogether();
    BookingBands(booking);
    TGroupBuilder caseGroup = B.Group(QStringLiteral("CaseNo"));
    caseGroup.KeepTogether();
    CaseHeader(caseGroup.Header(14).Font(Arial(5)));
    caseGroup.Footer(1)
        .PrintWhen([row = Row()] { return row.HasCase(); })
        .Rule(0.3, TLineStyle::Dotted, 0.5);
    CaseTotal(B.Group(QStringLiteral("CaseNo")));
    ChargeDetail();
    TBandBuilder footer = B.PageFooter(8);
    AddStandardPageFooter(footer, FIn.UserName);
  }

 private:
  TCaseRow Row() const { return TCaseRow{&FIn.Rows, FIn.ShowsSealedCases}; }

  // Agency block, title, facility and count; the inactive roster prints
  // them once in its title band and only the captions on every page.
  void Headers() {
    const double width = B.PrintableWidthMm();
    TBandBuilder top = FInactive ? B.TitleBand(10) : B.PageHeader(10);
    const TAgencyHeader agency =
        AddAgencyHeader(top, FIn.Agency.HeaderSettings(FIn.Title, &FIn.Rows));
    const double y = agency.BottomMm + 0.5;
    const QFont total = Arial(10, fsBold);
    top.Label(FInactive ? QStringLiteral("Total Inmates:  ") : QStringLiteral("Total Inmates: "))
        .Font(total)
        .At(0, y, 28, 4.5);
    top.DBText(QStringLiteral("InmCount"), &FIn.Counts).Font(total).At(28, y, 20, 4.5);
    top.Height(y + 5.5);
    TBandBuilder captions = FInactive ? B.PageHeader(1) : top;
    const double captionsTop = FInactive ? 0.5 : y + 6;
    std::vector<TColumnCaption> columns = {
        {QStringLiteral("Name"), 0, 44},
        {QStringLiteral("Gender"), 45, 9},
        {QStringLiteral("Race"), 55, 7},
        {QStringLiteral("Age"), 63, 7},
        {QStringLiteral("DOB"), 71, 15},
        {QStringLiteral("Cell Assigned"), 87, 30},
        {QStringLiteral("Jurisdiction"), 118, 28},
        {FInactive ? QStringLiteral("MNI No") : QStringLiteral("Custody Level"), 147, 17},
        {QStringLiteral("Classification Code/Description"), 165, 46},
        {QStringLiteral("Trusty\nStatus"), 212, 16},
        {QStringLiteral("Work\nRelease"), 229, 17},
        {QStringLiteral("Booking No"), 247, width - 247},
    };
    AddColumnCaptions(captions, captionsTop, columns, Arial(7, fsBold | fsUnderline));
  }

  void BookingBands(TGroupBuilder& booking) {
    TBandBuilder header = booking.Header(11.5).Font(Arial(6));
    const double y = 0.5, h = 3;
    header.DBText(QStringLiteral("LName"))
        .Font(Arial(6, fsBold | fsItalic))
        .At(0, y, 44, h)
        .OnGetText([rows = &FIn.Rows](QString& text) { text = ReportRowTexts::InmateName(*rows); });
    header.DBText(QStringLiteral("Sex")).At(45, y, 9, h);
    header.DBText(QStringLiteral("Race")).At(55, y, 7, h);
    header.DBText(QStringLiteral("Age")).At(63, y, 7, h);
    header.DBText(QStringLiteral("DOB")).Format(QStringLiteral("ddddd")).At(71, y, 15, h);
    header.DBText(QStringLiteral("CellNo")).At(87, y, 30, h).OnGetText([](QString& text) {
      text = ReportRowTexts::Cell(text);
    });
    NotApplicable(header.DBText(QStringLiteral("Jurisdiction")).At(118, y, 28, h));
    if (FInactive)
      header.DBText(QStringLiteral("ECSOID")).At(147, y, 17, h);
    else
      header.DBText(QStringLiteral("custodylevel")).Font(Arial(6, fsBold)).At(147, y, 17, h);
    header.DBText(QStringLiteral("Classcode")).At(165, y, 14, h).OnGetText([](QString& text) {
      text = ReportRowTexts::OrNotAssigned(text);
    });
    header.DBText(QStringLiteral("ClasscodeDesc")).At(180, y, 31, h);
    NotApplicable(header.DBText(QStringLiteral("TrustyStatus")).At(212, y, 16, h));
    NotApplicable(header.DBText(QStringLiteral("WorkRelType")).At(229, y, 17, h));
    header.DBText(QStringLiteral("Bookno")).At(247, y, B.PrintableWidthMm() - 247, h);

    const double y2 = 4, y3 = 7.5;
    header.Label(QStringLiteral("Days Served:")).At(0, y2, 15, h);
    header.DBText(QStringLiteral("InmateTimeServed"))
        .Format(QStringLiteral("#,##0.00"))
        .At(15, y2, 20, h);
    header.Label(QStringLiteral("Book Date/Time: ")).At(40, y2, 20, h);
    header.DBText(QStringLiteral("Bookdate")).Format(QStringLiteral("ddddd")).At(60, y2, 14, h);
    header.DBText(QStringLiteral("BookTime")).Format(QStringLiteral("t")).At(75, y2, 14, h);
    header.Label(QStringLiteral("Hold:")).At(0, y3, 8, h);
    header.CheckBox(QStringLiteral("Hold")).At(8, y3 + 0.2, 2.5, 2.5);
    header.Label(QStringLiteral("OCA: ")).At(40, y3, 8, h);
    header.DBText(QStringLiteral("OCA_ID")).At(48, y3, 30, h);
    header.Rule(11);

    TBandBuilder footer = booking.Footer(4.5).Font(Arial(6, fsBold));
    footer.Label(QStringLiteral("Charge Bond Totals")).At(180, 0.7, 30, h);
    BondTotal(footer, QStringLiteral("varBookingBondTotal"), booking.Group()).At(211, 0.7, 30, h);
  }

  void CaseHeader(TBandBuilder header) {
    const double y = 0.5, below = 3, h = 2.5;
    header.Label(QStringLiteral("Active")).At(0, y, 8, h);
    header.CheckBox(QStringLiteral("Active")).At(1.5, below, 2.2, 2.2);
    CaptionAndField(header, "Court Case No:", 10, 15, "CourtCaseNum", 25, 26);
    CaptionAndField(header, "Agency Code:", 52, 13, "Agency", 65, 15);
    CaptionAndField(header, "Arresting Agency:", 81, 17, "AgencyName", 98, 41);
    header.Label(QStringLiteral("Attorney:")).At(140, y, 30, h);
    header.Label(QString())
        .AutoSize(false)
        .At(140, below, 40, h)
        .OnGetText([row = Row()](QString& text) { text = Attorney(AttorneyOf(row)); });
    const struct {
      const char* Field;
      const char* Caption;
      double Y;
    } bonds[] = {{"BondLeo", "Bond By ", 0.5},
                 {"BondJud", "Bond By Judge", 3},
                 {"BondNone", "No Bond", 5.5}};
    for (const auto& bond : bonds) {
      header.CheckBox(QString::fromLatin1(bond.Field)).At(182, bond.Y, 2.2, 2.2);
      auto caption = header.Label(QString::fromLatin1(bond.Caption)).At(185, bond.Y, 19, h);
      if (QByteArray(bond.Field) == "BondLeo")
        caption.OnGetText([label = FIn.BondByLabel](QString& text) { text += label; });
    }
    header.Label(QStringLiteral("Bond By:")).At(205, y, 30, h);
    header.Label(QString())
        .AutoSize(false)
        .At(205, below, 31, h)
        .OnGetText([row = Row()](QString& text) { text = BondBy(row.Bond()); });
    header.Label(QStringLiteral("Bond Amount:")).At(237, y, 29, h);
    header.Label(QString())
        .AutoSize(false)
        .At(237, below, 29, h)
        .OnGetText([row = Row()](QString& text) { text = BondAmount(row.Bond()); });
    CaptionAndField(header, "Case Status:", 10, 14, "Status", 24, 10, 8);
    CaptionAndField(header, "Status Description:", 35, 20, "StatusDesc", 55, 40, 8);
    const double captions = 11;
    for (const auto& c : {std::pair<const char*, double>{"Charge No", 10},
                          {"Statute", 25},
                          {"Bond Amount", 56},
                          {"Charge Code", 77},
                          {"Charge Description", 108},
                          {"Disposition", 219}})
      header.Label(QString::fromLatin1(c.first))
          .Font(Arial(5, fsBold))
          .At(c.second, captions, 30, h);

    // Laid over the whole band when the case is sealed to this user.
    InmateCaseBands::CoverSealedCase(header, Row(), 0, 14, Arial(5, fsBold));
    // A booking without cases prints its booking lines alone.
    header.PrintWhen([row = Row()] { return row.HasCase(); });
  }

  // The case's charge bonds, left out when there are none.
  void CaseTotal(TGroupBuilder group) {
    TBandBuilder footer = group.Footer(3.5).Font(Arial(5, fsBold));
    TReportVariable* sum = BondTotal(footer, QStringLiteral("varCaseBondTotal"), group.Group())
                               .Right()
                               .At(56, 0.3, 20, 2.8);
    footer.PrintWhen([sum] { return sum->Value().toDouble() != 0; });
  }

  void ChargeDetail() {
    TBandBuilder detail = B.Detail(3).Font(Arial(5));
    const double y = 0.2, h = 2.6;
    detail.DBText(QStringLiteral("ChargeNo")).At(10, y, 14, h);
    detail.DBText(QStringLiteral("FSN")).At(25, y, 30, h);
    detail.DBText(QStringLiteral("BondChargeAmount"))
        .Right()
        .At(56, y, 20, h)
        .OnGetText([rows = &FIn.Rows](QString& text) {
          text = ChargeBondAmount(rows->GetFieldValue(QStringLiteral("BondChargeAmount")));
        });
    detail.DBText(QStringLiteral("FCICCODEV")).At(77, y, 30, h);
    detail.DBText(QStringLiteral("FSDESC")).At(108, y, 110, h);
    detail.DBText(QStringLiteral("ChrgDispo")).At(219, y, B.PrintableWidthMm() - 219, h);
    detail.PrintWhen([row = Row()] { return row.HasCase() && !row.HidesCase(); });
  }

  TItem<TReportVariable> BondTotal(TBandBuilder& band, const QString& name, TReportGroup* group) {
    return InmateCaseBands::ChargeBondTotal(band, name, group, Row());
  }

  void CaptionAndField(TBandBuilder& band, const char* caption, double x, double w,
                       const char* field, double fx, double fw, double y = 0.5) {
    band.Label(QString::fromLatin1(caption)).At(x, y, w, 2.5);
    band.DBText(QString::fromLatin1(field)).At(fx, y, fw, 2.5);
  }

  static void NotApplicable(TItem<TReportDBText> item) {
    item.OnGetText([](QString& text) { text = ReportRowTexts::OrNotApplicable(text); });
  }

  const TLongRosterInputs& FIn;
  bool FInactive;
  TLayoutBuilder B;
};

}  // namespace

void BuildLongRoster(TReport& layout, const TLongRosterInputs& inputs) {
  TLongRosterLayout(layout, inputs, false).Build();
}

void BuildInactiveLongRoster(TReport& layout, const TLongRosterInputs& inputs) {
  TLongRosterLayout(layout, inputs, true).Build();
}
