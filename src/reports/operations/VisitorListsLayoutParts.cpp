#include "reports/operations/VisitorListsLayoutParts.h"

#include "reports/engine/Report.h"
#include "reports/engine/ReportSubReport.h"
#include "reports/engine/ReportText.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/EntrySelection.h"
#include "reports/framework/run/ReportEntry.h"
#include "reports/operations/JailLogStatements.h"
#include "reports/operations/VisitorListsTexts.h"

TVisitInputs VisitInputs(const TRunContext& context, const TEntryRow& row,
                         const TEntrySelection& selection) {
  TVisitInputs inputs;
  inputs.Title = row.Title;
  inputs.UserName = context.UserName;
  inputs.Facility = context.Facility;
  inputs.Selection = &selection;
  inputs.Agency = context.Agency;
  return inputs;
}

namespace VisitorLayoutParts {

void ShiftDown(TBandBuilder& band, double fromMm, double byMm) {
  const int from = Um::FromMm(fromMm);
  const int by = Um::FromMm(byMm);
  for (const auto& item : band.Band()->Components())
    if (item->Box.y() >= from) item->Box.translate(0, by);
  band.Band()->Height += by;
}

namespace {

QString BoundText(const QDate& day, const QTime& time) {
  return JailLogStatements::DayText(day) + QLatin1Char(' ') + JailLogStatements::TimeText(time);
}

}  // namespace

QFont CaptionFont() {
  return Arial(8, fsBold);
}

QFont ValueFont() {
  return Arial(8);
}

void SetUpPage(TLayoutBuilder& b, TReportPipeline* rows, const QString& title) {
  b.Letter().Portrait().Margins(6.35, 6.35, 6.35, 19.05).TwoPass().Pipeline(rows).Title(title);
}

TItem<TReportLabel> Caption(TBandBuilder& band, const QString& text, double x, double y, double w) {
  return band.Label(text).Font(CaptionFont()).AutoSize(false).At(x, y, w, kLineMm);
}

TItem<TReportDBText> Value(TBandBuilder& band, const char* field, TReportPipeline* rows, double x,
                           double y, double w, const char* format) {
  TItem<TReportDBText> text = band.DBText(QString::fromLatin1(field), rows)
                                  .Font(ValueFont())
                                  .AutoSize(false)
                                  .At(x, y, w, kLineMm);
  if (format) text.Format(QString::fromLatin1(format));
  return text;
}

TItem<TReportLabel> Computed(TBandBuilder& band, double x, double y, double w, TTextOf text) {
  return band.Label(QString())
      .Font(ValueFont())
      .AutoSize(false)
      .At(x, y, w, kLineMm)
      .OnGetText([text = std::move(text)](QString& out) { out = text(); });
}

void Box(TBandBuilder& band, const char* field, TReportPipeline* rows, const QString& caption,
         double x, double y) {
  band.CheckBox(QString::fromLatin1(field), rows).At(x, y + 0.3, 3.2, 3.2);
  Caption(band, caption, x + 4, y, 22);
}

void AddTitleBand(TLayoutBuilder& b, const TVisitInputs& inputs, TReportPipeline* facilityRows,
                  bool window) {
  const TEntrySelection none;
  const TEntrySelection& range = inputs.Selection ? *inputs.Selection : none;
  TAgencyHeaderSettings settings = inputs.Agency->HeaderSettings(inputs.Title, facilityRows);
  settings.TitlePoints = 13;
  if (window) {
    settings.RangeFrom = [text = BoundText(range.DateFrom, range.TimeFrom)] { return text; };
    settings.RangeTo = [text = BoundText(range.DateTo, range.TimeTo)] { return text; };
  } else if (inputs.DormRange) {
    settings.RangeFrom = [text = range.DormFrom] { return text; };
    settings.RangeTo = [text = range.DormTo] { return text; };
  }
  TBandBuilder band = b.TitleBand(10);
  TAgencyHeader header = AddAgencyHeader(band, settings);
  if (inputs.DormRange) {
    if (window) {
      // The dorm range goes under the window.
      const double y = header.FromCaption->Box.y() / 1000.0 + 5;
      ShiftDown(band, y, 5);
      const auto add = [&](const QString& caption, const TReportLabel* at, const QString& dorm) {
        TItem<TReportLabel> label = band.Label(caption).Font(at->Font).AutoSize(false).Right();
        label->Box = at->Box.translated(-Um::FromMm(10), Um::FromMm(5));
        label->Box.setWidth(at->Box.width() + Um::FromMm(10));
        band.Label(dorm).Font(at->Font).AutoSize(false)->Box =
            QRect(label->Box.right() + Um::FromMm(1), label->Box.y(), Um::FromMm(40),
                  label->Box.height());
      };
      add(QStringLiteral("From Dorm:"), header.FromCaption, range.DormFrom);
      add(QStringLiteral("To Dorm:"), header.ToCaption, range.DormTo);
    } else {
      for (auto [label, text] :
           {std::pair{header.FromCaption, "From Dorm:"}, std::pair{header.ToCaption, "To Dorm:"}}) {
        label->Caption = QString::fromLatin1(text);
        label->Box.adjust(-Um::FromMm(10), 0, 0, 0);
      }
    }
  }
  if (!inputs.SubTitle.isEmpty()) {
    const QRect title = header.Title->Box;
    ShiftDown(band, (title.y() + title.height()) / 1000.0, 5.5);
    band.Label(inputs.SubTitle).Font(TimesNewRoman(11, fsBold)).AutoSize(false).Center()->Box =
        QRect(title.x(), title.y() + title.height(), title.width(), Um::FromMm(5.5));
  }
}

void AddPageHeader(TLayoutBuilder& b, const TVisitInputs& inputs) {
  const double width = b.PrintableWidthMm();
  const QString title = inputs.PageTitle.isEmpty() ? inputs.Title : inputs.PageTitle;
  const QString subTitle = inputs.PageTitle.isEmpty() ? inputs.SubTitle : inputs.PageSubTitle;
  const double lines = subTitle.isEmpty() ? 1 : 2;
  TBandBuilder page = b.PageHeader(2 + 5.5 * lines).PrintOnFirstPage(false);
  page.Label(title).Font(TimesNewRoman(12, fsBold)).AutoSize(false).Center().At(0, 0.5, width, 5.5);
  if (!subTitle.isEmpty())
    page.Label(subTitle)
        .Font(TimesNewRoman(10, fsBold))
        .AutoSize(false)
        .Center()
        .At(0, 6, width, 5);
  page.Rule(1 + 5.5 * lines, TLineStyle::Solid, 0.75, 0, width);
}

void AddPageFooter(TLayoutBuilder& b, const TVisitInputs& inputs) {
  TBandBuilder footer = b.PageFooter(8);
  AddStandardPageFooter(footer, inputs.UserName);
}

TGroupBuilder Group(TLayoutBuilder& b, const char* field, TReportPipeline* rows, bool whole) {
  TGroupBuilder group = b.Group(QString::fromLatin1(field), rows);
  group.KeepTogether(whole);
  return group;
}

void AddDormHeader(TLayoutBuilder& b, TReportPipeline* rows, TTextOf dorm) {
  TBandBuilder header = Group(b, "POD", rows, false).Header(kLineMm + 3);
  header.Rule(0.5, TLineStyle::Solid, 1, 0, b.PrintableWidthMm());
  header.Label(QStringLiteral("Dorm:")).Font(Arial(9, fsBold)).AutoSize(false).At(0, 1.5, 12, 4.5);
  header.Label(QString())
      .Font(Arial(9, fsBold))
      .AutoSize(false)
      .At(13, 1.5, b.PrintableWidthMm() - 13, 4.5)
      .OnGetText([dorm = std::move(dorm)](QString& text) { text = dorm(); });
}

double AddVisitorHeading(TBandBuilder& band, TReportPipeline* rows, double y) {
  Box(band, "ALLOWED", rows, QStringLiteral("Allowed"), 0, y);
  Caption(band, QStringLiteral("Visitor's Name:"), 24, y, 24);
  Computed(band, 48, y, 90, [rows] { return VisitorListsTexts::RowName(*rows, {}, false); });
  Caption(band, QStringLiteral("MNI No:"), 140, y, 13);
  Value(band, "VECSOID", rows, 153, y, 48);
  return kLineMm;
}

double AddVisitorParticulars(TBandBuilder& band, TReportPipeline* rows, double y) {
  const double width = band.Band()->Report()->PrintableWidthUm() / 1000.0;
  Box(band, "WARRANT", rows, QStringLiteral("Warrant"), 0, y + kLineMm / 2);
  Caption(band, QStringLiteral("SSN:"), 24, y, 8);
  Value(band, "SSN", rows, 32, y, 24);
  Caption(band, QStringLiteral("DOB:"), 24, y + kLineMm, 8);
  Value(band, "DOB", rows, 32, y + kLineMm, 24, "ddddd");
  struct TColumn {
    const char* Caption;
    const char* Field;
    double Width;
  };
  static const TColumn kColumns[] = {{"Gender", "SEX", 13},    {"Race", "RACE", 11},
                                     {"Eyes", "EYES", 11},     {"Weight", "WEIGHT", 13},
                                     {"Height", "HEIGHT", 13}, {"Age", "AGE", 10}};
  double x = 60;
  for (const TColumn& column : kColumns) {
    Caption(band, QString::fromLatin1(column.Caption), x, y, column.Width);
    Value(band, column.Field, rows, x, y + kLineMm, column.Width);
    x += column.Width + 1;
  }
  Caption(band, QStringLiteral("Driver's License No:"), 140, y, 32);
  Value(band, "DRIVERLICENSENO", rows, 172, y, width - 172);
  Caption(band, QStringLiteral("Citizenship:"), 140, y + kLineMm, 32);
  Value(band, "CITIZENSHIP", rows, 172, y + kLineMm, width - 172);
  y += 2 * kLineMm;
  Caption(band, QStringLiteral("Address:"), 0, y, 14);
  Computed(band, 14, y, 60, [rows] {
    return VisitorListsTexts::AddressText(rows->GetFieldAsString(QStringLiteral("HOUSENU")),
                                          rows->GetFieldAsString(QStringLiteral("QUAD")),
                                          rows->GetFieldAsString(QStringLiteral("STREET")));
  });
  Value(band, "CITY", rows, 75, y, 32);
  Value(band, "STATE", rows, 108, y, 8);
  Value(band, "ZIP", rows, 117, y, 20);
  Caption(band, QStringLiteral("Telephone No:"), 140, y, 22);
  Value(band, "PHONENUMBER", rows, 162, y, width - 162);
  y += kLineMm;
  Caption(band, QStringLiteral("Comment:"), 0, y, 15);
  band.RichText(QStringLiteral("COMMENT"), rows)
      .Font(ValueFont())
      .At(15, y, width - 15, kLineMm)
      .OnGetText([rows](QString& text) {
        text = VisitorListsTexts::CommentText(rows->IsFieldNull(QStringLiteral("COMMENT")), text);
      });
  return 4 * kLineMm;
}

double AddLoggedVisitor(TBandBuilder& band, TReportPipeline* rows, const QString& caption,
                        TTextOf name, double y) {
  Caption(band, caption, 0, y, 24);
  Computed(band, 24, y, 110, std::move(name));
  Caption(band, QStringLiteral("MNI No:"), 140, y, 13);
  Value(band, "VECSOID", rows, 153, y, 48);
  return kLineMm;
}

double AddInmateLines(TBandBuilder& band, TReportPipeline* rows, const QString& caption,
                      TTextOf name, const char* cellField, double y) {
  const double width = band.Band()->Report()->PrintableWidthUm() / 1000.0;
  Caption(band, caption, 0, y, 24);
  Computed(band, 24, y, width - 24, std::move(name));
  y += kLineMm;
  Caption(band, QStringLiteral("Booking No:"), 0, y, 19);
  Value(band, "BOOKNO", rows, 19, y, 28);
  Caption(band, QStringLiteral("MNI No:"), 50, y, 13);
  Value(band, "ECSOID", rows, 63, y, 28);
  Caption(band, QStringLiteral("Cell Assigned:"), 95, y, 22);
  Value(band, cellField, rows, 117, y, width - 117);
  return 2 * kLineMm;
}

double AddAddressLine(TBandBuilder& band, TReportPipeline* rows, double y) {
  Caption(band, QStringLiteral("Address:"), 24, y, 14);
  Computed(band, 38, y, 60, [rows] {
    return VisitorListsTexts::AddressText(rows->GetFieldAsString(QStringLiteral("HOUSENU")),
                                          rows->GetFieldAsString(QStringLiteral("QUAD")),
                                          rows->GetFieldAsString(QStringLiteral("STREET")));
  });
  Value(band, "CITY", rows, 100, y, 35);
  Value(band, "STATE", rows, 136, y, 8);
  Value(band, "ZIP", rows, 145, y, 22);
  return kLineMm;
}

void AddAddressLines(TBandBuilder& band, TReportPipeline* visitors, double y) {
  const double width = band.Band()->Report()->PrintableWidthUm() / 1000.0;
  TItem<TReportSubReport> sub =
      band.SubReport(visitors).Name(QStringLiteral("srVisitorAddress")).At(0, y, width, 0.5);
  TLayoutBuilder lines(sub->Child());
  TBandBuilder row = lines.Detail(kLineMm);
  AddAddressLine(row, visitors, 0);
}

void AddVisitLines(TBandBuilder& band, TReportPipeline* rows, bool dated,
                   const QString& commentCaption, bool slashedTimes) {
  const double width = band.Band()->Report()->PrintableWidthUm() / 1000.0;
  double x = 24;
  const double y = 0.5;
  if (dated) {
    Caption(band, QStringLiteral("Date:"), x, y, 9);
    Value(band, "DATE", rows, x + 9, y, 20, "ddddd");
    x += 31;
  }
  Caption(band, QStringLiteral("Time In/Out:"), x, y, 19);
  Computed(band, x + 19, y, 40, [rows, slashedTimes] {
    const auto time = [rows](const char* field) {
      const QVariant value = rows->GetFieldValue(QString::fromLatin1(field));
      return value.isNull() ? QString() : JailLogStatements::TimeText(value.toDateTime().time());
    };
    return time("TIMEIN") + (slashedTimes ? QStringLiteral(" / ") : QStringLiteral("  ")) +
           time("TIMEOUT");
  });
  x += 61;
  Box(band, "COMPLETED", rows, QStringLiteral("Completed"), x, y);
  x += 24;
  Computed(band, x, y, width - x, [rows] {
    const QVariant value = rows->GetFieldValue(QStringLiteral("ScheduledDateTime"));
    return VisitorListsTexts::ScheduledText(value.isNull() ? QDateTime() : value.toDateTime());
  });
  const double next = y + kLineMm;
  Caption(band, commentCaption, 24, next, 17);
  band.RichText(QStringLiteral("COMMENT"), rows)
      .Font(ValueFont())
      .At(41, next, width - 41, kLineMm)
      .OnGetText([rows](QString& text) {
        text = VisitorListsTexts::CommentText(rows->IsFieldNull(QStringLiteral("COMMENT")), text);
      });
  band.Height(next + kLineMm + 1);
}

}  // namespace VisitorLayoutParts
