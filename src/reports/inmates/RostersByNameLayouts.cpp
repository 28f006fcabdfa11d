#include "reports/inmates/RostersByNameLayouts.h"

#include "core/RegionalFormats.h"
#include "data/KsDataSet.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/ReportRowTexts.h"
#include "reports/inmates/RostersByNameTexts.h"

void BuildShortRoster(TReport& layout, const TEntryInputs& inputs) {
  TReportPipeline* rows = inputs.Pipeline;
  TLayoutBuilder b(layout);
  b.Letter().Landscape().Margins(6.35).TwoPass().Pipeline(rows);

  TBandBuilder header = b.PageHeader(10);
  TAgencyHeaderSettings settings = inputs.Agency.HeaderSettings(inputs.Title, rows);
  settings.TitlePoints = 13;
  settings.FacilityPoints = 11;
  const TAgencyHeader agency = AddAgencyHeader(header, settings);
  const double y = agency.BottomMm + 0.5;
  const QFont total = Arial(10, fsBold);
  header.Label(QStringLiteral("Total Inmates:")).Font(total).At(0, y, 27, 4.5);
  header.DBText(QStringLiteral("InmCount")).Font(total).At(27, y, 20, 4.5);
  AddColumnCaptions(header, y + 6,
                    {{QStringLiteral("Name"), 0, 52},
                     {QStringLiteral("MNI No"), 53, 18},
                     {QStringLiteral("Booking No"), 72, 22},
                     {QStringLiteral("Cell Assigned"), 95, 34},
                     {QStringLiteral("HOLD"), 130, 8, Qt::AlignHCenter},
                     {QStringLiteral("Demanding Agency"), 139, 44},
                     {QStringLiteral("DOB"), 184, 15},
                     {QStringLiteral("Class\nCode"), 200, 14},
                     {QStringLiteral("Trusty\nStatus"), 215, 24},
                     {QStringLiteral("Work\nRelease"), 240, 10, Qt::AlignHCenter},
                     {QStringLiteral("Booking\nDate"), 251, 15.7}});

  TBandBuilder detail = b.Detail(4.4).Font(Arial(7));
  detail.DBText(QStringLiteral("LNAME"))
      .Font(Arial(7, fsBold | fsItalic))
      .At(0, 0.3, 52, 3.5)
      .OnGetText([rows](QString& text) { text = ReportRowTexts::InmateName(*rows); });
  detail.DBText(QStringLiteral("ECSOID")).At(53, 0.3, 18, 3.5);
  detail.DBText(QStringLiteral("BOOKNO")).At(72, 0.3, 22, 3.5);
  detail.DBText(QStringLiteral("CELLNO")).At(95, 0.3, 34, 3.5).OnGetText([](QString& text) {
    text = ReportRowTexts::Cell(text);
  });
  detail.CheckBox(QStringLiteral("HOLD")).At(132.5, 0.4, 3, 3);
  detail.DBText(QStringLiteral("RELDEMANDAGNCYDESC")).At(139, 0.3, 44, 3.5);
  detail.DBText(QStringLiteral("DOB")).Format(QStringLiteral("ddddd")).At(184, 0.3, 15, 3.5);
  detail.DBText(QStringLiteral("CLASSCODE")).At(200, 0.3, 14, 3.5);
  detail.DBText(QStringLiteral("TRUSTYSTATUS"))
      .At(215, 0.3, 24, 3.5)
      .OnGetText([rows](QString& text) {
        text = RostersByNameTexts::TrustyStatus(
            VariantToBool(rows->GetFieldValue(QStringLiteral("TRUSTY"))), text);
      });
  detail.CheckBox(QStringLiteral("WORKRELEASE")).At(243.5, 0.4, 3, 3);
  detail.DBText(QStringLiteral("BOOKDATE")).Format(QStringLiteral("ddddd")).At(251, 0.3, 15.7, 3.5);
  detail.Rule(4.0, TLineStyle::Dotted, 0.5);

  // Each facility on pages of its own, numbered from 1.
  b.Group(QStringLiteral("FACICODE")).NewPage().ResetPageNo();

  TBandBuilder footer = b.PageFooter(8);
  AddStandardPageFooter(footer, inputs.UserName);
}

void BuildRosterForDay(TReport& layout, const TEntryInputs& inputs) {
  TReportPipeline* rows = inputs.Pipeline;
  const QDate day = inputs.Selection.Date;
  // Formatted when printed, in the formats in force then.
  const auto dayText = [day] { return FormatDateTime(QStringLiteral("ddddd"), day); };
  const auto minutesOut = [rows] {
    return rows->GetFieldValue(QStringLiteral("outTotal")).toDouble();
  };

  TLayoutBuilder b(layout);
  b.Letter().Landscape().Margins(6.35).TwoPass().Pipeline(rows);
  const double width = b.PrintableWidthMm();

  TBandBuilder header = b.PageHeader(34);
  header.Rule(0.3);
  const QImage logo = inputs.Agency.Logo();
  header.Image(logo).At(0, 1.5, 27, 19);
  header.Image(logo).At(width - 27, 1.5, 27, 19);
  header.Label(inputs.Facility.Description)
      .Font(Arial(11, fsBold))
      .AutoSize(false)
      .Center()
      .At(0, 2, width, 5)
      .Name(QStringLiteral("lblFacilityName"));
  header.Label(QStringLiteral("Inmate Roster Report for "))
      .Font(TimesNewRoman(13, fsBold))
      .AutoSize(false)
      .Center()
      .At(29, 8, width - 58, 6)
      .Name(QStringLiteral("lblTitle"))
      .OnGetText([dayText](QString& text) { text += dayText(); });
  header
      .Label(QStringLiteral(
          "(*Note: Inmates in Bold/Italic were checked out for some portion of the day)"))
      .Font(TimesNewRoman(8, fsItalic))
      .AutoSize(false)
      .Center()
      .At(29, 15, width - 58, 4);
  header.Label(QStringLiteral("Total Inmates:")).Font(Arial(10, fsBold)).At(0, 21.5, 27, 4.5);
  header.Label(QString())
      .Font(Arial(10, fsBold))
      .AutoSize(false)
      .At(27, 21.5, 20, 4.5)
      .OnGetText(
          [rows = &inputs.Rows](QString& text) { text = QString::number(rows->RecordCount()); });
  header.Rule(26.5);
  const std::vector<TReportLabel*> captions = AddColumnCaptions(
      header, 27.3,
      {{QStringLiteral("Name"), 0, 55},
       {QStringLiteral("MNI No"), 56, 20},
       {QStringLiteral("Booking No"), 77, 25},
       {QStringLiteral("Cell Assigned"), 103, 38},
       {QStringLiteral("Race"), 142, 10},
       {QStringLiteral("Sex"), 153, 10},
       {QStringLiteral("DOB"), 164, 18},
       {QStringLiteral("Release\nDate"), 183, 18},
       {QStringLiteral("Booking\nDate"), 202, 18},
       {QStringLiteral("Total Hours Checked Out\nFor ["), 221, width - 221, Qt::AlignHCenter}},
      Arial(8, fsBold), 3.6);
  captions.back()->OnGetText = [dayText](QString& text) { text += dayText() + QLatin1Char(']'); };

  TBandBuilder detail = b.Detail(4.6).Font(Arial(8));
  TReportDBText* name =
      detail.DBText(QStringLiteral("LNAME")).At(0, 0.3, 55, 3.8).OnGetText([rows](QString& text) {
        text = ReportRowTexts::InmateNameWithoutTitle(*rows);
      });
  detail.DBText(QStringLiteral("EcsoId")).At(56, 0.3, 20, 3.8);
  detail.DBText(QStringLiteral("BOOKNO")).At(77, 0.3, 25, 3.8);
  detail.DBText(QStringLiteral("CellNo")).At(103, 0.3, 38, 3.8).OnGetText([](QString& text) {
    text = ReportRowTexts::Cell(text);
  });
  detail.DBText(QStringLiteral("Race")).At(142, 0.3, 10, 3.8);
  detail.DBText(QStringLiteral("Sex")).At(153, 0.3, 10, 3.8);
  for (const auto& [field, x] :
       {std::pair<const char*, double>{"DOB", 164}, {"RELDATE", 183}, {"BOOKDATE", 202}})
    detail.DBText(QString::fromLatin1(field)).Format(QStringLiteral("ddddd")).At(x, 0.3, 18, 3.8);
  detail.DBText(QStringLiteral("outTotal"))
      .Center()
      .At(221, 0.3, width - 221, 3.8)
      .Name(QStringLiteral("dbHoursOut"))
      .OnGetText(
          [minutesOut](QString& text) { text = RostersByNameTexts::HoursOut(minutesOut()); });
  detail.Rule(4.2, TLineStyle::Dotted, 0.5);
  detail.BeforePrint(
      [name, minutesOut] { name->Font = Arial(8, minutesOut() > 0 ? fsBold | fsItalic : fsNone); });

  TBandBuilder footer = b.PageFooter(8);
  AddStandardPageFooter(footer, inputs.UserName);
}
