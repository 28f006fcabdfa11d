#include "reports/sitefiles/SiteReportLayout.h"

#include "core/RegionalFormats.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"

namespace {

TLineStyle LineStyle(TSiteRuleStyle style) {
  switch (style) {
    case TSiteRuleStyle::Solid:
      return TLineStyle::Solid;
    case TSiteRuleStyle::Dotted:
      return TLineStyle::Dotted;
    case TSiteRuleStyle::Dashed:
      return TLineStyle::Dashed;
    case TSiteRuleStyle::Double:
      return TLineStyle::Double;
  }
  return TLineStyle::Solid;
}

// A parameter value as a heading prints it: dates in the short date format.
QString ValueText(const QVariant& value) {
  if (value.typeId() == QMetaType::QDateTime) {
    const QDateTime moment = value.toDateTime();
    return moment.time() == QTime(0, 0) ? DateToStr(moment.date()) : DateTimeToStr(moment);
  }
  return value.toString();
}

QVariant ValueOf(const TSiteLayoutInputs& inputs, const QString& name) {
  for (auto it = inputs.Values.cbegin(); it != inputs.Values.cend(); ++it)
    if (it.key().compare(name, Qt::CaseInsensitive) == 0) return it.value();
  return {};
}

template <typename T>
void Styled(TItem<T> item, const TSiteItem& site, double points) {
  int styles = fsNone;
  if (site.Bold) styles |= fsBold;
  if (site.Italic) styles |= fsItalic;
  item.Font(Arial(site.Points > 0 ? site.Points : points, styles));
  item.Align(site.Align | Qt::AlignTop);
  if (site.Wrap) item.Wrap();
}

struct TBandContext {
  TReportGroup* ResetGroup = nullptr;  // sums and counts restart per group
};

void AddItems(TBandBuilder& band, const TSiteBand& site, double points,
              const TBandContext& context) {
  for (const TSiteItem& item : site.Items) {
    switch (item.Kind) {
      case TSiteItemKind::Label: {
        auto label = band.Label(item.Text);
        Styled(label, item, points);
        label.AutoSize(false).At(item.X, item.Y, item.Width, item.Height);
        break;
      }
      case TSiteItemKind::Field: {
        auto field = band.DBText(item.Field);
        Styled(field, item, points);
        field.Format(item.DisplayFormat)
            .BlankWhenZero(item.BlankWhenZero)
            .At(item.X, item.Y, item.Width, item.Height);
        break;
      }
      case TSiteItemKind::Sum:
      case TSiteItemKind::Count: {
        const QString name = QStringLiteral("var%1").arg(item.Line);
        auto total =
            item.Kind == TSiteItemKind::Sum ? band.Sum(name, item.Field) : band.Count(name);
        Styled(total, item, points);
        total.Format(item.DisplayFormat)
            .BlankWhenZero(item.BlankWhenZero)
            .At(item.X, item.Y, item.Width, item.Height);
        if (context.ResetGroup) {
          total->ResetType = TVariableReset::Group;
          total->ResetGroup = context.ResetGroup;
        }
        break;
      }
      case TSiteItemKind::Picture:
        band.Image(item.Field).At(item.X, item.Y, item.Width, item.Height);
        break;
      case TSiteItemKind::Barcode:
        band.Barcode(item.Field).At(item.X, item.Y, item.Width, item.Height);
        break;
      case TSiteItemKind::Rule:
        band.Rule(item.Y, LineStyle(item.RuleStyle), item.WeightPt);
        break;
    }
  }
}

}  // namespace

void BuildSiteReportLayout(TReport& report, const TSiteReportFile& file,
                           const TSiteLayoutInputs& inputs) {
  TLayoutBuilder b(report);
  switch (file.Paper) {
    case TSitePaper::Letter:
      b.Letter();
      break;
    case TSitePaper::Legal:
      b.Legal();
      break;
    case TSitePaper::A4:
      b.Paper(210, 297);
      break;
  }
  if (file.Landscape)
    b.Landscape();
  else
    b.Portrait();
  b.Margins(file.MarginMm).TwoPass().Pipeline(inputs.Rows).Title(file.Title);

  // The page header: the agency block, the site's own header items below
  // it, the column captions last.
  const bool header = file.TitleBlock.Present || file.PageHeader.Present || !file.Captions.empty();
  if (header) {
    TBandBuilder band = b.PageHeader(file.PageHeader.Present ? file.PageHeader.Height : 1);
    double top = 0;
    if (file.TitleBlock.Present) {
      TAgencyHeaderSettings settings;
      if (inputs.Agency) {
        settings = inputs.Agency->HeaderSettings(
            file.Title, file.TitleBlock.FacilityField.isEmpty() ? nullptr : inputs.Rows);
      } else {
        settings.Title = file.Title;
      }
      if (!file.TitleBlock.FacilityField.isEmpty()) {
        settings.FacilityPipeline = inputs.Rows;
        settings.FacilityField = file.TitleBlock.FacilityField;
      } else {
        settings.FacilityPipeline = nullptr;
      }
      if (!file.TitleBlock.RangeFrom.isEmpty() || !file.TitleBlock.RangeTo.isEmpty()) {
        const QString from = ValueText(ValueOf(inputs, file.TitleBlock.RangeFrom));
        const QString to = ValueText(ValueOf(inputs, file.TitleBlock.RangeTo));
        settings.RangeFrom = [from] { return from; };
        settings.RangeTo = [to] { return to; };
      }
      top = AddAgencyHeader(band, settings).BottomMm + 0.5;
    }
    if (file.PageHeader.Present) {
      TSiteBand shifted = file.PageHeader;
      for (TSiteItem& item : shifted.Items) item.Y += top;
      AddItems(band, shifted, file.Points, {});
      top += file.PageHeader.Height;
    }
    if (!file.Captions.empty()) {
      std::vector<TColumnCaption> captions;
      int lines = 1;
      for (const TSiteCaption& caption : file.Captions) {
        captions.push_back({caption.Text, caption.X, caption.Width, caption.Align});
        lines = std::max(lines, int(caption.Text.count(QLatin1Char('\n'))) + 1);
      }
      AddColumnCaptions(band, top + 0.5, captions);
      top += 0.5 + 3.2 * lines;
      band.Rule(top + 0.3);
      top += 1;
    }
    band.Height(std::max(top, file.PageHeader.Present ? file.PageHeader.Height : 1.0));
  }

  for (const TSiteGroup& group : file.Groups) {
    TGroupBuilder g = b.Group(group.BreakField);
    g.KeepTogether(group.KeepTogether).NewPage(group.NewPage).ReprintHeader(group.ReprintHeader);
    const TBandContext context{g.Group()};
    if (group.Header.Present) {
      TBandBuilder band = g.Header(group.Header.Height);
      AddItems(band, group.Header, file.Points, context);
    }
    if (group.Footer.Present) {
      TBandBuilder band = g.Footer(group.Footer.Height);
      AddItems(band, group.Footer, file.Points, context);
    }
  }

  TBandBuilder detail = b.Detail(file.Detail.Height);
  AddItems(detail, file.Detail, file.Points, {});

  if (file.Summary.Present) {
    TBandBuilder summary = b.Summary(file.Summary.Height);
    AddItems(summary, file.Summary, file.Points, {});
  }
  if (file.StandardPageFooter) {
    TBandBuilder footer = b.PageFooter(8);
    AddStandardPageFooter(footer, inputs.UserName);
  }
}

std::vector<TSiteFieldUse> SiteReportFieldUses(const TSiteReportFile& file) {
  std::vector<TSiteFieldUse> uses;
  const auto band = [&uses](const TSiteBand& site) {
    for (const TSiteItem& item : site.Items)
      if (!item.Field.isEmpty()) uses.push_back({item.Field, item.Line, item.Element});
  };
  if (!file.TitleBlock.FacilityField.isEmpty())
    uses.push_back(
        {file.TitleBlock.FacilityField, file.TitleBlock.Line, QStringLiteral("title-block")});
  band(file.PageHeader);
  for (const TSiteGroup& group : file.Groups) {
    uses.push_back({group.BreakField, group.Line, QStringLiteral("group")});
    band(group.Header);
    band(group.Footer);
  }
  band(file.Detail);
  band(file.Summary);
  return uses;
}
