#include "reports/medical/MedicalReportsLayouts.h"

#include "reports/engine/LayoutBuilder.h"
#include "reports/framework/run/ReportRowTexts.h"
#include "reports/medical/MedicalLayoutParts.h"
#include "reports/medical/MedicalReportsTexts.h"

namespace {

constexpr double kLineMm = 4.2;

// Letter, 6.35 mm margins, two passes, over the run's rows.
TLayoutBuilder Start(TReport& report, const TEntryInputs& inputs, bool landscape) {
  TLayoutBuilder b(report);
  b.Letter().Margins(6.35).TwoPass().Pipeline(inputs.Pipeline).Title(inputs.Title);
  if (landscape) b.Landscape();
  return b;
}

bool OneInmate(const TEntryInputs& inputs) {
  return !inputs.Selection.BookNo.trimmed().isEmpty();
}

// The title band, page header and footer; a one-inmate run names the
// inmate of the first row under the title where the layout does so.
void AddFrame(TLayoutBuilder& b, const TEntryInputs& inputs, const QString& secondLine,
              bool namesInmate) {
  TMedicalTitle title{inputs.Title, secondLine};
  if (namesInmate && OneInmate(inputs)) {
    TReportPipeline* rows = inputs.Pipeline;
    title.SecondLineText = [rows] {
      return MedicalReportsTexts::ForInmate(ReportRowTexts::InmateName(*rows));
    };
  }
  AddMedicalTitleBand(b, inputs, title);
  AddMedicalPageHeader(b, inputs.Title, secondLine);
  AddMedicalPageFooter(b, inputs.UserName);
}

// A booking group: the inmate's heading, a line below the group. Returns
// the header and, in `bottomMm`, where the heading ends.
TBandBuilder AddBookingGroup(TLayoutBuilder& b, const TEntryInputs& inputs,
                             const TInmateHeading& heading, double* bottomMm = nullptr,
                             bool keepTogether = false) {
  TGroupBuilder group = b.Group(QStringLiteral("BOOKNO"));
  group.KeepTogether(keepTogether);
  TBandBuilder header = group.Header(8);
  const double bottom = AddInmateHeading(header, inputs.Pipeline, heading);
  header.Height(bottom);
  if (bottomMm) *bottomMm = bottom;
  group.Footer(2).Rule(0.8);
  return header;
}

// "MEDVisit No:" (or its spelling in the layout) and the visit number.
TBandBuilder AddVisitGroup(TLayoutBuilder& b, const TEntryInputs& inputs, const QString& caption,
                           bool boldUnderlined, bool footerLine) {
  TGroupBuilder group = b.Group(QStringLiteral("MEDVISIT NO"));
  TBandBuilder header = group.Header(5.5);
  const QFont font = Arial(9, fsBold | (boldUnderlined ? fsUnderline : fsNone));
  header.Label(caption).Font(font).At(4, 0.8, 24, kLineMm);
  header.DBText(QStringLiteral("MEDVISIT NO"), inputs.Pipeline).Font(font).At(28, 0.8, 25, kLineMm);
  if (footerLine) group.Footer(2).Rule(0.8);
  return header;
}

}  // namespace

void BuildMedVisitName(TReport& report, const TEntryInputs& inputs, bool active) {
  (void)active;
  TLayoutBuilder b = Start(report, inputs, false);
  const QString second = QStringLiteral("By Specific Date/Time of Medical Visit");
  AddFrame(b, inputs, second, false);
  const std::vector<TMedicalColumn> columns{
      {QStringLiteral("MEDVisit No"), QStringLiteral("MEDVISIT NO"), 4, 25},
      {QStringLiteral("Date"), QStringLiteral("MEDVISIT DATE"), 31, 22, QStringLiteral("ddddd")},
      {QStringLiteral("Time"), QStringLiteral("MEDVISIT TIME"), 55, 22, QStringLiteral("t")},
      {QStringLiteral("Reason For Visit"),
       QStringLiteral("VISIT REASON"),
       80,
       120,
       {},
       false,
       TMedicalColumn::ctGrows},
  };
  double bottom = 0;
  TBandBuilder header = AddBookingGroup(b, inputs, {}, &bottom, true);
  AddColumnCaptionRow(header, bottom, columns, true);
  TBandBuilder detail = b.Detail(kLineMm + 0.3).Stretch();
  AddColumnValues(detail, inputs.Pipeline, 0, columns);
}

void BuildFUAptDate(TReport& report, const TEntryInputs& inputs, bool active) {
  TLayoutBuilder b = Start(report, inputs, false);
  AddFrame(b, inputs, QString(), false);
  AddBookingGroup(b, inputs, {true, active ? QStringLiteral("Cell #:") : QString()});
  AddVisitGroup(b, inputs, QStringLiteral("MEDVisit No:"), true, true);
  TBandBuilder detail = b.Detail(2 * kLineMm + 1.5).Stretch();
  const QFont caption = Arial(8, fsBold);
  const QFont value = Arial(8);
  TReportPipeline* rows = inputs.Pipeline;
  AddCaptionedFields(
      detail, rows, 0.3,
      {{QStringLiteral("Follow-Up No:"), QStringLiteral("FOLLOWUPNO"), 8, 21, 24},
       {QStringLiteral("Date/Time:"), QStringLiteral("FOLLOWUP APPT DATE"), 56, 16, 20,
        QStringLiteral("ddddd")},
       {QString(), QStringLiteral("FOLLOWUP APPT TIME"), 92, 0, 20, QStringLiteral("t")},
       {QStringLiteral("Location:"), QStringLiteral("FOLLOWUP APPT LOC"), 118, 15, 70}},
      caption, value);
  detail.Label(QStringLiteral("Comments:")).Font(caption).At(8, kLineMm + 0.8, 17, kLineMm);
  AddColumnValues(detail, rows, kLineMm + 0.8,
                  {{QString(),
                    QStringLiteral("FOLLOWUP APPT CMTS"),
                    25,
                    170,
                    {},
                    false,
                    TMedicalColumn::ctComments}});
}

void BuildPrescbyName(TReport& report, const TEntryInputs& inputs, bool active) {
  (void)active;
  TLayoutBuilder b = Start(report, inputs, false);
  AddFrame(b, inputs, QStringLiteral("By Specific Date/Time of Prescription"), true);
  AddBookingGroup(b, inputs, {});
  AddVisitGroup(b, inputs, QStringLiteral("MEDVisit No:"), false, false);
  TReportPipeline* rows = inputs.Pipeline;
  TGroupBuilder prescription = b.Group(QStringLiteral("PRESCRPTNO"));
  TBandBuilder header = prescription.Header(kLineMm + 1);
  const QFont caption = Arial(8, fsBold);
  const QFont value = Arial(8);
  AddCaptionedFields(
      header, rows, 0.5,
      {{QStringLiteral("Prescription Number:"), QStringLiteral("PRESCRPTNO"), 8, 31, 24},
       {QStringLiteral("Date/Time Prescribed:"), QStringLiteral("PRESCRIPDATE"), 64, 33, 18,
        QStringLiteral("ddddd")},
       {QString(), QStringLiteral("PRESCRIPTIME"), 115, 0, 18, QStringLiteral("t")},
       {QStringLiteral("Prescribed By:"), QStringLiteral("PRESCRIBED BY"), 136, 22, 45}},
      caption, value);
  const std::vector<TMedicalColumn> columns{
      {QStringLiteral("Medication No"), QStringLiteral("PRESITEM_NO"), 8, 26},
      {QStringLiteral("Medication Name"), QStringLiteral("MEDICATION_NAME"), 36, 60},
      {QStringLiteral("Date Filled"), QStringLiteral("DATEFILLED"), 98, 20,
       QStringLiteral("ddddd")},
      {QStringLiteral("# Refills"), QStringLiteral("REFILLS"), 120, 14, {}, true},
      {QStringLiteral("Cost"), QStringLiteral("COST"), 136, 22, kMoneyFormat, true},
      {QStringLiteral("Filled By"), QStringLiteral("FILLEDBY"), 162, 40},
  };
  AddColumnCaptionRow(header, kLineMm + 1.5, columns, true);
  TBandBuilder detail = b.Detail(kLineMm + 0.3);
  AddColumnValues(detail, rows, 0, columns);
  TBandBuilder footer = prescription.Footer(kLineMm + 2.5);
  footer.Rule(0.5, TLineStyle::Solid, 0.75, 8, 194);
  footer.Label(QStringLiteral("Prescription Total:")).Font(caption).At(104, 1.5, 30, kLineMm);
  footer.DBText(QStringLiteral("PRESCRIPTOTAL"), rows)
      .Font(caption)
      .Format(kMoneyFormat)
      .Right()
      .At(136, 1.5, 22, kLineMm);
}

void BuildMedServices(TReport& report, const TEntryInputs& inputs, bool active) {
  (void)active;
  TLayoutBuilder b = Start(report, inputs, true);
  AddFrame(b, inputs, QStringLiteral("By Specific Date/Time of Medical Service"), false);
  AddBookingGroup(b, inputs, {});
  const std::vector<TMedicalColumn> columns{
      {QStringLiteral("Service No"), QStringLiteral("MEDSVCNO"), 8, 22},
      {QStringLiteral("Date"), QStringLiteral("SVC DATE"), 32, 20, QStringLiteral("ddddd")},
      {QStringLiteral("Time"), QStringLiteral("SVC TIME"), 54, 20, QStringLiteral("t")},
      {QStringLiteral("Service Code"), QStringLiteral("SVCCODE"), 76, 20},
      {QStringLiteral("Type Service"), QStringLiteral("TYPE SVC"), 98, 48},
      {QStringLiteral("Location"), QStringLiteral("SVC LOC"), 148, 34},
      {QStringLiteral("Cost"), QStringLiteral("SVC COST"), 184, 20, kMoneyFormat, true},
      {QStringLiteral("Comments"),
       QStringLiteral("SVC CMTS"),
       208,
       58,
       {},
       false,
       TMedicalColumn::ctComments},
  };
  TBandBuilder visit = AddVisitGroup(b, inputs, QStringLiteral("MedVisit No:"), false, true);
  AddColumnCaptionRow(visit, 5.5, columns, true);
  TBandBuilder detail = b.Detail(kLineMm + 0.3).Stretch();
  AddColumnValues(detail, inputs.Pipeline, 0, columns);
}

void BuildLabTest(TReport& report, const TEntryInputs& inputs, bool active) {
  TLayoutBuilder b = Start(report, inputs, true);
  AddFrame(b, inputs, QStringLiteral("By Specific Date/Time of Lab Test"), true);
  AddBookingGroup(b, inputs, {true, active ? QStringLiteral("Cell No:") : QString()});
  const std::vector<TMedicalColumn> columns{
      {QStringLiteral("Test No"), QStringLiteral("LABTESTNO"), 8, 24},
      {QStringLiteral("Date"), QStringLiteral("LABTEST DATE"), 34, 20, QStringLiteral("ddddd")},
      {QStringLiteral("Time"), QStringLiteral("LABTEST TIME"), 56, 20, QStringLiteral("t")},
      {QStringLiteral("Service Code"), QStringLiteral("LABCODE"), 78, 22},
      {QStringLiteral("Type Service"), QStringLiteral("TYPE LABTEST"), 102, 60},
      {QStringLiteral("Comments"),
       QStringLiteral("LABCMTS"),
       164,
       102,
       {},
       false,
       TMedicalColumn::ctComments},
  };
  TBandBuilder visit = AddVisitGroup(b, inputs, QStringLiteral("MedVisit No:"), false, false);
  AddColumnCaptionRow(visit, 5.5, columns, true);
  TBandBuilder detail = b.Detail(kLineMm + 0.3).Stretch();
  AddColumnValues(detail, inputs.Pipeline, 0, columns);
}
