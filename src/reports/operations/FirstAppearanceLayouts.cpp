#include "reports/operations/FirstAppearanceLayouts.h"

#include "core/RegionalFormats.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportSubReport.h"
#include "reports/engine/ReportText.h"
#include "reports/operations/MovesTexts.h"
#include "reports/operations/VisitorListsTexts.h"

using namespace VisitorLayoutParts;

QString FirstAppearanceBookingKey(const QString& bookNo) {
  return bookNo.trimmed().toCaseFolded();
}

QString FirstAppearanceCaseKey(const QString& bookNo, const QString& caseNo) {
  return FirstAppearanceBookingKey(bookNo) + QLatin1Char('\x1f') + caseNo.trimmed().toCaseFolded();
}

namespace {

QString Field(const TReportPipeline* rows, const char* name) {
  return rows->GetFieldAsString(QString::fromLatin1(name));
}
bool Flag(const TReportPipeline* rows, const char* name) {
  return rows->GetFieldValue(QString::fromLatin1(name)).toBool();
}
double Amount(const TReportPipeline* rows, const char* name) {
  return rows->GetFieldValue(QString::fromLatin1(name)).toDouble();
}

void AddBookingHeader(TGroupBuilder& group, TReportPipeline* bookings, double width) {
  TBandBuilder header = group.Header(3 * kLineMm + 2);
  header.Rule(0.3, TLineStyle::Solid, 1, 0, width);
  double y = 1;
  Caption(header, QStringLiteral("Name:"), 0, y, 10);
  Computed(header, 10, y, 90,
           [bookings] { return VisitorListsTexts::RowName(*bookings, QString(), true); });
  Caption(header, QStringLiteral("Gender:"), 102, y, 12);
  Value(header, "Sex", bookings, 114, y, 12);
  Caption(header, QStringLiteral("Race:"), 128, y, 9);
  Value(header, "Race", bookings, 137, y, 12);
  Caption(header, QStringLiteral("DOB:"), 152, y, 8);
  Value(header, "DOB", bookings, 160, y, width - 160, "mm/dd/yyyy");
  y += kLineMm;
  Caption(header, QStringLiteral("Booking No:"), 0, y, 19);
  Value(header, "BookNo", bookings, 19, y, 30);
  Caption(header, QStringLiteral("MNI No:"), 52, y, 13);
  Value(header, "ECSOID", bookings, 65, y, 30);
  Caption(header, QStringLiteral("Cell Assigned:"), 102, y, 22);
  Computed(header, 124, y, width - 124,
           [bookings] { return MovesTexts::SheetCell(Field(bookings, "CellNo")); });
  y += kLineMm;
  Caption(header, QStringLiteral("Booking Date/Time:"), 0, y, 29);
  Computed(header, 29, y, 60, [bookings] {
    const QDateTime day = bookings->GetFieldValue(QStringLiteral("BookDate")).toDateTime();
    const QDateTime time = bookings->GetFieldValue(QStringLiteral("BookTime")).toDateTime();
    return (FormatDateTime(QStringLiteral("ddddd"), day) + QLatin1Char(' ') +
            FormatDateTime(QStringLiteral("hh:nn AM/PM"), time))
        .trimmed();
  });
}

void AddBookingFooter(TGroupBuilder& group, const TFirstAppearanceInputs& inputs, double width) {
  TReportPipeline* bookings = inputs.Heading.Rows;
  TBandBuilder footer = group.Footer(kLineMm + 20);
  Caption(footer, QStringLiteral("Inmate Bond Total:"), width - 75, 0.5, 30).Right();
  Computed(footer, width - 44, 0.5, 44, [bookings, totals = inputs.InmateTotals] {
    return FormatCurrency(totals.value(FirstAppearanceBookingKey(Field(bookings, "BookNo"))), 2);
  }).Font(CaptionFont());
  footer.Shape().At(0, kLineMm + 1, width, 17);
  Caption(footer, QStringLiteral("Comments"), 1.5, kLineMm + 1.5, 20);
}

// One case: its numbers, hold line, bond and attorney; its charges in a
// sub-report; the probable-cause line and the case total.
void AddCases(TBandBuilder& detail, const TFirstAppearanceInputs& inputs, double width) {
  TReportPipeline* cases = inputs.Cases;
  TReportPipeline* charges = inputs.Charges;
  TItem<TReportSubReport> sub =
      detail.SubReport(cases).Name(QStringLiteral("srCases")).At(0, 0, width, 0.5);
  TLayoutBuilder list(sub->Child());
  TGroupBuilder caseGroup = Group(list, "CaseNo", cases);
  TBandBuilder header = caseGroup.Header(5 * kLineMm + 2);
  header.Rule(0.3, TLineStyle::Dotted, 0.5, 0, width);
  double y = 1;
  Caption(header, QStringLiteral("Court Case No:"), 4, y, 23);
  Value(header, "CourtCaseNum", cases, 27, y, 45);
  Computed(header, 80, y, width - 80, [cases] {
    return MovesTexts::HoldLine(Flag(cases, "HoldInmate"));
  }).Font(CaptionFont());
  y += kLineMm;
  header.CheckBox(QStringLiteral("BondLeo"), cases).At(4, y + 0.3, 3.2, 3.2);
  Caption(header, QStringLiteral("Bond By ") + inputs.BondByLabel, 8, y, 32);
  header.CheckBox(QStringLiteral("BondJud"), cases).At(44, y + 0.3, 3.2, 3.2);
  Caption(header, QStringLiteral("Bond By Judge"), 48, y, 25);
  header.CheckBox(QStringLiteral("BondNone"), cases).At(78, y + 0.3, 3.2, 3.2);
  Caption(header, QStringLiteral("No Bond"), 82, y, 16);
  const auto bond = [cases] {
    MovesTexts::TCaseBond b;
    b.Leo = Flag(cases, "BondLeo");
    b.Judge = Flag(cases, "BondJud");
    b.LeoAuthority = Field(cases, "BondLeoAuth");
    b.JudgeName = Field(cases, "BonJudName");
    b.LeoAmount = Amount(cases, "BondLeoAmount");
    b.JudgeAmount = Amount(cases, "BondJudgeAmount");
    return b;
  };
  y += kLineMm;
  Caption(header, QStringLiteral("Bond Given By:"), 4, y, 23);
  Computed(header, 27, y, 70, [bond] { return MovesTexts::BondGivenBy(bond()); });
  Caption(header, QStringLiteral("Bond Amount:"), 100, y, 21);
  Computed(header, 121, y, 40, [bond] { return MovesTexts::BondAmount(bond()); });
  y += kLineMm;
  Caption(header, QStringLiteral("Case No:"), 4, y, 14);
  Value(header, "CaseNo", cases, 18, y, 30);
  Caption(header, QStringLiteral("Attorney:"), 52, y, 15);
  Computed(header, 67, y, width - 67, [cases] {
    MovesTexts::TAttorney a;
    a.Name = Field(cases, "AttorneyName");
    a.RetainPrivate = Flag(cases, "RetainPrivateAttorney");
    a.PublicDefender = Flag(cases, "PublicDefenderAssigned");
    a.GivesUp = Flag(cases, "GivesUpAttorney");
    a.UnableToAfford = Flag(cases, "StatesUnableAffordAttor");
    a.NotQualified = Flag(cases, "NotQualifyForAttorn");
    a.Undecided = Flag(cases, "UnDecidedOnAttorn");
    return MovesTexts::AttorneyText(a);
  });
  y += kLineMm;
  AddColumnCaptions(header, y,
                    {{QStringLiteral("Charge No"), 8, 18},
                     {QStringLiteral("Counts"), 28, 12},
                     {QStringLiteral("Section No"), 42, 25},
                     {QStringLiteral("Charge Code"), 69, 30},
                     {QStringLiteral("Charge Description"), 101, 67},
                     {QStringLiteral("Bond Amount"), 170, width - 170, Qt::AlignRight}},
                    CaptionFont());

  TBandBuilder chargeRows = list.Detail(0.5);
  TItem<TReportSubReport> chargeSub =
      chargeRows.SubReport(charges).Name(QStringLiteral("srCharges")).At(0, 0, width, 0.5);
  TLayoutBuilder chargeList(chargeSub->Child());
  TBandBuilder charge = chargeList.Detail(kLineMm);
  Value(charge, "ChargeNo", charges, 8, 0, 18);
  Value(charge, "Counts", charges, 28, 0, 12);
  Value(charge, "FSN", charges, 42, 0, 25);
  Value(charge, "FCICCodeV", charges, 69, 0, 30);
  Value(charge, "FSDesc", charges, 101, 0, 67);
  Computed(charge, 170, 0, width - 170, [charges] {
    const bool null = charges->IsFieldNull(QStringLiteral("BondChargeAmount"));
    return MovesTexts::ChargeBond(
        null, null ? QString() : FormatCurrency(Amount(charges, "BondChargeAmount"), 2));
  }).Right();

  TBandBuilder footer = caseGroup.Footer(kLineMm + 2);
  Caption(footer, QStringLiteral("Probable cause exists (circle one)     Yes  /   No         "), 8,
          1, 90);
  Caption(footer, QStringLiteral("Case Bond Total:"), width - 75, 1, 30).Right();
  Computed(footer, width - 44, 1, 44,
           [cases, totals = inputs.CaseTotals] {
             return FormatCurrency(totals.value(FirstAppearanceCaseKey(Field(cases, "BookNo"),
                                                                       Field(cases, "CaseNo"))),
                                   2);
           })
      .Right()
      .Font(CaptionFont());
}

}  // namespace

void BuildFirstAppearance(TReport& report, const TFirstAppearanceInputs& inputs) {
  report.Name = QStringLiteral("rptFirstAppearance");
  TLayoutBuilder b(report);
  TReportPipeline* bookings = inputs.Heading.Rows;
  SetUpPage(b, bookings, inputs.Heading.Title);
  AddTitleBand(b, inputs.Heading, bookings, false);
  AddPageHeader(b, inputs.Heading);
  const double width = b.PrintableWidthMm();
  TGroupBuilder booking = Group(b, "BookNo", bookings);
  AddBookingHeader(booking, bookings, width);
  TBandBuilder detail = b.Detail(0.5);
  AddCases(detail, inputs, width);
  AddBookingFooter(booking, inputs, width);
  AddPageFooter(b, inputs.Heading);
}
