#include "reports/inmates/RostersByDateLayouts.h"

#include "core/RegionalFormats.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/ReportRowTexts.h"
#include "reports/inmates/RostersByDateTexts.h"
#include "reports/inmates/RostersByNameTexts.h"

namespace {

using namespace RostersByDateTexts;

// What differs between the three short layouts.
struct TShortRoster {
  const char* DayField;
  const char* DayCaption;
  const char* CountCaption;
  bool CellColumn;        // "Cell Assigned"
  bool Texts;             // empty cell and classification get their texts
  const char* DateField;  // the date column after the age; null: the book time
  const char* DateCaption;
  bool ItalicUnlessActive;
  bool Italic;
};

void BuildShort(TReport& layout, const TEntryInputs& inputs, const TShortRoster& r) {
  TReportPipeline* rows = inputs.Pipeline;
  TLayoutBuilder b(layout);
  b.Letter().Landscape().Margins(6.35).TwoPass().Pipeline(rows);
  AddRosterByDateHeadings(b, inputs);
  const double width = b.PrintableWidthMm();
  const QString dayField = QString::fromLatin1(r.DayField);

  TGroupBuilder day = b.Group(dayField);
  day.KeepTogether();
  day.Group()->OnGetBreakValue = [rows, dayField] {
    return QVariant(rows->GetFieldValue(dayField).toDate());
  };
  TBandBuilder header = day.Header(14).Font(Arial(8, fsBold));
  header.Label(QString::fromLatin1(r.DayCaption)).At(0, 0.5, 22, 4);
  header.DBText(dayField).Format(QStringLiteral("ddddd")).At(23, 0.5, 30, 4);
  header.Rule(5);
  std::vector<TColumnCaption> columns = {{QStringLiteral("Name"), 0, 50},
                                         {QStringLiteral("Booking  No"), 51, 22},
                                         {QStringLiteral("MNI No"), 74, 18}};
  double x = 93;
  if (r.CellColumn) {
    columns.push_back({QStringLiteral("Cell Assigned"), x, 28});
    x += 29;
  }
  const double classX = x;
  columns.push_back({QStringLiteral("Description"), classX, 40});
  const double timeX = classX + 41;
  columns.push_back({QStringLiteral("Gender"), timeX, 10});
  columns.push_back({QStringLiteral("Race"), timeX + 11, 8});
  columns.push_back({QStringLiteral("Age"), timeX + 20, 8});
  const double dateX = timeX + 29;
  columns.push_back(
      {r.DateField ? QString::fromLatin1(r.DateCaption) : QStringLiteral("Book Time"), dateX, 18});
  const double commentX = dateX + 19;
  columns.push_back({QStringLiteral("Comments"), commentX, width - commentX});
  header.Label(QStringLiteral("Classification"))
      .Font(Arial(7, fsBold | fsUnderline))
      .At(classX, 6, 30, 3.2);
  AddColumnCaptions(header, 9.5, columns, Arial(7, fsBold | fsUnderline), 3.2);

  TBandBuilder detail = b.Detail(5).Font(Arial(6));
  const int style = fsBold | (r.Italic || r.ItalicUnlessActive ? fsItalic : 0);
  TReportDBText* name = detail.DBText(QStringLiteral("LNAME"))
                            .Font(Arial(6, style))
                            .At(0, 0.5, 50, 3)
                            .OnGetText([rows](QString& text) { text = RosterName(*rows); });
  if (r.ItalicUnlessActive)
    detail.BeforePrint(
        [rows, name] { name->Font = Arial(6, IsActiveRow(*rows) ? fsBold : fsBold | fsItalic); });
  detail.DBText(QStringLiteral("BOOKNO")).At(51, 0.5, 22, 3);
  detail.DBText(QStringLiteral("ECSOID")).At(74, 0.5, 18, 3);
  if (r.CellColumn) {
    auto cell = detail.DBText(QStringLiteral("CELLNO")).At(93, 0.5, 28, 3);
    if (r.Texts) cell.OnGetText([](QString& text) { text = ReportRowTexts::Cell(text); });
  }
  auto description = detail.DBText(QStringLiteral("CLASSCODEDESC")).At(classX, 0.5, 40, 3);
  if (r.Texts)
    description.OnGetText([](QString& text) { text = ClassificationOrNotApplicable(text); });
  detail.DBText(QStringLiteral("SEX")).At(timeX, 0.5, 10, 3);
  detail.DBText(QStringLiteral("RACE")).At(timeX + 11, 0.5, 8, 3);
  detail.DBText(QStringLiteral("AGE")).At(timeX + 20, 0.5, 8, 3);
  if (r.DateField)
    detail.DBText(QString::fromLatin1(r.DateField))
        .Format(QStringLiteral("ddddd"))
        .At(dateX, 0.5, 18, 3);
  else
    detail.DBText(QStringLiteral("BOOKTIME")).Format(QStringLiteral("t")).At(dateX, 0.5, 18, 3);
  // A blank line for handwritten notes.
  detail.Rule(3.5, TLineStyle::Solid, 0.5, commentX, width - commentX);
  detail.Rule(4.5, TLineStyle::Dotted, 0.5);

  TBandBuilder footer = day.Footer(7).Font(Arial(8, fsBold));
  footer.Rule(0.5, TLineStyle::Dashed, 0.5);
  footer.Label(QString::fromLatin1(r.CountCaption)).At(0, 1.5, 30, 4);
  auto count = footer.Count(QStringLiteral("varDayCount")).AutoSize(false).At(31, 1.5, 20, 4);
  count->ResetType = TVariableReset::Group;
  count->ResetGroup = day.Group();
  footer.Rule(6);

  TBandBuilder pageFooter = b.PageFooter(8);
  AddStandardPageFooter(pageFooter, inputs.UserName);
}

}  // namespace

void AddRosterByDateHeadings(TLayoutBuilder& b, const TEntryInputs& inputs) {
  TAgencyHeaderSettings settings = inputs.Agency.HeaderSettings(inputs.Title, inputs.Pipeline);
  const TEntrySelection& selection = inputs.Selection;
  const QString from = RostersByNameTexts::RangeBound(selection.DateFrom, selection.TimeFrom);
  const QString to = RostersByNameTexts::RangeBound(selection.DateTo, selection.TimeTo);
  settings.RangeFrom = [from] { return from; };
  settings.RangeTo = [to] { return to; };
  TBandBuilder title = b.TitleBand(10);
  const TAgencyHeader header = AddAgencyHeader(title, settings);
  header.Title->Name = QStringLiteral("pplblTitle");
  title.Height(header.BottomMm + 1);

  TBandBuilder page = b.PageHeader(7);
  page.PrintOnFirstPage(false);
  page.Label(inputs.Title)
      .Font(Arial(12, fsBold))
      .AutoSize(false)
      .Center()
      .At(0, 0, b.PrintableWidthMm(), 5.5)
      .Name(QStringLiteral("pplblHeader"));
  page.Rule(6);
}

void BuildBookDateShort(TReport& layout, const TEntryInputs& inputs) {
  BuildShort(layout, inputs,
             {"BOOKDATE", "Book Date:", "Inmates Booked:", true, true, nullptr, "", false, false});
}

void BuildBookDateRelShort(TReport& layout, const TEntryInputs& inputs) {
  BuildShort(layout, inputs,
             {"BOOKDATE", "Booking Date:", "Inmates Released:", false, true, "RELDATE",
              "Release\nDate", true, false});
}

void BuildArrestDateShort(TReport& layout, const TEntryInputs& inputs, bool active) {
  BuildShort(layout, inputs,
             {"ARR_DATE", "Arrest Date:", "Inmates Arrested:  ", true, false,
              active ? "BOOKDATE" : "RELDATE", active ? "Book Date" : "Release Date", false, true});
}
