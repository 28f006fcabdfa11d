#include "reports/medical/DispenseLogLayouts.h"

#include "reports/engine/LayoutBuilder.h"
#include "reports/framework/run/ReportRowTexts.h"
#include "reports/medical/MedicalLayoutParts.h"
#include "reports/medical/MedicalReportsTexts.h"

namespace {

constexpr double kLineMm = 4.2;
const QString kSecondLine = QStringLiteral("By Specific Date/Time of Dispensed Medication");

}  // namespace

void BuildMedDispDate(TReport& report, const TEntryInputs& inputs) {
  TReportPipeline* rows = inputs.Pipeline;
  const bool oneInmate = !inputs.Selection.BookNo.trimmed().isEmpty();
  TLayoutBuilder b(report);
  b.Letter()
      .Landscape()
      .Margins(6.35, 6.35, 6.35, 19.05)
      .TwoPass()
      .Pipeline(rows)
      .Title(inputs.Title);

  TMedicalTitle title{inputs.Title, kSecondLine};
  title.FacilityText = inputs.Selection.Facility.Code.trimmed();
  if (oneInmate)
    title.SecondLineText = [rows] {
      return MedicalReportsTexts::ForInmate(ReportRowTexts::InmateName(*rows));
    };
  AddMedicalTitleBand(b, inputs, title);
  AddMedicalPageHeader(b, inputs.Title, kSecondLine);
  AddMedicalPageFooter(b, inputs.UserName);

  TGroupBuilder booking = b.Group(QStringLiteral("BOOKNO"));
  TBandBuilder bookingHeader = booking.Header(8);
  bookingHeader.Height(AddInmateHeading(bookingHeader, rows, {!oneInmate}));
  booking.Footer(2).Rule(0.8);

  const QFont caption = Arial(8, fsBold);
  const QFont value = Arial(8);
  TGroupBuilder visit = b.Group(QStringLiteral("MEDVISIT NO"));
  visit.KeepTogether();
  TBandBuilder visitHeader = visit.Header(5.5);
  AddCaptionedFields(visitHeader, rows, 0.8,
                     {{QStringLiteral("MEDVisit No:"), QStringLiteral("MEDVISIT NO"), 4, 22, 25}},
                     Arial(9, fsBold | fsUnderline), Arial(9, fsBold | fsUnderline));

  TGroupBuilder prescription = b.Group(QStringLiteral("PRESCRPTNO"));
  prescription.KeepTogether();
  TBandBuilder prescriptionHeader = prescription.Header(kLineMm + 1);
  AddCaptionedFields(
      prescriptionHeader, rows, 0.4,
      {{QStringLiteral("Prescription No:"), QStringLiteral("PRESCRPTNO"), 8, 25, 26},
       {QStringLiteral("Date/Time Prescribed:"), QStringLiteral("PRESCRIPDATE"), 62, 33, 18,
        QStringLiteral("ddddd")},
       {QString(), QStringLiteral("PRESCRIPTIME"), 113, 0, 18, QStringLiteral("t")},
       {QStringLiteral("Prescribed By:"), QStringLiteral("PRESCRIBED BY"), 136, 22, 60}},
      caption, value);

  TGroupBuilder item = b.Group(QStringLiteral("PRESITEM_NO"));
  item.KeepTogether();
  TBandBuilder itemHeader = item.Header(2 * kLineMm + 1.5);
  AddCaptionedFields(
      itemHeader, rows, 0.4,
      {{QStringLiteral("Medication No/Name:"), QStringLiteral("PRESITEM_NO"), 8, 31, 26},
       {QString(), QStringLiteral("MEDICATION_NAME"), 66, 0, 90}},
      caption, value);
  const std::vector<TMedicalColumn> columns{
      {QStringLiteral("Dispense No"), QStringLiteral("DISPENSENO"), 12, 22},
      {QStringLiteral("Date"), QStringLiteral("DATEDISP"), 36, 22, QStringLiteral("ddddd")},
      {QStringLiteral("Time"), QStringLiteral("TIMEDISP"), 60, 22, QStringLiteral("t")},
      {QStringLiteral("Qty"), QStringLiteral("QTYDISP"), 84, 12, {}, true},
      {QStringLiteral("Dispensed By"), QStringLiteral("DISP_BY"), 100, 50},
      {QStringLiteral("Comments"),
       QStringLiteral("DISPCMTS"),
       152,
       114,
       {},
       false,
       TMedicalColumn::ctGrows},
  };
  AddColumnCaptionRow(itemHeader, kLineMm + 1, columns, true);
  item.Footer(2).Rule(0.8, TLineStyle::Solid, 0.75, 8, b.PrintableWidthMm() - 8);

  TBandBuilder detail = b.Detail(kLineMm + 0.3).Stretch();
  AddColumnValues(detail, rows, 0, columns);
}
