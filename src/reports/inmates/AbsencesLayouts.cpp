#include "reports/inmates/AbsencesLayouts.h"

#include "data/KsDataSet.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/ReportRowTexts.h"
#include "reports/inmates/RostersByNameTexts.h"

namespace {

// The agency block, then `caption` with the number of rows.
void TitleBand(TLayoutBuilder& b, const TEntryInputs& inputs, TAgencyHeaderSettings settings,
               const QString& caption) {
  TBandBuilder band = b.TitleBand(10);
  const TAgencyHeader header = AddAgencyHeader(band, settings);
  header.Title->Name = QStringLiteral("pplblTitle");
  const double y = header.BottomMm + 0.5;
  band.Label(caption).Font(Arial(10, fsBold)).At(0, y, 32, 4.5);
  band.Label(QString::number(inputs.Rows.RecordCount()))
      .Font(Arial(10, fsBold))
      .AutoSize(false)
      .At(32, y, 25, 4.5);
  band.Height(y + 6);
}

void Footer(TLayoutBuilder& b, const TEntryInputs& inputs) {
  TBandBuilder band = b.PageFooter(8);
  AddStandardPageFooter(band, inputs.UserName);
}

const auto kName = [](TReportPipeline* rows) {
  return [rows](QString& text) { text = ReportRowTexts::InmateName(*rows); };
};

// The weekender roster's column captions and their rule, 8 mm from y.
void RosterCaptions(TBandBuilder& band, double y) {
  AddColumnCaptions(band, y + 0.5,
                    {{QStringLiteral("Name"), 0, 60},
                     {QStringLiteral("MNI No"), 61, 20},
                     {QStringLiteral("Booking No"), 82, 22},
                     {QStringLiteral("Cell Assigned"), 105, 45},
                     {QStringLiteral("HOLD"), 151, 9},
                     {QStringLiteral("Demanding Agency"), 161, 35},
                     {QStringLiteral("DOB"), 197, 16},
                     {QStringLiteral("Class\nCode"), 214, 12},
                     {QStringLiteral("Booking\nDate"), 227, 16},
                     {QStringLiteral("Checked \nIn"), 244, 14}});
  band.Rule(y + 7.3, TLineStyle::Solid, 0.5);
}

}  // namespace

void BuildAbsenceReport(TReport& layout, const TEntryInputs& inputs) {
  TLayoutBuilder b(layout);
  TReportPipeline* rows = inputs.Pipeline;
  b.Letter().Portrait().Margins(6.35).TwoPass().Pipeline(rows).Title(inputs.Title);
  TAgencyHeaderSettings settings = inputs.Agency.HeaderSettings(inputs.Title, rows);
  settings.TitlePoints = 14;
  TitleBand(b, inputs, settings, QStringLiteral("Inmates Absent :"));

  TBandBuilder detail = b.Detail(17).Font(Arial(8));
  const QFont bold = Arial(8, fsBold);
  detail.Label(QStringLiteral("Name")).Font(bold).At(0, 0.5, 20, 3.8);
  detail.DBText(QStringLiteral("LName")).Font(bold).At(20, 0.5, 90, 3.8).OnGetText(kName(rows));
  detail.Label(QStringLiteral("Check-Out"))
      .Font(Arial(8, fsBold | fsUnderline))
      .At(120, 0.5, 30, 3.8);
  detail.Label(QStringLiteral("Booking No")).Font(bold).At(0, 5, 20, 3.8);
  detail.DBText(QStringLiteral("BookNo")).At(20, 5, 30, 3.8);
  detail.Label(QStringLiteral("Cell")).Font(bold).At(52, 5, 10, 3.8);
  detail.DBText(QStringLiteral("CellNo")).At(62, 5, 56, 3.8).OnGetText([](QString& text) {
    text = ReportRowTexts::Cell(text);
  });
  detail.Label(QStringLiteral("Date/Time:")).Font(bold).At(120, 5, 17, 3.8);
  detail.DBText(QStringLiteral("LatestTime")).Format(QStringLiteral("ddddd t")).At(137, 5, 60, 3.8);
  detail.Label(QStringLiteral("Reason:")).Font(bold).At(120, 9, 17, 3.8);
  detail.DBText(QStringLiteral("CheckInOutReasonString")).At(137, 9, 66, 3.8);
  detail.Label(QStringLiteral("Officer Name:")).Font(bold).At(0, 9, 22, 3.8);
  detail.DBText(QStringLiteral("CheckOutOfficerName")).At(22, 9, 60, 3.8);
  detail.Label(QStringLiteral("Officer No:")).Font(bold).At(84, 9, 18, 3.8);
  detail.DBText(QStringLiteral("CheckOutOfficerNumber")).At(102, 9, 16, 3.8);
  detail.Rule(14.5, TLineStyle::Dotted, 0.5);
  Footer(b, inputs);
}

void BuildWeekenderRoster(TReport& layout, const TEntryInputs& inputs) {
  TLayoutBuilder b(layout);
  TReportPipeline* rows = inputs.Pipeline;
  b.Letter().Landscape().Margins(6.35).TwoPass().Pipeline(rows).Title(inputs.Title);
  TAgencyHeaderSettings settings = inputs.Agency.HeaderSettings(inputs.Title, rows);
  settings.TitlePoints = 13;
  const TEntrySelection& range = inputs.Selection;
  const QString from = RostersByNameTexts::RangeBound(range.DateFrom, range.TimeFrom);
  const QString to = RostersByNameTexts::RangeBound(range.DateTo, range.TimeTo);
  settings.RangeFrom = [from] { return from; };
  settings.RangeTo = [to] { return to; };
  TitleBand(b, inputs, settings, QStringLiteral("Total Inmates:"));
  // The captions follow the title on the first page and head the others.
  TBandBuilder title(layout.TitleBand(), rows);
  const double y = layout.TitleBand()->Height / 1000.0;
  RosterCaptions(title, y);
  title.Height(y + 8);
  TBandBuilder header = b.PageHeader(8);
  header.PrintOnFirstPage(false);
  RosterCaptions(header, 0);

  TBandBuilder detail = b.Detail(4.2).Font(Arial(7));
  detail.DBText(QStringLiteral("LNAME"))
      .Font(Arial(7, fsBold | fsItalic))
      .At(0, 0.3, 60, 3.2)
      .OnGetText(kName(rows));
  detail.DBText(QStringLiteral("ECSOID")).At(61, 0.3, 20, 3.2);
  detail.DBText(QStringLiteral("BOOKNO")).At(82, 0.3, 22, 3.2);
  detail.DBText(QStringLiteral("CELLNO")).At(105, 0.3, 45, 3.2);
  detail.CheckBox(QStringLiteral("HOLD")).At(153, 0.3, 3, 3);
  detail.DBText(QStringLiteral("RELDEMANDAGNCYDESC")).At(161, 0.3, 35, 3.2);
  detail.DBText(QStringLiteral("DOB")).Format(QStringLiteral("ddddd")).At(197, 0.3, 16, 3.2);
  detail.DBText(QStringLiteral("CLASSCODE")).At(214, 0.3, 12, 3.2);
  detail.DBText(QStringLiteral("BOOKDATE")).Format(QStringLiteral("ddddd")).At(227, 0.3, 16, 3.2);
  detail.CheckBox(QStringLiteral("CHECKEDIN")).At(247, 0.3, 3, 3);
  detail.Rule(3.9, TLineStyle::Dotted, 0.5);
  Footer(b, inputs);
}
