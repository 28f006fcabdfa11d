#include "reports/billing/AdpLayouts.h"

#include "core/RegionalFormats.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QValueAxis>

namespace {

QString Day(const QDate& day) {
  return FormatDateTime(QStringLiteral("mm/dd/yyyy"), day);
}

// The agency, the title, the facility and the range, above a rule.
void AddHeading(TLayoutBuilder& b, const TEntryInputs& inputs, const TAdpInputs& adp) {
  TBandBuilder band = b.TitleBand(10);
  const TAgencyHeader header = AddAgencyHeader(band, inputs.Agency.HeaderSettings(inputs.Title));
  const double width = b.PrintableWidthMm();
  double top = header.BottomMm + 1;
  band.Label(inputs.Facility.Description)
      .Font(Arial(11, fsBold))
      .AutoSize(false)
      .Center()
      .At(0, top, width, 5);
  top += 5.5;
  band.Label(QStringLiteral("Inmates between %1 and %2").arg(Day(adp.Start), Day(adp.End)))
      .Font(Arial(10, fsBold))
      .AutoSize(false)
      .Center()
      .At(0, top, width, 5);
  band.Height(top + 7);
}

struct TAdpColumn {
  const char* Caption;
  const char* Field;
  double X;
};

const TAdpColumn kColumns[] = {
    {"Male", "AverageMale", 45},
    {"Female", "AverageFemale", 75},
    {"Gender\nUnknown", "AverageUnknown", 105},
    {"Total", "AverageTotal", 135},
    {"Juvenile", "AverageJuvenile", 165},
};
constexpr double kColumnWidth = 25;

}  // namespace

void BuildAdpTable(TReport& report, const TEntryInputs& inputs, const TAdpInputs& adp) {
  TLayoutBuilder b(report);
  b.Letter().Portrait().Margins(12.7).TwoPass().Pipeline(inputs.Pipeline).Title(inputs.Title);
  AddHeading(b, inputs, adp);

  TBandBuilder captions = b.PageHeader(9);
  std::vector<TColumnCaption> texts = {{QStringLiteral("Date"), 10, 25, Qt::AlignLeft}};
  for (const TAdpColumn& c : kColumns)
    texts.push_back({QString::fromLatin1(c.Caption), c.X, kColumnWidth, Qt::AlignRight});
  AddColumnCaptions(captions, 1, texts, Arial(9, fsBold), 3.6);
  captions.Shape(TShapeKind::Rectangle).At(8, 0, 184, 9);

  TBandBuilder detail = b.Detail(5).Font(Arial(9));
  detail.DBText(QStringLiteral("Date")).Format(QStringLiteral("mm/dd/yyyy")).At(10, 0.5, 25, 4);
  for (const TAdpColumn& c : kColumns)
    detail.DBText(QString::fromLatin1(c.Field)).Right().At(c.X, 0.5, kColumnWidth, 4);

  TBandBuilder summary = b.Summary(8).Font(Arial(9, fsBold));
  summary.Rule(0.5, TLineStyle::Solid, 0.75, 8, 184);
  summary.Label(QStringLiteral("Average of Range:")).At(10, 2, 34, 4.5);
  // Averages in the order male, female, unknown, total, juvenile.
  const std::array<int, 5> order = {0, 1, 2, 3, 4};
  for (int i : order)
    summary.Label(QString::number(adp.Averages[i]))
        .AutoSize(false)
        .Right()
        .At(kColumns[i].X, 2, kColumnWidth, 4.5);

  TBandBuilder footer = b.PageFooter(9);
  AddStandardPageFooter(footer, inputs.UserName);
}

void BuildAdpChart(TReport& report, const TEntryInputs& inputs, const TAdpInputs& adp) {
  TLayoutBuilder b(report);
  b.Letter().Landscape().Margins(12.7).TwoPass().Pipeline(inputs.Pipeline).Title(inputs.Title);
  AddHeading(b, inputs, adp);
  b.Detail(0);
  TBandBuilder summary = b.Summary(150);
  const std::vector<TAdpDay> days = adp.Days;
  summary
      .Chart([days](QChart& chart) {
        chart.setTitle(QStringLiteral("Average Daily Population"));
        auto* series = new QBarSeries();
        auto* male = new QBarSet(QStringLiteral("Male"));
        auto* female = new QBarSet(QStringLiteral("Female"));
        auto* unknown = new QBarSet(QStringLiteral("Gender Unknown"));
        QStringList categories;
        int most = 0;
        for (const TAdpDay& day : days) {
          categories << FormatDateTime(QStringLiteral("mm/dd"), day.Day);
          *male << day.Male;
          *female << day.Female;
          *unknown << day.Unknown;
          most = std::max({most, day.Male, day.Female, day.Unknown});
        }
        series->append(male);
        series->append(female);
        series->append(unknown);
        series->setLabelsVisible(days.size() <= 16);
        series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        chart.addSeries(series);
        auto* x = new QBarCategoryAxis();
        x->append(categories);
        x->setLabelsAngle(days.size() > 16 ? -90 : 0);
        auto* y = new QValueAxis();
        y->setRange(0, most > 0 ? most * 1.15 : 1);
        y->setLabelFormat(QStringLiteral("%.0f"));
        chart.addAxis(x, Qt::AlignBottom);
        chart.addAxis(y, Qt::AlignLeft);
        series->attachAxis(x);
        series->attachAxis(y);
        chart.legend()->setAlignment(Qt::AlignBottom);
      })
      .At(0, 2, b.PrintableWidthMm(), 145);
  TBandBuilder footer = b.PageFooter(9);
  AddStandardPageFooter(footer, inputs.UserName);
}
