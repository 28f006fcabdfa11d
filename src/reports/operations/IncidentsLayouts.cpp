#include "reports/operations/IncidentsLayouts.h"

#include "data/utJailDateTimeLib.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportGroup.h"
#include "reports/engine/ReportSubReport.h"
#include "reports/engine/ReportText.h"
#include "reports/operations/IncidentsTexts.h"

using namespace VisitorLayoutParts;
namespace Texts = IncidentsTexts;

namespace {

constexpr double kMiddle = 70;  // the incident block's middle column
constexpr double kRight = 148;  // ... and its check-box column

// A check box over a boolean field with its caption, `w` wide in all.
void Flag(TBandBuilder& band, const char* field, TReportPipeline* rows, const QString& caption,
          double x, double y, double w = 50) {
  band.CheckBox(QString::fromLatin1(field), rows).At(x, y + 0.3, 3.2, 3.2);
  Caption(band, caption, x + 4, y, w - 4);
}

QString Field(const TReportPipeline* rows, const char* name) {
  return rows->GetFieldAsString(QString::fromLatin1(name));
}

void IncidentNoLine(TBandBuilder& band, TReportPipeline* rows, double width) {
  Caption(band, QStringLiteral("Incident No:"), 0, 1, 20);
  Value(band, "INCIDENTNO", rows, 20, 1, 40).Font(Arial(8, fsBold));
  // Both boxes show COMPLETED, as the incident form stores one flag.
  Flag(band, "COMPLETED", rows, QStringLiteral("Supervisor Approved"), kMiddle, 1);
  Flag(band, "COMPLETED", rows, QStringLiteral("Closed"), kRight, 1);
  band.Rule(1 + kLineMm + 0.5, TLineStyle::Solid, 0.75, 0, width);
}

// The eight rows of the incident block from y; the height used.
double IncidentBlock(TBandBuilder& band, TReportPipeline* rows, double y, double width,
                     const QString& typeCaption) {
  const double l = kLineMm;
  Caption(band, QStringLiteral("Inmate Name:"), 0, y, 20);
  Computed(band, 20, y, kMiddle - 21, [rows] {
    return FormatFullName(Field(rows, "INMATEFNAME"), Field(rows, "INMATEMNAME"),
                          Field(rows, "INMATELNAME"));
  });
  Caption(band, typeCaption, kMiddle, y, 24);
  Value(band, "Description", rows, kMiddle + 24, y, width - kMiddle - 24);

  struct TLeft {
    const char* Group;
    const char* Caption;
    const char* Field;
    const char* Format;
  };
  static const TLeft kLeft[] = {
      {"Reported On", "Date:", "REPTONDATE", "ddddd"}, {nullptr, "Time:", "REPORTONTIME", "t"},
      {"Incident Date", "From:", "INCDATE", "ddddd"},  {nullptr, "To:", "INCDATE2", "ddddd"},
      {"Incident Time", "From:", "INCTIME", "t"},      {nullptr, "To:", "INCTIMETO", "t"}};
  struct TMiddle {
    const char* Caption;
    const char* Field;
  };
  static const TMiddle kMiddleRows[] = {{"Description:", "SHORTDESC"},
                                        {"Location:", "INCLOCATION"},
                                        {"Report Officer:", "REPOFFICERALLNAME"},
                                        {"Officer No:", "OFFPERNO"},
                                        {"Supervisor:", "REPTSUPALLNAME"},
                                        {"Supervisor No:", "SUPPERNO"}};
  static const TMiddle kBoxes[] = {{"Contraband involved", "CONTRABAND"},
                                   {"Attached", "ATTACHED"},
                                   {"S/O contacted for action", "SO_CONTACTED"},
                                   {"Will victim prefer charges", "VICTIMWILLCHARGE"}};
  for (int i = 0; i < 6; ++i) {
    const double row = y + (i + 1) * l;
    if (kLeft[i].Group) Caption(band, QString::fromLatin1(kLeft[i].Group), 0, row, 22);
    Caption(band, QString::fromLatin1(kLeft[i].Caption), 22, row, 10);
    Value(band, kLeft[i].Field, rows, 32, row, kMiddle - 33, kLeft[i].Format);
    Caption(band, QString::fromLatin1(kMiddleRows[i].Caption), kMiddle, row, 24);
    Value(band, kMiddleRows[i].Field, rows, kMiddle + 24, row, kRight - kMiddle - 25);
    if (i >= 1 && i <= 4)
      Flag(band, kBoxes[i - 1].Field, rows, QString::fromLatin1(kBoxes[i - 1].Caption), kRight, row,
           width - kRight);
  }
  Caption(band, QStringLiteral("Case No:"), kRight, y + 6 * l, 14);
  Value(band, "CASENO", rows, kRight + 14, y + 6 * l, width - kRight - 14);
  const double witnesses = y + 7 * l + 0.8;
  band.Rule(witnesses - 0.4, TLineStyle::Solid, 0.5, 0, width);
  Caption(band, QStringLiteral("Witness #1:"), 0, witnesses, 18);
  Value(band, "WITNESS1", rows, 18, witnesses, kMiddle - 19);
  Caption(band, QStringLiteral("Witness #2:"), kMiddle, witnesses, 18);
  Value(band, "WITNESS2", rows, kMiddle + 18, witnesses, width - kMiddle - 18);
  return witnesses + l + 0.5 - y;
}

void SignatureBlock(TLayoutBuilder& b, TGroupBuilder& group, TReportPipeline* rows) {
  const double width = b.PrintableWidthMm();
  TBandBuilder footer = group.Footer(10);
  footer.Rule(0.5, TLineStyle::Solid, 0.75, 0, width);
  struct TSigner {
    const char* Title;
    const char* Name;
    const char* Number;
  };
  static const TSigner kSigners[] = {
      {"Reporting Officer", "REPOFFICERALLNAME", "OFFPERNO"},
      {"Witnessing Officer", nullptr, nullptr},
      {"Security Sergeant", "SECURITYSGTALLNAME", "SECURITYSGTPERNO"},
      {"Shift Commander", "SHIFTCOMMANDERALLNAME", "SHIFTCOMMANDERPERNO"},
  };
  double y = 2;
  for (const TSigner& signer : kSigners) {
    Caption(footer, QString::fromLatin1(signer.Title), 0, y, 60);
    Caption(footer, QStringLiteral("I.D. #"), 75, y, 25);
    if (signer.Name) Value(footer, signer.Name, rows, 0, y + kLineMm, 70);
    if (signer.Number) Value(footer, signer.Number, rows, 75, y + kLineMm, 25);
    Caption(footer, QStringLiteral("Sign:"), 110, y + kLineMm, 10);
    footer.Rule(y + 2 * kLineMm - 0.5, TLineStyle::Solid, 0.5, 120, width - 120);
    y += 2 * kLineMm + 2;
  }
  footer.Rule(y, TLineStyle::Solid, 0.75, 0, width);
  y += 1.5;
  Caption(footer, QStringLiteral("Bureau Supervisor Review:"), 0, y, 42);
  Caption(footer, QStringLiteral("Approved / Disapproved"), 42, y, 40);
  Flag(footer, "DISCIPLINARYHEARING", rows, QStringLiteral("Disciplinary Hearing"), 90, y, 40);
  Value(footer, "APPROVEDBYALLNAME", rows, 132, y, width - 132);
  y += kLineMm + 1;
  footer.Rule(y, TLineStyle::Solid, 0.75, 0, width);
  footer.Rule(y + 0.8, TLineStyle::Solid, 0.75, 0, width);
  footer.Height(y + 2);
}

// A section's sub-report at y of the detail band: its title and caption
// row stay when the incident has no rows in it.
TLayoutBuilder Section(TBandBuilder& detail, TReportPipeline* rows, const char* name, double y,
                       double width) {
  TItem<TReportSubReport> sub =
      detail.SubReport(rows).Name(QString::fromLatin1(name)).At(0, y, width, 0.4);
  sub->Child().PrintWhenEmpty = true;
  return TLayoutBuilder(sub->Child());
}

TBandBuilder SectionTitle(TLayoutBuilder& section, const QString& title, double width,
                          double height) {
  TBandBuilder band = section.TitleBand(height);
  band.Label(title).Font(Arial(9, fsBold)).AutoSize(false).At(0, 1, width, 4.5);
  band.Rule(5.8, TLineStyle::Solid, 0.75, 0, width);
  return band;
}

void AddNarratives(TBandBuilder& detail, TReportPipeline* rows, double y, double width) {
  TLayoutBuilder section = Section(detail, rows, "srNarratives", y, width);
  TBandBuilder title = SectionTitle(section, QStringLiteral("Narratives"), width, 12);
  AddColumnCaptions(title, 6.5,
                    {{"Added Date", 0, 20},
                     {"Added Time", 21, 18},
                     {"Type", 40, 22},
                     {"Officer Reporting", 63, 45},
                     {"Report Taker", 109, 45},
                     {"Edited Date", 155, 22},
                     {"Edited Time", 178, 20}},
                    CaptionFont(), kLineMm);
  title.Rule(11, TLineStyle::Solid, 0.5, 0, width);
  TBandBuilder row = section.Detail(kLineMm + 2);
  Value(row, "ADDDATE", rows, 0, 0.5, 20, "ddddd");
  Value(row, "ADDTIME", rows, 21, 0.5, 18, "t");
  Computed(row, 40, 0.5, 22, [rows] { return Texts::NarrativeType(Field(rows, "TYPE")); });
  Value(row, "OFFICERNAME", rows, 63, 0.5, 45);
  Value(row, "REPTAKER", rows, 109, 0.5, 45);
  Value(row, "EDITDATE", rows, 155, 0.5, 22, "ddddd");
  Value(row, "EDITTIME", rows, 178, 0.5, 20, "t");
  row.RichText(QStringLiteral("NARRATIVE"), rows)
      .Font(ValueFont())
      .At(0, kLineMm + 1, width, 1)
      .OnGetText([rows](QString& text) {
        text = Texts::RichTextOrMissing(rows->GetFieldValue(QStringLiteral("NARRATIVE")),
                                        QStringLiteral("No narrative available."));
      });
  section.Summary(1.5).Rule(0.5, TLineStyle::Solid, 0.75, 0, width);
}

void AddPersons(TBandBuilder& detail, TReportPipeline* rows, double y, double width) {
  TLayoutBuilder section = Section(detail, rows, "srPersons", y, width);
  SectionTitle(section, QStringLiteral("Persons Involved In Incident"), width, 6.5);
  // One group per person (not per last name).
  TGroupBuilder person = section.Group(QStringLiteral("LNAME"), rows).KeepTogether();
  person.Group()->OnGetBreakValue = [rows] {
    return QVariant(Texts::PersonKey(Field(rows, "LNAME"), Field(rows, "FNAME"),
                                     Field(rows, "MNAME"), Field(rows, "PERECSOID")));
  };
  TBandBuilder header = person.Header(2 * kLineMm + 1);
  Caption(header, QStringLiteral("Name:"), 0, 0.5, 10);
  Computed(header, 10, 0.5, 80, [rows] {
    return FormatFullName(Field(rows, "FNAME"), Field(rows, "MNAME"), Field(rows, "LNAME"));
  });
  struct TColumn {
    const char* Caption;
    const char* Field;
    double X;
  };
  static const TColumn kColumns[] = {{"Hair", "HAIR", 95},      {"Eyes", "EYES", 111},
                                     {"Gender", "SEX", 127},    {"Race", "RACE", 143},
                                     {"Height", "HEIGHT", 159}, {"Weight", "WEIGHT", 175}};
  for (const TColumn& column : kColumns)
    Caption(header, QString::fromLatin1(column.Caption), column.X, 0.5 + kLineMm, 15);
  TBandBuilder row = section.Detail(3 * kLineMm + 2);
  Caption(row, QStringLiteral("MNI No:"), 0, 0, 13);
  Value(row, "PERECSOID", rows, 13, 0, 30);
  Caption(row, QStringLiteral("Person Type:"), 45, 0, 20);
  Value(row, "PERSONTYPE", rows, 65, 0, 28);
  for (const TColumn& column : kColumns) Value(row, column.Field, rows, column.X, 0, 15);
  Caption(row, QStringLiteral("Statement"), 0, kLineMm, 16);
  Caption(row, QStringLiteral("Date:"), 16, kLineMm, 9);
  Value(row, "ST_DATE", rows, 25, kLineMm, 20, "ddddd");
  Caption(row, QStringLiteral("Time:"), 47, kLineMm, 9);
  Value(row, "ST_TIME", rows, 56, kLineMm, 20, "t");
  Caption(row, QStringLiteral("Statement:"), 0, 2 * kLineMm, 17);
  row.RichText(QStringLiteral("STATEMENT"), rows)
      .Font(ValueFont())
      .At(17, 2 * kLineMm, width - 17, 1)
      .OnGetText([rows](QString& text) {
        text = Texts::RichTextOrMissing(rows->GetFieldValue(QStringLiteral("STATEMENT")),
                                        QStringLiteral("No statement available."));
      });
  person.Footer(1.5).Rule(0.5, TLineStyle::Solid, 0.5, 0, width);
}

void AddCharges(TBandBuilder& detail, TReportPipeline* rows, double y, double width,
                const char* typeCaption) {
  TLayoutBuilder section = Section(detail, rows, "srCharges", y, width);
  TBandBuilder title = SectionTitle(section, QStringLiteral("Charges"), width, 12);
  AddColumnCaptions(
      title, 6.5,
      {{typeCaption, 0, 35}, {"Description", 36, 55}, {"Comments", 92, 70}, {"Penalty", 163, 40}},
      CaptionFont(), kLineMm);
  title.Rule(11, TLineStyle::Solid, 0.5, 0, width);
  TBandBuilder row = section.Detail(kLineMm + 1);
  Value(row, "TYPEOFCHARGE", rows, 0, 0.5, 35);
  Value(row, "SHORTDESCRIPTION", rows, 36, 0.5, 55);
  row.Memo(QStringLiteral("COMMENTS"), rows)
      .Font(ValueFont())
      .Wrap()
      .At(92, 0.5, 70, kLineMm)
      .OnGetText([rows](QString& text) {
        text = Texts::TextOrMissing(rows->GetFieldValue(QStringLiteral("COMMENTS")),
                                    QStringLiteral("No comments available."));
      });
  Value(row, "PENALTY", rows, 163, 0.5, width - 163);
}

// Narratives, persons and charges, each under the one before.
void AddSections(TBandBuilder& detail, const TIncidentInputs& inputs, double y, double width,
                 const char* chargeTypeCaption) {
  AddNarratives(detail, inputs.Narratives, y, width);
  AddPersons(detail, inputs.Persons, y + 0.5, width);
  AddCharges(detail, inputs.Charges, y + 1, width, chargeTypeCaption);
  detail.Height(y + 1.5);
}

// The title band's and page header's texts; the range line and its bounds
// when the run has a window.
void AddHeadings(TLayoutBuilder& b, const TIncidentInputs& inputs, const QString& order) {
  TVisitInputs base = inputs.Base;
  base.SubTitle = order;
  AddTitleBand(b, base, base.Rows, inputs.Window);
  if (inputs.Window && order == QLatin1String("Ordered by Incident No")) {
    TReport& report = b.Report();
    TBandBuilder band(report.Band(TBandType::Title), base.Rows);
    for (const auto& item : band.Band()->Components()) {
      const auto* label = dynamic_cast<const TReportLabel*>(item.get());
      if (!label || label->Caption != QLatin1String("From:")) continue;
      const QRect at = label->Box;
      ShiftDown(band, at.y() / 1000.0, 5);
      band.Label(QStringLiteral("By Specific Date/Time"))
          .Font(Arial(10, fsBold))
          .AutoSize(false)
          .Center()
          .At(0, at.y() / 1000.0, b.PrintableWidthMm(), 5);
      break;
    }
  }
  base.PageTitle = base.Title;
  base.PageSubTitle = order;
  AddPageHeader(b, base);
}

}  // namespace

void BuildIncident(TReport& report, const TIncidentInputs& inputs) {
  report.Name = QStringLiteral("rptIncident");
  TReportPipeline* rows = inputs.Base.Rows;
  TLayoutBuilder b(report);
  SetUpPage(b, rows, inputs.Base.Title);
  const double width = b.PrintableWidthMm();
  AddHeadings(b, inputs, QStringLiteral("Ordered by Incident No"));

  TGroupBuilder incident = b.Group(QStringLiteral("INCIDENTNO"), rows).NewPage();
  TBandBuilder header = incident.Header(10);
  IncidentNoLine(header, rows, width);
  const double used =
      IncidentBlock(header, rows, 2 + kLineMm, width, QStringLiteral("Incident Type: "));
  header.Height(2 + kLineMm + used);
  SignatureBlock(b, incident, rows);

  TBandBuilder detail = b.Detail(1);
  AddSections(detail, inputs, 0, width, "Type");
  AddPageFooter(b, inputs.Base);
}

void BuildIncidentByDate(TReport& report, const TIncidentInputs& inputs) {
  report.Name = QStringLiteral("rptIncidentByDate");
  TReportPipeline* rows = inputs.Base.Rows;
  TLayoutBuilder b(report);
  SetUpPage(b, rows, inputs.Base.Title);
  const double width = b.PrintableWidthMm();
  AddHeadings(b, inputs, QStringLiteral("By Specific Date/Time of Incident"));

  TGroupBuilder day = b.Group(QStringLiteral("INCDATE"), rows).NewPage();
  TBandBuilder dayHeader = day.Header(kLineMm + 3);
  Caption(dayHeader, QStringLiteral("Incident Date:"), 0, 1, 24);
  Value(dayHeader, "INCDATE", rows, 24, 1, 40, "ddddd").Font(Arial(8, fsBold));
  dayHeader.Rule(1.5 + kLineMm, TLineStyle::Solid, 0.75, 0, width);
  day.Footer(1.5).Rule(0.5, TLineStyle::Solid, 0.75, 0, width);

  TGroupBuilder incident = b.Group(QStringLiteral("INCIDENTNO"), rows).KeepTogether();
  TBandBuilder header = incident.Header(kLineMm + 2.5);
  IncidentNoLine(header, rows, width);
  SignatureBlock(b, incident, rows);

  TBandBuilder detail = b.Detail(10);
  const double used = IncidentBlock(detail, rows, 0.5, width, QStringLiteral("Incident Type:  "));
  AddSections(detail, inputs, 0.5 + used, width, "Type ");
  AddPageFooter(b, inputs.Base);
}
