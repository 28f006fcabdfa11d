/*
 * Builds the two incarceration layouts, flat and grouped by judge, on letter portrait pages that
 * share the agency heading, the printed-on/printed-by footer and a detail line of inmate name,
 * case number, booking date and attorney. The grouped layout starts a page per HiddenUpperJudge
 * key and fills that page's count and oldest booking from the TJudgeGroup map tallied before
 * printing.
 */
#include "reports/billing/IncarcerationLayouts.h"

#include "core/RegionalFormats.h"
#include "data/utJailDateTimeLib.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"

namespace IncarcerationTexts {

QString Judge(const QString& name) {
  // Blankness is tested on the trimmed name, but a non-blank name is returned untrimmed.
  return name.trimmed().isEmpty() ? QStringLiteral("No Judge Assigned") : name;
}

QString Attorney(const QString& name) {
  return name.trimmed().isEmpty() ? QStringLiteral("No Attorney Assigned") : name;
}

// An oldest booking three days before today gives "3 days"; a date after today would give a
// negative count.
QString Oldest(const QDate& oldest, const QDate& today) {
  if (!oldest.isValid()) return {};
  return QStringLiteral("%1 days").arg(oldest.daysTo(today));
}

}  // namespace IncarcerationTexts

namespace {

void AddHeading(TLayoutBuilder& b, const TEntryInputs& inputs) {
  TBandBuilder band = b.PageHeader(10);
  const TAgencyHeader header = AddAgencyHeader(band, inputs.Agency.HeaderSettings(inputs.Title));
  band.Label(inputs.Facility.Description)
      .Font(Arial(11, fsBold))
      .AutoSize(false)
      .Center()
      .At(0, header.BottomMm + 1, b.PrintableWidthMm(), 5);
  // The band grows with the agency header: the facility line sits 1 mm below it and is 5 mm tall,
  // leaving 1 mm spare.
  band.Height(header.BottomMm + 7);
}

void AddFooter(TLayoutBuilder& b, const TEntryInputs& inputs) {
  TBandBuilder footer = b.PageFooter(8).Font(Arial(8));
  footer.Rule(0.5);
  const QString printed = QStringLiteral("Printed On:   ") +
                          FormatDateTime(QStringLiteral("mmmm d, yyyy"), QDate::currentDate());
  footer.Label(printed).At(0, 1.5, 70, 4);
  footer.Label(QStringLiteral("Printed By:    ") + inputs.UserName).At(75, 1.5, 60, 4);
  footer.SystemVariable(TSystemVarType::PageSetDesc)
      .AutoSize(false)
      .Right()
      .At(b.PrintableWidthMm() - 40, 1.5, 40, 4);
}

// Column positions and widths shared by the captions and the detail fields so they line up.
struct TColumn {
  double X, W;
};
// The flat layout's judge column takes 0 to 44, left of kName.
const TColumn kName{45, 50}, kCase{97, 30}, kBook{129, 22}, kAttorney{153, 42};

void AddCaseDetail(TBandBuilder& detail, TReportPipeline* rows) {
  // Bound to LNAME, but the shown text is rebuilt from the first, middle and last names read from
  // the pipeline when the row prints.
  detail.DBText(QStringLiteral("LNAME"))
      .AutoSize(false)
      .At(kName.X, 0.5, kName.W, 4)
      .OnGetText([rows](QString& text) {
        text = FormatFullName(rows->GetFieldValue(QStringLiteral("FNAME")).toString(),
                              rows->GetFieldValue(QStringLiteral("MNAME")).toString(),
                              rows->GetFieldValue(QStringLiteral("LNAME")).toString());
      });
  detail.DBText(QStringLiteral("COURTCASENUM")).AutoSize(false).At(kCase.X, 0.5, kCase.W, 4);
  detail.DBText(QStringLiteral("BOOKDATE"))
      .Format(QStringLiteral("mm/dd/yyyy"))
      .AutoSize(false)
      .At(kBook.X, 0.5, kBook.W, 4);
  // Blank attorneys print as "No Attorney Assigned".
  detail.DBText(QStringLiteral("AttorneyName"))
      .AutoSize(false)
      .At(kAttorney.X, 0.5, kAttorney.W, 4)
      .OnGetText([](QString& text) { text = IncarcerationTexts::Attorney(text); });
}

std::vector<TColumnCaption> CaseCaptions() {
  return {{QStringLiteral("Inmate Name"), kName.X, kName.W},
          {QStringLiteral("Case Number"), kCase.X, kCase.W},
          {QStringLiteral("Book Date"), kBook.X, kBook.W},
          {QStringLiteral("Attorney"), kAttorney.X, kAttorney.W}};
}

}  // namespace

void BuildIncarcerations(TReport& report, const TEntryInputs& inputs) {
  TLayoutBuilder b(report);
  b.Letter().Portrait().Margins(10).TwoPass().Pipeline(inputs.Pipeline).Title(inputs.Title);
  AddHeading(b, inputs);
  TBandBuilder captions = b.ColumnHeader(6);
  std::vector<TColumnCaption> texts = {{QStringLiteral("Judge"), 0, 44}};
  for (const TColumnCaption& c : CaseCaptions()) texts.push_back(c);
  AddColumnCaptions(captions, 1, texts, Arial(9, fsBold));
  // The rule at 5.5 sits at the bottom of the 6-high caption band.
  captions.Rule(5.5);
  TBandBuilder detail = b.Detail(5).Font(Arial(8));
  detail.DBText(QStringLiteral("BONJUDNAME"))
      .AutoSize(false)
      .At(0, 0.5, 44, 4)
      .OnGetText([](QString& text) { text = IncarcerationTexts::Judge(text); });
  AddCaseDetail(detail, inputs.Pipeline);
  AddFooter(b, inputs);
}

void BuildIncarcerationsByJudge(TReport& report, const TEntryInputs& inputs,
                                const QHash<QString, TJudgeGroup>& groups) {
  TLayoutBuilder b(report);
  b.Letter().Portrait().Margins(10).TwoPass().Pipeline(inputs.Pipeline).Title(inputs.Title);
  AddHeading(b, inputs);
  // Grouped on the trimmed, upper-cased judge key from Cases, so differently cased or padded names
  // share a page; each group starts a new page.
  TGroupBuilder group = b.Group(QStringLiteral("HiddenUpperJudge")).NewPage();
  TBandBuilder header = group.Header(16).Font(Arial(10, fsBold));
  header.DBText(QStringLiteral("BONJUDNAME"))
      .AutoSize(false)
      .At(0, 1, 90, 5)
      .OnGetText([](QString& text) { text = IncarcerationTexts::Judge(text); });
  header.Label(QStringLiteral("Count")).At(95, 1, 14, 5);
  // Prints the key field but swaps its text for that key's count; a key missing from groups gives
  // 0.
  header.DBText(QStringLiteral("HiddenUpperJudge"))
      .AutoSize(false)
      .At(110, 1, 20, 5)
      .OnGetText([groups](QString& text) { text = QString::number(groups.value(text).Count); });
  header.Label(QStringLiteral("Oldest")).At(135, 1, 14, 5);
  // A missing key gives an invalid date and so an empty text.
  header.DBText(QStringLiteral("HiddenUpperJudge"))
      .AutoSize(false)
      .At(150, 1, 40, 5)
      .OnGetText([groups](QString& text) {
        text = IncarcerationTexts::Oldest(groups.value(text).Oldest, QDate::currentDate());
      });
  // Captions at 9 and the rule at 14.5 stay inside the 16-high header.
  AddColumnCaptions(header, 9, CaseCaptions(), Arial(9, fsBold));
  header.Rule(14.5);
  TBandBuilder detail = b.Detail(5).Font(Arial(8));
  AddCaseDetail(detail, inputs.Pipeline);
  AddFooter(b, inputs);
}
