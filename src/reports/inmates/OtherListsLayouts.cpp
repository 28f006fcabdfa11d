#include "reports/inmates/OtherListsLayouts.h"

#include "data/utJailDateTimeLib.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/ReportRowTexts.h"

namespace {

// The agency block with the title and facility; the title again in the
// page header (`repeatPoints` 0: none); the standard footer.
void Frame(TLayoutBuilder& b, const TEntryInputs& inputs, const QString& title, double repeatPoints,
           bool facility = true) {
  TBandBuilder band = b.TitleBand(10);
  TAgencyHeaderSettings settings =
      inputs.Agency.HeaderSettings(title, facility ? inputs.Pipeline : nullptr);
  const TAgencyHeader header = AddAgencyHeader(band, settings);
  band.Height(header.BottomMm + 1);
  if (repeatPoints > 0) {
    TBandBuilder page = b.PageHeader(7);
    page.PrintOnFirstPage(false);
    page.Label(title)
        .Font(Arial(repeatPoints, fsBold))
        .AutoSize(false)
        .Center()
        .At(0, 0.5, b.PrintableWidthMm(), 5.5);
  }
  TBandBuilder footer = b.PageFooter(8);
  AddStandardPageFooter(footer, inputs.UserName);
}

std::function<void(QString&)> Name(TReportPipeline* rows) {
  return [rows](QString& text) { text = ReportRowTexts::InmateName(*rows); };
}

// The name of the inmate or of the person to keep from, by column prefix.
QString PersonName(const TReportPipeline& rows, const QString& prefix, bool withTitle) {
  const auto field = [&](const char* name) {
    return rows.GetFieldAsString(prefix + QString::fromLatin1(name));
  };
  return FormatFullName(field("FName"), field("MName"), field("LName"), 0,
                        withTitle ? field("Title") : QString());
}

const auto kCell = [](QString& text) { text = ReportRowTexts::Cell(text); };

// The detail line of the worker lists: name, booking, MNI, cell, then the
// list's own columns from x 120.
TBandBuilder WorkerDetail(TLayoutBuilder& b, TReportPipeline* rows) {
  TBandBuilder detail = b.Detail(3.8).Font(Arial(6));
  detail.DBText(QStringLiteral("LNAME")).At(0, 0.3, 55, 3).OnGetText(Name(rows));
  detail.DBText(QStringLiteral("BOOKNO")).At(56, 0.3, 20, 3);
  detail.DBText(QStringLiteral("ECSOID")).At(77, 0.3, 16, 3);
  detail.DBText(QStringLiteral("CELLNO")).At(94, 0.3, 50, 3).OnGetText(kCell);
  detail.Rule(3.5, TLineStyle::Dotted, 0.5);
  return detail;
}

}  // namespace

void BuildWorkRelease(TReport& layout, const TEntryInputs& inputs) {
  TLayoutBuilder b(layout);
  b.Letter().Portrait().Margins(6.35).TwoPass().Pipeline(inputs.Pipeline);
  Frame(b, inputs, QStringLiteral("Work Release Report"), 12);
  TGroupBuilder type = b.Group(QStringLiteral("WORKRELTYPE"));
  type.KeepTogether();
  TBandBuilder header = type.Header(10);
  header.Label(QStringLiteral("Type:")).Font(Arial(8, fsBold)).At(0, 0.5, 12, 4);
  header.DBText(QStringLiteral("WORKRELTYPE"))
      .Font(Arial(8, fsBold))
      .At(12, 0.5, 80, 4)
      .OnGetText([](QString& text) { text = ReportRowTexts::OrNotApplicable(text); });
  AddColumnCaptions(header, 5.5,
                    {{QStringLiteral("Name"), 0, 55},
                     {QStringLiteral("Booking  No"), 56, 20},
                     {QStringLiteral("MNI No"), 77, 16},
                     {QStringLiteral("Cell Assigned"), 94, 50},
                     {QStringLiteral("Gender"), 150, 12},
                     {QStringLiteral("Race"), 165, 10},
                     {QStringLiteral("Age"), 178, 10}});
  type.Footer(1.5).Rule(0.5, TLineStyle::Solid, 0.5);
  TBandBuilder detail = WorkerDetail(b, inputs.Pipeline);
  detail.DBText(QStringLiteral("SEX")).At(150, 0.3, 12, 3);
  detail.DBText(QStringLiteral("RACE")).At(165, 0.3, 10, 3);
  detail.DBText(QStringLiteral("AGE")).At(178, 0.3, 10, 3);
}

void BuildInmateWorkers(TReport& layout, const TEntryInputs& inputs) {
  TLayoutBuilder b(layout);
  b.Letter().Portrait().Margins(6.35).TwoPass().Pipeline(inputs.Pipeline);
  Frame(b, inputs, QStringLiteral("Inmate Workers Report"), 14);
  TGroupBuilder code = b.Group(QStringLiteral("CLASSCODE"));
  code.KeepTogether();
  TBandBuilder header = code.Header(12);
  header.Label(QStringLiteral("Classification Code:")).Font(Arial(8, fsBold)).At(0, 0.5, 32, 4);
  header.DBText(QStringLiteral("CLASSCODE"))
      .Font(Arial(8, fsBold | fsUnderline))
      .At(32, 0.5, 60, 4)
      .OnGetText([](QString& text) {
        if (text.trimmed().isEmpty()) text = QStringLiteral("Classification Code not assigned.");
      });
  header.DBText(QStringLiteral("CLASSCODEDESC"))
      .Font(Arial(8, fsBold | fsUnderline))
      .At(95, 0.5, 100, 4);
  AddColumnCaptions(header, 5,
                    {{QStringLiteral("Name"), 0, 55},
                     {QStringLiteral("Booking  No"), 56, 20},
                     {QStringLiteral("MNI No"), 77, 16},
                     {QStringLiteral("Cell Assigned"), 94, 50},
                     {QStringLiteral("Trusty\nStatus"), 145, 18},
                     {QStringLiteral("Gender"), 165, 10},
                     {QStringLiteral("Race"), 177, 8},
                     {QStringLiteral("Age"), 187, 8}});
  code.Footer(1.5).Rule(0.5, TLineStyle::Solid, 0.5);
  TReportPipeline* rows = inputs.Pipeline;
  TBandBuilder detail = WorkerDetail(b, rows);
  // A row without a last name prints no name at all.
  static_cast<TReportDBText*>(detail.Band()->Components().front().get())->OnGetText =
      [rows](QString& text) {
        text = rows->GetFieldValue(QStringLiteral("LNAME")).toString().trimmed().isEmpty()
                   ? QString()
                   : ReportRowTexts::InmateName(*rows);
      };
  detail.DBText(QStringLiteral("TRUSTYSTATUS")).At(145, 0.3, 18, 3);
  detail.DBText(QStringLiteral("SEX")).At(165, 0.3, 10, 3);
  detail.DBText(QStringLiteral("RACE")).At(177, 0.3, 8, 3);
  detail.DBText(QStringLiteral("AGE")).At(187, 0.3, 8, 3);
}

void BuildOnHold(TReport& layout, const TEntryInputs& inputs) {
  TLayoutBuilder b(layout);
  TReportPipeline* rows = inputs.Pipeline;
  b.Letter().Landscape().Margins(6.35, 6.35, 6.35, 19.05).TwoPass().Pipeline(rows);
  Frame(b, inputs, QStringLiteral("Inmates On Hold Report"), 12, false);

  TGroupBuilder captions = b.Group(QStringLiteral("BOOKNO"));
  captions.KeepTogether();
  TBandBuilder captionBand = captions.Header(5);
  AddColumnCaptions(captionBand, 0.5,
                    {{QStringLiteral("Name"), 0, 55},
                     {QStringLiteral("Booking No"), 56, 20},
                     {QStringLiteral("MNI No"), 77, 16},
                     {QStringLiteral("Cell Assigned"), 94, 40},
                     {QStringLiteral("Classification Code/Description"), 135, 45},
                     {QStringLiteral("Demanding Agency"), 181, 30},
                     {QStringLiteral("DOB"), 212, 16},
                     {QStringLiteral("Gender"), 229, 10},
                     {QStringLiteral("Race"), 240, 8},
                     {QStringLiteral("Age"), 250, 8}},
                    Arial(7, fsBold | fsUnderline));
  captions.Footer(2).Rule(1, TLineStyle::Dotted, 0.5);

  TGroupBuilder values = b.Group(QStringLiteral("BOOKNO"));
  values.KeepTogether();
  TBandBuilder inmate = values.Header(4.2).Font(Arial(7));
  inmate.DBText(QStringLiteral("LNAME")).At(0, 0.3, 55, 3.4).OnGetText(Name(rows));
  inmate.DBText(QStringLiteral("BOOKNO")).At(56, 0.3, 20, 3.4);
  inmate.DBText(QStringLiteral("ECSOID")).At(77, 0.3, 16, 3.4);
  inmate.DBText(QStringLiteral("CELLNO")).At(94, 0.3, 40, 3.4).OnGetText(kCell);
  inmate.DBText(QStringLiteral("CLASSCODE")).At(135, 0.3, 12, 3.4).OnGetText([](QString& text) {
    text = ReportRowTexts::OrNotAssigned(text);
  });
  inmate.DBText(QStringLiteral("CLASSCODEDESC")).At(148, 0.3, 32, 3.4);
  inmate.DBText(QStringLiteral("RELDEMANDAGNCYDESC")).At(181, 0.3, 30, 3.4);
  inmate.DBText(QStringLiteral("DOB")).Format(QStringLiteral("ddddd")).At(212, 0.3, 16, 3.4);
  inmate.DBText(QStringLiteral("SEX")).At(229, 0.3, 10, 3.4);
  inmate.DBText(QStringLiteral("RACE")).At(240, 0.3, 8, 3.4);
  inmate.DBText(QStringLiteral("AGE")).At(250, 0.3, 8, 3.4);

  // A booking without cases prints its booking lines only.
  const auto hasCase = [rows] {
    return !rows->GetFieldValue(QStringLiteral("CASENO")).toString().trimmed().isEmpty();
  };
  TGroupBuilder caseGroup = b.Group(QStringLiteral("CASENO"));
  caseGroup.KeepTogether();
  TBandBuilder caseHeader = caseGroup.Header(9).Font(Arial(7));
  caseHeader.PrintWhen(hasCase);
  caseHeader.Label(QStringLiteral("Case No:")).Font(Arial(7, fsBold)).At(4, 0.5, 13, 3.4);
  caseHeader.DBText(QStringLiteral("CASENO"))
      .Font(Arial(7, fsBold | fsItalic))
      .At(17, 0.5, 30, 3.4);
  caseHeader.Label(QStringLiteral("Charge Location:")).Font(Arial(7, fsBold)).At(50, 0.5, 24, 3.4);
  caseHeader.DBText(QStringLiteral("AGENCY")).At(74, 0.5, 40, 3.4);
  caseHeader.Label(QStringLiteral("Court:")).Font(Arial(7, fsBold)).At(116, 0.5, 10, 3.4);
  caseHeader.DBText(QStringLiteral("COURT")).At(126, 0.5, 50, 3.4).OnGetText([](QString& text) {
    if (text.trimmed().isEmpty()) text = QStringLiteral("No court assigned.");
  });
  caseHeader.Label(QStringLiteral("Release Date:")).Font(Arial(7, fsBold)).At(180, 0.5, 20, 3.4);
  caseHeader.DBText(QStringLiteral("SENTEND"))
      .Format(QStringLiteral("ddddd"))
      .At(200, 0.5, 20, 3.4);
  AddColumnCaptions(caseHeader, 4.8,
                    {{QStringLiteral("Bond Amount"), 8, 22, Qt::AlignRight},
                     {QStringLiteral("Charge Code"), 34, 25},
                     {QStringLiteral("Charge Description"), 60, 120}});
  TBandBuilder caseFooter = caseGroup.Footer(5).Font(Arial(7, fsBold));
  caseFooter.PrintWhen(hasCase);
  caseFooter.Label(QStringLiteral("Totals")).At(0, 0.5, 8, 3.4);
  auto total = caseFooter.Sum(QStringLiteral("varCaseBond"), QStringLiteral("BONDCHARGEAMOUNT"))
                   .Format(QStringLiteral("$#,##0.00"))
                   .Right()
                   .AutoSize(false)
                   .At(8, 0.5, 22, 3.4);
  total->ResetType = TVariableReset::Group;
  total->ResetGroup = caseGroup.Group();
  caseFooter.Rule(4.3, TLineStyle::Solid, 0.5, 4, 200);

  TGroupBuilder comments = b.Group(QStringLiteral("CASENO"));
  TBandBuilder commentFooter = comments.Footer(5).Font(Arial(7));
  commentFooter.PrintWhen(hasCase);
  commentFooter.Label(QStringLiteral("Comments:")).Font(Arial(7, fsBold)).At(4, 0.5, 15, 3.4);
  commentFooter.RichText(QStringLiteral("COMMENTS"))
      .At(19, 0.5, 230, 3.4)
      .OnGetText([](QString& text) {
        text = text.trimmed().isEmpty() ? QStringLiteral("No comments available.") : text.trimmed();
      });

  TBandBuilder detail = b.Detail(4).Font(Arial(6));
  detail.PrintWhen([rows] {
    return !rows->GetFieldValue(QStringLiteral("CHARGENO")).toString().trimmed().isEmpty();
  });
  detail.DBText(QStringLiteral("BONDCHARGEAMOUNT"))
      .Format(QStringLiteral("$#,##0.00"))
      .Right()
      .At(8, 0.3, 22, 3)
      .OnGetText([](QString& text) {
        if (text.trimmed().isEmpty()) text = QStringLiteral("$0.00");
      });
  detail.DBText(QStringLiteral("FCICCODEV")).At(34, 0.3, 25, 3);
  detail.Memo(QStringLiteral("FSDESC")).At(60, 0.3, 190, 3).Wrap();
}

void BuildKeepFrom(TReport& layout, const TEntryInputs& inputs) {
  TLayoutBuilder b(layout);
  TReportPipeline* rows = inputs.Pipeline;
  b.Letter().Portrait().Margins(6.35, 6.35, 6.35, 19.05).TwoPass().Pipeline(rows);
  Frame(b, inputs, QStringLiteral("Inmate Keep From Report"), 12, false);

  TGroupBuilder inmate = b.Group(QStringLiteral("Inmate_BookNo"));
  inmate.KeepTogether();
  TBandBuilder header = inmate.Header(11).Font(Arial(8));
  const QFont bold = Arial(8, fsBold);
  header.Label(QStringLiteral("Name:")).Font(bold).At(0, 0.5, 10, 3.8);
  header.DBText(QStringLiteral("Inmate_LName"))
      .Font(bold)
      .At(10, 0.5, 80, 3.8)
      .OnGetText(
          [rows](QString& text) { text = PersonName(*rows, QStringLiteral("Inmate_"), true); });
  header.Label(QStringLiteral("Booking No:")).Font(bold).At(92, 0.5, 18, 3.8);
  header.DBText(QStringLiteral("Inmate_BookNo")).At(110, 0.5, 25, 3.8);
  header.Label(QStringLiteral("MNI No:")).Font(bold).At(137, 0.5, 13, 3.8);
  header.DBText(QStringLiteral("Inmate_EcsoId")).At(150, 0.5, 25, 3.8);
  header.Label(QStringLiteral("Cell No:")).Font(bold).At(0, 4.5, 13, 3.8);
  header.DBText(QStringLiteral("Inmate_CellNo")).At(13, 4.5, 120, 3.8).OnGetText(kCell);
  header.Rule(8.5, TLineStyle::Dotted, 0.5);
  header.Label(QStringLiteral("Keep From"))
      .Font(Arial(8, fsBold | fsUnderline))
      .At(0, 8.8, 25, 3.8);

  TBandBuilder detail = b.Detail(9).Font(Arial(7));
  detail.CheckBox(QStringLiteral("enemy_IsReleased")).At(4, 0.6, 3, 3);
  detail.Label(QStringLiteral("Released")).At(8, 0.5, 14, 3.4);
  detail.Label(QStringLiteral("Name:")).Font(Arial(7, fsBold)).At(24, 0.5, 10, 3.4);
  detail.DBText(QStringLiteral("enemy_LName"))
      .Font(Arial(7, fsBold))
      .At(34, 0.5, 70, 3.4)
      .OnGetText(
          [rows](QString& text) { text = PersonName(*rows, QStringLiteral("enemy_"), false); });
  detail.Label(QStringLiteral("Booking No:")).Font(Arial(7, fsBold)).At(106, 0.5, 17, 3.4);
  detail.DBText(QStringLiteral("enemy_BookNo")).At(123, 0.5, 22, 3.4);
  detail.Label(QStringLiteral("MNI No:")).Font(Arial(7, fsBold)).At(147, 0.5, 12, 3.4);
  detail.DBText(QStringLiteral("enemy_MniNo")).At(159, 0.5, 30, 3.4);
  detail.Label(QStringLiteral("Facility:")).Font(Arial(7, fsBold)).At(24, 4.3, 13, 3.4);
  detail.DBText(QStringLiteral("enemy_Facility")).At(37, 4.3, 50, 3.4);
  detail.Label(QStringLiteral("Cell Assigned:")).Font(Arial(7, fsBold)).At(90, 4.3, 20, 3.4);
  detail.DBText(QStringLiteral("enemy_CellNo")).At(110, 4.3, 85, 3.4).OnGetText(kCell);
  detail.Label(QStringLiteral("Comments:")).Font(Arial(7, fsBold)).At(24, 8, 15, 3.4);
  detail.Memo(QStringLiteral("KPFROM_COMMENTS")).At(39, 8, 155, 3.4).Wrap();
}
