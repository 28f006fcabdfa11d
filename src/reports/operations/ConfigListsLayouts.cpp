#include "reports/operations/ConfigListsLayouts.h"

#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"

namespace {

// Two columns side by side, each with the list's three fields.
constexpr double kColumnMm = 99.06;
constexpr double kFirstColumnMm = 6.35;
constexpr double kSecondColumnMm = 105.41;
constexpr double kRowMm = 4.2;

struct TMedColumn {
  const char* Caption;
  const char* Field;
  double XMm;
  double WidthMm;
  Qt::Alignment Alignment;
};

const TMedColumn kMedColumns[] = {
    {"No", "MEDICATIONNO", 1, 20, Qt::AlignLeft},
    {"Name", "MEDICATIONNAME", 22, 62, Qt::AlignLeft},
    {"Cost", "COST", 85, 12, Qt::AlignRight},
};

}  // namespace

void BuildMedList(TReport& report, const TEntryInputs& inputs) {
  TLayoutBuilder b(report);
  b.Letter()
      .Portrait()
      .Margins(6.35, 6.35, 6.35, 19.05)
      .TwoPass()
      .Pipeline(inputs.Pipeline)
      .Columns(kColumnMm, {kFirstColumnMm, kSecondColumnMm});
  const double width = b.PrintableWidthMm();

  TBandBuilder title = b.TitleBand(10);
  AddAgencyHeader(title, inputs.Agency.HeaderSettings(inputs.Title));

  TBandBuilder page = b.PageHeader(8);
  page.Label(inputs.Title)
      .Font(TimesNewRoman(12, fsBold))
      .AutoSize(false)
      .Center()
      .At(0, 0.5, width, 5.5);
  page.Rule(6.5, TLineStyle::Solid, 0.75, 0, width);

  TBandBuilder captions = b.ColumnHeader(5);
  std::vector<TColumnCaption> texts;
  for (const TMedColumn& c : kMedColumns)
    texts.push_back({QString::fromLatin1(c.Caption), c.XMm, c.WidthMm, c.Alignment});
  AddColumnCaptions(captions, 0.5, texts, Arial(8, fsBold), 3.6);
  captions.Rule(4.4, TLineStyle::Solid, 0.5, 0, kColumnMm - 2);

  // Numbers and names wrap rather than run into the next field; the cost is short.
  TBandBuilder detail = b.Detail(kRowMm).Font(Arial(8));
  for (const TMedColumn& c : kMedColumns) {
    TItem<TReportDBText> text =
        detail.DBText(QString::fromLatin1(c.Field)).At(c.XMm, 0.3, c.WidthMm, kRowMm - 0.6);
    if (c.Alignment == Qt::AlignRight)
      text.AutoSize(false).Right();
    else
      text.Wrap();
  }

  TBandBuilder footer = b.PageFooter(8);
  AddStandardPageFooter(footer, inputs.UserName);
}
