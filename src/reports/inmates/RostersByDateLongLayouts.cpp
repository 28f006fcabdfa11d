#include "reports/inmates/RostersByDateLayouts.h"

#include "core/RegionalFormats.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/ReportRowTexts.h"
#include "reports/inmates/BookingCounter.h"
#include "reports/inmates/InmateCaseBands.h"
#include "reports/inmates/RostersByDateTexts.h"
#include "reports/inmates/RostersByNameTexts.h"

namespace {

using InmateCaseBands::TCaseRow;
using namespace RostersByDateTexts;

// What differs between the book-date and arrest-date long rosters.
struct TLongRoster {
  const char* DayField;
  const char* DayCaption;
  const char* CountCaption;
  // The booking line's column after the classification: the book time
  // (null) or this date field under its caption.
  const char* DateField;
  const char* DateCaption;
  bool ItalicUnlessActive;
};

class TLongRosterLayout {
 public:
  TLongRosterLayout(TReport& layout, const TEntryInputs& inputs, const TLongRoster& roster)
      : FIn(inputs), FRoster(roster), B(layout) {}

  void Build() {
    B.Letter().Landscape().Margins(6.35, 6.35, 6.35, 19.05).TwoPass().Pipeline(FIn.Pipeline);
    AddRosterByDateHeadings(B, FIn);
    DayBands();
    BookingBands();
    CaseBands();
    ChargeDetail();
    TBandBuilder footer = B.PageFooter(8);
    AddStandardPageFooter(footer, FIn.UserName);
  }

 private:
  TCaseRow Row() const { return TCaseRow{FIn.Pipeline, FIn.ShowsSealedCases}; }
  double Width() const { return B.PrintableWidthMm(); }

  void DayBands() {
    TReportPipeline* rows = FIn.Pipeline;
    const QString dayField = QString::fromLatin1(FRoster.DayField);
    TGroupBuilder day = B.Group(dayField);
    day.KeepTogether();
    day.Group()->OnGetBreakValue = [rows, dayField] {
      return QVariant(rows->GetFieldValue(dayField).toDate());
    };
    TBandBuilder header = day.Header(10).Font(Arial(8, fsBold));
    header.Label(QString::fromLatin1(FRoster.DayCaption)).At(0, 0.5, 22, 4);
    header.DBText(dayField).Format(QStringLiteral("ddddd")).At(23, 0.5, 30, 4);
    header.Rule(5);
    AddColumnCaptions(header, 6,
                      {{QStringLiteral("Name"), 0, 50},
                       {QStringLiteral("Booking  No"), 51, 22},
                       {QStringLiteral("MNI No"), 74, 18},
                       {QStringLiteral("Cell Assigned"), 93, 28},
                       {QStringLiteral("Classification/Description"), 122, 40},
                       {FRoster.DateField ? QString::fromLatin1(FRoster.DateCaption)
                                          : QStringLiteral("Book Time"),
                        163, 18},
                       {QStringLiteral("Gender"), 182, 10},
                       {QStringLiteral("Race"), 193, 8},
                       {QStringLiteral("DOB"), 202, 15},
                       {QStringLiteral("Age"), 218, 8},
                       {QStringLiteral("Comments"), 227, Width() - 227}},
                      Arial(7, fsBold | fsUnderline), 3.2);

    // The distinct bookings of the day, each counted once however many
    // case and charge rows it has.
    TBandBuilder footer = day.Footer(6).Font(Arial(8, fsBold));
    footer.Rule(0.5, TLineStyle::Dashed, 0.5);
    footer.Label(QString::fromLatin1(FRoster.CountCaption)).At(0, 1.5, 30, 4);
    BookingCount(footer, QStringLiteral("varDayBookings"), rows, day.Group())
        .AutoSize(false)
        .At(31, 1.5, 20, 4);
  }

  void BookingBands() {
    TReportPipeline* rows = FIn.Pipeline;
    TGroupBuilder booking = B.Group(QStringLiteral("BOOKNO"));
    booking.KeepTogether();
    TBandBuilder header = booking.Header(5).Font(Arial(6));
    const double y = 0.8, h = 3.2;
    TReportDBText* name = header.DBText(QStringLiteral("LNAME"))
                              .Font(Arial(8, fsBold | fsItalic))
                              .At(0, y, 50, h)
                              .OnGetText([rows](QString& text) { text = RosterName(*rows); });
    if (FRoster.ItalicUnlessActive)
      header.BeforePrint(
          [rows, name] { name->Font = Arial(8, IsActiveRow(*rows) ? fsBold : fsBold | fsItalic); });
    header.DBText(QStringLiteral("BOOKNO")).At(51, y, 22, h);
    header.DBText(QStringLiteral("ECSOID")).At(74, y, 18, h);
    header.DBText(QStringLiteral("CELLNO")).At(93, y, 28, h).OnGetText([](QString& text) {
      text = ReportRowTexts::Cell(text);
    });
    header.DBText(QStringLiteral("CLASSCODEDESC")).At(122, y, 40, h).OnGetText([](QString& text) {
      text = ClassificationOrNotApplicable(text);
    });
    if (FRoster.DateField)
      header.DBText(QString::fromLatin1(FRoster.DateField))
          .Format(QStringLiteral("ddddd"))
          .At(163, y, 18, h);
    else
      header.DBText(QStringLiteral("BOOKTIME")).Format(QStringLiteral("t")).At(163, y, 18, h);
    header.DBText(QStringLiteral("SEX")).At(182, y, 10, h);
    header.DBText(QStringLiteral("RACE")).At(193, y, 8, h);
    header.DBText(QStringLiteral("DOB")).Format(QStringLiteral("ddddd")).At(202, y, 15, h);
    header.DBText(QStringLiteral("AGE")).At(218, y, 8, h);
    // A blank line for handwritten notes.
    header.Rule(4, TLineStyle::Solid, 0.5, 227, Width() - 227);
    booking.Footer(1.5).Rule(0.7);
  }

  void CaseBands() {
    TGroupBuilder caseGroup = B.Group(QStringLiteral("CaseNo"));
    caseGroup.KeepTogether();
    TBandBuilder header = caseGroup.Header(5).Font(Arial(6, fsBold));
    const double y = 1, h = 3;
    header.Label(QStringLiteral("Case No:")).At(10, y, 12, h);
    header.DBText(QStringLiteral("CASENO")).At(22, y, 30, h);
    const struct {
      const char* Field;
      const char* Caption;
      double X;
    } bonds[] = {{"BondLeo", "Bond By Leo", 55},
                 {"BondJud", "Bond By Judge", 78},
                 {"BondNone", "Bond None", 101}};
    for (const auto& bond : bonds) {
      header.CheckBox(QString::fromLatin1(bond.Field)).At(bond.X, y + 0.3, 2.4, 2.4);
      header.Label(QString::fromLatin1(bond.Caption)).At(bond.X + 3, y, 18, h);
    }
    header.Label(QStringLiteral("Bond Given By")).At(122, y, 17, h);
    header.Label(QString())
        .AutoSize(false)
        .At(140, y, 45, h)
        .OnGetText([row = Row()](QString& text) { text = RostersByNameTexts::BondBy(row.Bond()); });
    header.Label(QStringLiteral("Bond Amount")).At(187, y, 16, h);
    header.Label(QString())
        .AutoSize(false)
        .At(204, y, 30, h)
        .OnGetText(
            [row = Row()](QString& text) { text = RostersByNameTexts::BondAmount(row.Bond()); });
    InmateCaseBands::CoverSealedCase(header, Row(), 10, 5, Arial(6, fsBold));
    // A booking without cases prints its booking line alone.
    header.PrintWhen([row = Row()] { return row.HasCase(); });

    // The case's own charges: the total restarts at each case.
    TBandBuilder footer = caseGroup.Footer(5).Font(Arial(6, fsBold));
    footer.Shape().At(185, 0.5, 40, 4);
    footer.Label(QStringLiteral("Bond Total")).At(186, 1, 15, 3);
    InmateCaseBands::ChargeBondTotal(footer, QStringLiteral("varCaseBondTotal"), caseGroup.Group(),
                                     Row())
        .AutoSize(false)
        .Right()
        .At(202, 1, 22, 3);
    footer.PrintWhen([row = Row()] { return row.HasCase() && !row.HidesCase(); });
  }

  void ChargeDetail() {
    TReportPipeline* rows = FIn.Pipeline;
    TBandBuilder detail = B.Detail(4).Font(Arial(6)).Stretch();
    const double y = 0.5, h = 3;
    detail.Label(QStringLiteral("Charge Code:")).Font(Arial(6, fsBold)).At(10, y, 16, h);
    detail.Memo(QStringLiteral("FCICCODEV")).At(27, y, 50, h);
    detail.Label(QStringLiteral("Charge Description:")).Font(Arial(6, fsBold)).At(79, y, 23, h);
    detail.Memo(QStringLiteral("FSDESC")).At(103, y, 80, h);
    detail.Label(QStringLiteral("Charge Bond Amount")).Font(Arial(6, fsBold)).At(185, y, 25, h);
    detail.Label(QString())
        .AutoSize(false)
        .Right()
        .At(210, y, 20, h)
        .OnGetText([rows](QString& text) {
          text = RostersByNameTexts::ChargeBondAmount(
              rows->GetFieldValue(QStringLiteral("BONDCHARGEAMOUNT")));
        });
    detail.PrintWhen([row = Row(), rows] {
      return row.HasCase() && !row.HidesCase() && !rows->IsFieldNull(QStringLiteral("CHARGENO"));
    });
  }

  const TEntryInputs& FIn;
  TLongRoster FRoster;
  TLayoutBuilder B;
};

}  // namespace

void BuildBookDateLong(TReport& layout, const TEntryInputs& inputs) {
  TLongRosterLayout(layout, inputs,
                    {"BOOKDATE", "Book Date:", "Inmates Booked:", nullptr, "", true})
      .Build();
}

void BuildArrestDateLong(TReport& layout, const TEntryInputs& inputs, bool active) {
  TLongRosterLayout(layout, inputs,
                    {"Arr_Date", "Arrest Date:", "Inmates Arrested:",
                     active ? "BOOKDATE" : "RELDATE", active ? "Book Date" : "Release Date", false})
      .Build();
}
