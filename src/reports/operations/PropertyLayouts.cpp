#include "reports/operations/PropertyLayouts.h"

#include "core/RegionalFormats.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportText.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/operations/VisitorListsTexts.h"

using namespace VisitorLayoutParts;
namespace Texts = PropertyTexts;

namespace {

const char* const kDate = "ddddd";
const char* const kTime = "t";

TTextOf NotApplicable(TReportPipeline* rows, const char* field) {
  const QString name = QString::fromLatin1(field);
  return [rows, name] {
    return Texts::OrNotApplicable(rows->IsFieldNull(name), rows->GetFieldAsString(name));
  };
}

TTextOf DateAndTime(TReportPipeline* rows, const char* date, const char* time, bool notApplicable) {
  const QString d = QString::fromLatin1(date), t = QString::fromLatin1(time);
  return [rows, d, t, notApplicable] {
    if (rows->IsFieldNull(d)) return notApplicable ? QStringLiteral("Not applicable.") : QString();
    QString text = FormatDateTime(QString::fromLatin1(kDate), rows->GetFieldValue(d).toDateTime());
    if (!rows->IsFieldNull(t))
      text += QLatin1Char(' ') +
              FormatDateTime(QString::fromLatin1(kTime), rows->GetFieldValue(t).toDateTime());
    return text;
  };
}

TTextOf NameAndNumber(TReportPipeline* rows, const char* name, const char* number,
                      bool notApplicable) {
  const QString n = QString::fromLatin1(name), no = QString::fromLatin1(number);
  return [rows, n, no, notApplicable] {
    const QString who =
        notApplicable ? Texts::OrNotApplicable(rows->IsFieldNull(n), rows->GetFieldAsString(n))
                      : rows->GetFieldAsString(n);
    return (who + QLatin1Char(' ') + rows->GetFieldAsString(no)).trimmed();
  };
}

// The property record: received, location, officer, release and comments,
// and the item columns' captions. `location` is the record's location
// column as the statement names it.
void AddPropertyGroup(TLayoutBuilder& b, TReportPipeline* rows, const char* location) {
  const double width = b.PrintableWidthMm();
  TBandBuilder group = Group(b, "PROPERTYNO", rows).Header(6 * kLineMm + 14);
  group.Rule(0.3, TLineStyle::Dotted, 0.5, 0, width);
  double y = 1;
  Caption(group, QStringLiteral("Property Number:"), 0, y, 27);
  Value(group, "PROPERTYNO", rows, 27, y, 40);
  Caption(group, QStringLiteral("Received Date/Time:"), 100, y, 32);
  Computed(group, 132, y, width - 132, DateAndTime(rows, "RECDATE", "RECTIME", false));
  y += kLineMm;
  Caption(group, QStringLiteral("Location:"), 0, y, 15);
  Value(group, location, rows, 15, y, 80);
  Caption(group, QStringLiteral("Officer Name/No:"), 100, y, 27);
  Computed(group, 127, y, width - 127, NameAndNumber(rows, "RECOFFNAME", "RECOFFNO", false));
  y += kLineMm;
  Box(group, "PROPRELEASE", rows, QStringLiteral("Released"), 0, y);
  Caption(group, QStringLiteral("Released To Name:"), 30, y, 29);
  Computed(group, 59, y, 40, NotApplicable(rows, "RELEASETONAME"));
  Caption(group, QStringLiteral("Released Date/Time:"), 100, y, 32);
  Computed(group, 132, y, width - 132, DateAndTime(rows, "RETDATE", "RETTIME", true));
  y += kLineMm;
  Caption(group, QStringLiteral("MNI No:"), 30, y, 13);
  Computed(group, 43, y, 55, NotApplicable(rows, "RELEASETOMNINO"));
  Caption(group, QStringLiteral("Officer Name/No:"), 100, y, 27);
  Computed(group, 127, y, width - 127, NameAndNumber(rows, "RETOFFNAME", "RETOFFNO", true));
  y += kLineMm;
  Caption(group, QStringLiteral("Comments:"), 0, y, 17);
  group.RichText(QStringLiteral("COMMENTSFROMPROP"), rows).At(17, y, width - 17, kLineMm);
  y += kLineMm + 2;
  AddColumnCaptions(group, y,
                    {{QStringLiteral("Item No"), 0, 12},
                     {QStringLiteral("Qty"), 13, 9},
                     {QStringLiteral("Container"), 23, 26},
                     {QStringLiteral("Type"), 50, 30},
                     {QStringLiteral("Description"), 81, 50},
                     {QStringLiteral("Cash/Amount"), 132, 22},
                     {QStringLiteral("Comments"), 155, width - 155}},
                    CaptionFont(), kLineMm);
  group.Rule(y + kLineMm + 0.5, TLineStyle::Solid, 0.5, 0, width);
}

// One item: number, quantity, where it is kept, type, description, cash,
// comments.
void AddItemDetail(TLayoutBuilder& b, const TPropertyLayoutInputs& inputs, const char* container,
                   const char* comments, bool describesNone) {
  TReportPipeline* rows = inputs.Common.Rows;
  const double width = b.PrintableWidthMm();
  TBandBuilder detail = b.Detail(kLineMm + 0.5);
  const double y = 0.3;
  Value(detail, "PROPITEMNO", rows, 0, y, 12);
  Value(detail, "QTY", rows, 13, y, 9);
  Value(detail, container, rows, 23, y, 26);
  const PropertyTexts::TPropertyTypes* types = inputs.Types;
  Computed(detail, 50, y, 30, [rows, types] {
    return types ? Texts::PropertyType(*types, rows->GetFieldAsString(QStringLiteral("GROUPID")))
                 : QString();
  });
  Computed(detail, 81, y, 50, [rows, describesNone] {
    return Texts::DescriptionText(rows->IsFieldNull(QStringLiteral("DESCRIPTION")),
                                  rows->GetFieldAsString(QStringLiteral("DESCRIPTION")),
                                  describesNone);
  }).Wrap();
  detail.CheckBox(QStringLiteral("CASH"), rows).At(132, y + 0.3, 3.2, 3.2);
  Value(detail, "CASHAMOUNT", rows, 137, y, 17, "$#,0.00").BlankWhenZero();
  detail.RichText(QString::fromLatin1(comments), rows).At(155, y, width - 155, kLineMm);
}

// Agency, logos, the title, the rows' facility; the first row's inmate
// under the title.
void AddInmateTitleBand(TLayoutBuilder& b, const TVisitInputs& inputs) {
  AddTitleBand(b, inputs, inputs.Rows, false);
  TBandBuilder band(b.Report().TitleBand(), inputs.Rows);
  TReportLabel* title = nullptr;
  for (const auto& item : band.Band()->Components())
    if (auto* label = dynamic_cast<TReportLabel*>(item.get());
        label && label->Caption == inputs.Title)
      title = label;
  if (!title) return;
  const QRect box = title->Box;
  ShiftDown(band, (box.y() + box.height()) / 1000.0, 5.5);
  TReportPipeline* rows = inputs.Rows;
  band.Label(QString())
      .Font(TimesNewRoman(11, fsBold))
      .AutoSize(false)
      .Center()
      .OnGetText([rows](QString& text) { text = VisitorListsTexts::RowName(*rows, {}, true); })
      ->Box = QRect(box.x(), box.y() + box.height(), box.width(), Um::FromMm(5.5));
}

}  // namespace

void BuildPropertyByDate(TReport& report, const TPropertyLayoutInputs& inputs) {
  report.Name = inputs.Active ? QStringLiteral("rptActiveProp") : QStringLiteral("rptInactiveProp");
  TLayoutBuilder b(report);
  TReportPipeline* rows = inputs.Common.Rows;
  SetUpPage(b, rows, inputs.Common.Title);
  AddTitleBand(b, inputs.Common, rows, true);
  AddPageHeader(b, inputs.Common);
  const double width = b.PrintableWidthMm();

  TBandBuilder booking = Group(b, "BOOKNO", rows).Header(kLineMm + 2);
  booking.Rule(0.3, TLineStyle::Solid, 1, 0, width);
  Caption(booking, QStringLiteral("Name:"), 0, 1, 10);
  Computed(booking, 10, 1, 85, [rows] { return VisitorListsTexts::RowName(*rows, {}, true); });
  Caption(booking, QStringLiteral("Booking No:"), 97, 1, 19);
  Value(booking, "BOOKNO", rows, 116, 1, 30);
  Caption(booking, QStringLiteral("MNI No:"), 150, 1, 13);
  Value(booking, "ECSOID", rows, 163, 1, width - 163);

  AddPropertyGroup(b, rows, "LOCATIONCODE");
  AddItemDetail(b, inputs, "LOCATION", "COMMENTSFROMITEMS", true);
  AddPageFooter(b, inputs.Common);
}

void BuildPropertyOfInmate(TReport& report, const TPropertyLayoutInputs& inputs) {
  report.Name =
      inputs.Active ? QStringLiteral("rptActPropInmate") : QStringLiteral("rptInactPropInmate");
  TLayoutBuilder b(report);
  TReportPipeline* rows = inputs.Common.Rows;
  SetUpPage(b, rows, inputs.Common.Title);
  AddInmateTitleBand(b, inputs.Common);
  const double width = b.PrintableWidthMm();
  TBandBuilder page = b.PageHeader(kLineMm + 2);
  Caption(page, QStringLiteral("Booking No:"), 0, 0.5, 19);
  Value(page, "BOOKNO", rows, 19, 0.5, 40);
  Caption(page, QStringLiteral("MNI No:"), 100, 0.5, 13);
  Value(page, "ECSOID", rows, 113, 0.5, 40);
  page.Rule(kLineMm + 1, TLineStyle::Solid, 0.75, 0, width);

  AddPropertyGroup(b, rows, "LOCFROMPROP");
  AddItemDetail(b, inputs, "LOCFROMITEMS", "COMMENTSFROMITEMS", inputs.Active);
  AddPageFooter(b, inputs.Common);
}

void BuildPropertyLocation(TReport& report, const TPropertyLayoutInputs& inputs) {
  report.Name = QStringLiteral("rptPropertyLocation");
  TLayoutBuilder b(report);
  TReportPipeline* rows = inputs.Common.Rows;
  SetUpPage(b, rows, inputs.Common.Title);
  const double width = b.PrintableWidthMm();

  TBandBuilder page = b.PageHeader(10);
  TAgencyHeaderSettings settings =
      inputs.Common.Agency->HeaderSettings(QStringLiteral("Property Storage/Location Report"));
  settings.TitlePoints = 13;
  TAgencyHeader header = AddAgencyHeader(page, settings);
  const double top = (header.Title->Box.y() + header.Title->Box.height()) / 1000.0;
  ShiftDown(page, top, 11);
  page.Label(inputs.FacilityDesc)
      .Font(Arial(11, fsBold))
      .AutoSize(false)
      .Center()
      .At(0, top, width, 5.5);
  page.Label(inputs.StorageTitle)
      .Font(Arial(10, fsBold))
      .AutoSize(false)
      .Center()
      .At(0, top + 5.5, width, 5.5);

  TBandBuilder location = Group(b, "locationcode", rows).Header(kLineMm + 2.5);
  location.Rule(0.5, TLineStyle::Solid, 1, 0, width);
  Computed(location, 0, 1.5, width, [rows] {
    return QStringLiteral("Location: ") + rows->GetFieldAsString(QStringLiteral("location"));
  }).Font(Arial(9, fsBold));

  TBandBuilder container = Group(b, "container", rows).Header(2 * kLineMm + 2);
  container.Rule(0.3, TLineStyle::Dotted, 0.5, 0, width);
  Computed(container, 5, 1, 70, [rows] {
    return QStringLiteral("Container:  ") + rows->GetFieldAsString(QStringLiteral("container"));
  }).Font(CaptionFont());
  Computed(container, 80, 1, width - 80, [rows] {
    return Texts::ContainerOwner(rows->GetFieldAsString(QStringLiteral("lname")),
                                 rows->GetFieldAsString(QStringLiteral("fname")),
                                 rows->GetFieldAsString(QStringLiteral("mname")));
  }).Font(CaptionFont());
  AddColumnCaptions(container, 1 + kLineMm,
                    {{QStringLiteral("Quantity"), 10, 18},
                     {QStringLiteral("Description"), 30, 90},
                     {QStringLiteral("Type"), 125, width - 125}},
                    CaptionFont(), kLineMm);

  TBandBuilder detail = b.Detail(kLineMm);
  Value(detail, "qty", rows, 10, 0, 18);
  Value(detail, "description", rows, 30, 0, 90);
  Value(detail, "longdesc", rows, 125, 0, width - 125);
  AddPageFooter(b, inputs.Common);
}
