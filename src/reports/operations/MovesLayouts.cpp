#include "reports/operations/MovesLayouts.h"

#include "core/RegionalFormats.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportText.h"
#include "reports/operations/MovesTexts.h"
#include "reports/operations/VisitorListsTexts.h"

using namespace VisitorLayoutParts;

namespace {

const char* const kTimeFormat = "h:nn AM/PM";
const char* const kDateFormat = "ddddd";

QString Name(const TReportPipeline& rows) {
  return VisitorListsTexts::RowName(rows, QString(), true);
}

// A field's stored text, or the text a NULL prints.
TTextOf FieldOr(TReportPipeline* rows, const char* field, const char* none) {
  const QString name = QString::fromLatin1(field);
  const QString text = QString::fromLatin1(none);
  return [rows, name, text] {
    return MovesTexts::OrNone(rows->IsFieldNull(name), rows->GetFieldAsString(name), text);
  };
}

TTextOf Destination(TReportPipeline* rows) {
  return FieldOr(rows, "DEST", "No destination assigned.");
}
TTextOf Court(TReportPipeline* rows) {
  return FieldOr(rows, "COURT", "No court assigned.");
}

void StartReport(TReport& report, TLayoutBuilder& b, const TVisitInputs& inputs, const char* name,
                 bool window) {
  report.Name = QString::fromLatin1(name);
  SetUpPage(b, inputs.Rows, inputs.Title);
  AddTitleBand(b, inputs, inputs.Rows, window);
  AddPageHeader(b, inputs);
}

void AddDateGroup(TLayoutBuilder& b, TReportPipeline* rows) {
  TBandBuilder date = Group(b, "SCHMOVDATE", rows, false).Header(kLineMm + 2);
  date.Rule(0.3, TLineStyle::Solid, 1, 0, b.PrintableWidthMm());
  Caption(date, QStringLiteral("Date:"), 0, 1, 10);
  Value(date, "SCHMOVDATE", rows, 10, 1, 40, kDateFormat).Font(CaptionFont());
}

// A caption and its text at x, y.
struct TMoveField {
  const char* Caption;
  double X, CaptionWidth, Width;
  std::function<TTextOf(TReportPipeline*)> Text;
};

TTextOf Plain(TReportPipeline* rows, const char* field) {
  const QString name = QString::fromLatin1(field);
  return [rows, name] { return rows->GetFieldAsString(name); };
}

TTextOf Time(TReportPipeline* rows) {
  return [rows] {
    if (rows->IsFieldNull(QStringLiteral("SCHMOVTIME"))) return QString();
    return FormatDateTime(QString::fromLatin1(kTimeFormat),
                          rows->GetFieldValue(QStringLiteral("SCHMOVTIME")).toDateTime().time());
  };
}

void AddFields(TBandBuilder& band, TReportPipeline* rows, const std::vector<TMoveField>& fields,
               double y) {
  for (const TMoveField& f : fields) {
    Caption(band, QString::fromLatin1(f.Caption), f.X, y, f.CaptionWidth);
    Computed(band, f.X + f.CaptionWidth, y, f.Width, f.Text(rows));
  }
}

}  // namespace

void BuildMoveDate(TReport& report, const TVisitInputs& inputs, const TMoveLocations& locations,
                   bool byDestination) {
  TLayoutBuilder b(report);
  TReportPipeline* rows = inputs.Rows;
  StartReport(report, b, inputs, byDestination ? "rptMoveDateDest" : "rptMoveDate", true);
  const double width = b.PrintableWidthMm();
  AddDateGroup(b, rows);

  TBandBuilder booking = Group(b, "BOOKNO", rows).Header(2 * kLineMm + 1.5);
  booking.Rule(0.3, TLineStyle::Solid, 0.5, 0, width);
  double y = 0.8;
  Caption(booking, QStringLiteral("Name:"), 0, y, 10);
  Computed(booking, 10, y, 85, [rows] { return Name(*rows); });
  Caption(booking, QStringLiteral("Booking No:"), 97, y, 19);
  Value(booking, "BOOKNO", rows, 116, y, 28);
  Caption(booking, QStringLiteral("MNI No:"), 146, y, 13);
  Value(booking, "ECSOID", rows, 159, y, width - 159);
  y += kLineMm;
  Caption(booking, QStringLiteral("Cell No:"), 0, y, 13);
  Computed(booking, 13, y, 45, [rows] {
    return MovesTexts::MoveCell(rows->GetFieldAsString(QStringLiteral("CELLNO")));
  });
  Computed(booking, 60, y, width - 60, [rows, &locations] {
    return locations.value(rows->GetFieldAsString(QStringLiteral("BOOKNO")));
  });

  TBandBuilder detail = b.Detail(4 * kLineMm + 2);
  detail.Rule(0.3, TLineStyle::Dotted, 0.5, 10, width - 10);
  const auto na = [](const char* field) {
    return [field](TReportPipeline* r) { return FieldOr(r, field, "N/A"); };
  };
  const auto plain = [](const char* field) {
    return [field](TReportPipeline* r) { return Plain(r, field); };
  };
  y = 1;
  if (!byDestination) {
    AddFields(detail, rows,
              {{"Move Number:", 10, 21, 30, plain("MOVENO")},
               {"Time:", 62, 9, 22, Time},
               {"Destination:", 94, 19, 45, Destination},
               {"Vehicle Used:", 158, 21, width - 179, na("VEHICLE")}},
              y);
    AddFields(detail, rows,
              {{"Court:", 10, 11, 60, Court},
               {"Judge:", 82, 11, 40, na("JUDGE")},
               {"City:", 134, 9, 25, na("CITY")},
               {"State:", 170, 10, width - 180, na("STATE")}},
              y + kLineMm);
  } else {
    AddFields(detail, rows,
              {{"Move No:", 10, 15, 30, plain("MOVENO")},
               {"Time:", 57, 9, 20, Time},
               {"Vehicle Used:", 88, 21, 38, na("VEHICLE")},
               {"Judge:", 148, 11, width - 159, na("JUDGE")}},
              y);
    AddFields(detail, rows,
              {{"Court:", 10, 11, 60, Court},
               {"City:", 88, 9, 40, na("CITY")},
               {"State:", 148, 10, width - 158, na("STATE")}},
              y + kLineMm);
  }
  y += 2 * kLineMm;
  const auto box = [&](const char* field, const char* caption, double x, double w) {
    detail.CheckBox(QString::fromLatin1(field), rows).At(x, y + 0.3, 3.2, 3.2);
    Caption(detail, QString::fromLatin1(caption), x + 4, y, w);
  };
  box("FIRSTAPPEAR", "First Appearance", 10, 30);
  box("TRANSREQ", "Transportation Required", 50, 40);
  box("COMPLETE", "Completed", 100, 22);
  box("CANCELED", "Canceled", 130, 22);
  y += kLineMm;
  Caption(detail, QStringLiteral("Comments:"), 10, y, 17);
  detail.RichText(QStringLiteral("COMMENTS"), rows)
      .Font(ValueFont())
      .At(27, y, width - 27, kLineMm)
      .OnGetText([rows](QString& text) {
        text = VisitorListsTexts::CommentText(rows->IsFieldNull(QStringLiteral("COMMENTS")), text);
      });
  AddPageFooter(b, inputs);
}

void BuildUnschMove(TReport& report, const TVisitInputs& inputs) {
  TLayoutBuilder b(report);
  TReportPipeline* rows = inputs.Rows;
  StartReport(report, b, inputs, "rptUnschMove", false);
  const double width = b.PrintableWidthMm();
  TBandBuilder heads = b.ColumnHeader(2 * 3.2 + 1.5);
  AddColumnCaptions(heads, 0.5,
                    {{QStringLiteral("Move No"), 0, 20},
                     {QStringLiteral("Inmate's Name"), 22, 55},
                     {QStringLiteral("Booking No"), 79, 26},
                     {QStringLiteral("Date/Time of\nRequest"), 106, 30},
                     {QStringLiteral("Destination"), 138, 44},
                     {QStringLiteral("Transportation\nRequired"), 182, width - 182}},
                    CaptionFont());
  heads.Rule(2 * 3.2 + 1, TLineStyle::Solid, 0.75, 0, width);

  TBandBuilder detail = b.Detail(2 * kLineMm + 1);
  Value(detail, "MOVENO", rows, 0, 0.5, 20);
  Computed(detail, 22, 0.5, 55, [rows] { return Name(*rows); });
  Value(detail, "BOOKNO", rows, 79, 0.5, 26);
  Computed(detail, 106, 0.5, 30, [rows] {
    const QString day =
        rows->IsFieldNull(QStringLiteral("DATE"))
            ? QString()
            : FormatDateTime(QString::fromLatin1(kDateFormat),
                             rows->GetFieldValue(QStringLiteral("DATE")).toDateTime());
    const QString time =
        rows->IsFieldNull(QStringLiteral("TIME"))
            ? QString()
            : FormatDateTime(QString::fromLatin1(kTimeFormat),
                             rows->GetFieldValue(QStringLiteral("TIME")).toDateTime().time());
    return (day + QLatin1Char(' ') + time).trimmed();
  });
  Computed(detail, 138, 0.5, 44, Destination(rows));
  detail.CheckBox(QStringLiteral("TRANSREQ"), rows).At(190, 0.8, 3.2, 3.2);
  Caption(detail, QStringLiteral("Comments:"), 22, 0.5 + kLineMm, 17);
  detail.RichText(QStringLiteral("COMMENTS"), rows)
      .Font(ValueFont())
      .At(39, 0.5 + kLineMm, width - 39, kLineMm)
      .OnGetText([rows](QString& text) {
        text = VisitorListsTexts::CommentText(rows->IsFieldNull(QStringLiteral("COMMENTS")), text);
      });
  detail.Rule(2 * kLineMm + 0.7, TLineStyle::Dotted, 0.5, 0, width);
  AddPageFooter(b, inputs);
}

void BuildFirstAppear(TReport& report, const TVisitInputs& inputs, bool byCourt, bool window) {
  TLayoutBuilder b(report);
  TReportPipeline* rows = inputs.Rows;
  StartReport(report, b, inputs, byCourt ? "rptAllFirstAppearCourt" : "rptAllFirstAppearDest",
              window);
  const double width = b.PrintableWidthMm();
  AddDateGroup(b, rows);

  TBandBuilder place = Group(b, byCourt ? "COURT" : "DEST", rows).Header(kLineMm + 3.2 + 2.5);
  Caption(place, byCourt ? QStringLiteral("Court:") : QStringLiteral("Destination:"), 4, 0.8, 19);
  Computed(place, 23, 0.8, width - 23, byCourt ? Court(rows) : Destination(rows))
      .Font(CaptionFont());
  const QString last = byCourt ? QStringLiteral("Destination") : QStringLiteral("Court");
  AddColumnCaptions(place, 0.8 + kLineMm,
                    {{QStringLiteral("Booking No"), 8, 25},
                     {QStringLiteral("Inmate's Name"), 35, 65},
                     {QStringLiteral("Date"), 102, 22},
                     {QStringLiteral("Time"), 126, 20},
                     {last, 148, width - 148}},
                    CaptionFont());
  place.Rule(kLineMm + 3.2 + 1.8, TLineStyle::Solid, 0.5, 8, width - 8);

  TBandBuilder detail = b.Detail(kLineMm + 0.5);
  Value(detail, "BOOKNO", rows, 8, 0.3, 25);
  Computed(detail, 35, 0.3, 65, [rows] { return Name(*rows); });
  Value(detail, "SCHMOVDATE", rows, 102, 0.3, 22, kDateFormat);
  Computed(detail, 126, 0.3, 20, Time(rows));
  if (byCourt)
    detail.Memo()
        .Font(ValueFont())
        .At(148, 0.3, width - 148, kLineMm)
        .OnGetText([text = Destination(rows)](QString& out) { out = text(); });
  else
    Computed(detail, 148, 0.3, width - 148, Court(rows));
  AddPageFooter(b, inputs);
}
