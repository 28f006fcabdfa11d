#include "reports/operations/JuvenileLayouts.h"

#include "core/RegionalFormats.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportText.h"
#include "reports/engine/ReportTextFileDevice.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/ReportRowTexts.h"
#include "reports/inmates/BookingCounter.h"
#include "reports/inmates/InmateCaseBands.h"
#include "reports/inmates/RostersByNameTexts.h"
#include "reports/operations/JailLogStatements.h"
#include "reports/operations/JuvenileTexts.h"
#include "reports/operations/SentenceReleaseLayouts.h"

using namespace VisitorLayoutParts;

namespace {

using InmateCaseBands::TCaseRow;

QString Name(const TReportPipeline& rows) {
  return ReportRowTexts::InmateName(rows);
}

QString Field(TReportPipeline* rows, const char* field) {
  return rows->GetFieldAsString(QString::fromLatin1(field));
}

TTextOf FieldOr(TReportPipeline* rows, const char* field, const char* none) {
  return [rows, field, none] {
    const QString text = Field(rows, field);
    return text.trimmed().isEmpty() ? QString::fromLatin1(none) : text;
  };
}

TTextOf Plain(TReportPipeline* rows, const char* field) {
  return [rows, field] { return Field(rows, field); };
}

TTextOf Stamp(TReportPipeline* rows, const char* field, const char* format) {
  return [rows, field, format] {
    const QVariant v = rows->GetFieldValue(QString::fromLatin1(field));
    return v.isNull() ? QString() : FormatDateTime(QString::fromLatin1(format), v.toDateTime());
  };
}

bool HasCase(TReportPipeline* rows) {
  return !Field(rows, "CASENO").isEmpty();
}

void Pair(TBandBuilder& band, const char* caption, double x, double y, double captionW, double w,
          TTextOf text) {
  Caption(band, QString::fromLatin1(caption), x, y, captionW);
  Computed(band, x + captionW, y, w, std::move(text));
}

// ---- The previewed lists ----

// The booking heading of the department's lists.
void DepartmentBooking(TLayoutBuilder& b, TReportPipeline* rows, bool released) {
  const double width = b.PrintableWidthMm();
  TGroupBuilder booking = Group(b, "BOOKNO", rows);
  const double lines = released ? 5 : 4;
  TBandBuilder h = booking.Header(lines * kLineMm + 2).Stretch();
  h.Rule(0.3, TLineStyle::Solid, 1, 0, width);
  double y = 0.8;
  Pair(h, "Name:", 0, y, 11, 60, [rows] { return Name(*rows); });
  Pair(h, "Booking No:", 72, y, 19, 24, Plain(rows, "BOOKNO"));
  Pair(h, "MNI No:", 116, y, 13, 22, Plain(rows, "ECSOID"));
  Pair(h, "SID:", 152, y, 8, width - 160, Plain(rows, "SID"));
  y += kLineMm;
  Pair(h, "Booking Date/Time:", 0, y, 31, 40, [rows] {
    return Stamp(rows, "BOOKDATE", "ddddd")() + QLatin1Char(' ') + Stamp(rows, "BOOKTIME", "t")();
  });
  if (released)
    Pair(h, "Released Date/Time:", 80, y, 33, 40, [rows] {
      return Stamp(rows, "RELDATE", "ddddd")() + QLatin1Char(' ') + Stamp(rows, "RELTIME", "t")();
    });
  y += kLineMm;
  Pair(h, "Gender:", 0, y, 13, 8, Plain(rows, "SEX"));
  Pair(h, "Race:", 22, y, 10, 8, Plain(rows, "RACE"));
  Pair(h, "Age:", 41, y, 8, 8, Plain(rows, "AGE"));
  Pair(h, "DOB:", 58, y, 9, 20, Stamp(rows, "DOB", "ddddd"));
  Pair(h, "Classification Code/Description:", 88, y, 52, 30,
       FieldOr(rows, "CLASSCODE", "Classification not assigned."));
  Value(h, "CLASSCODEDESC", rows, 170, y, width - 170);
  if (!released) {
    Box(h, "DV", rows, QStringLiteral("Domestic Violence"), 0, y + kLineMm);
  } else {
    y += kLineMm;
    Caption(h, QStringLiteral("Comments:"), 0, y, 18);
    Computed(h, 18, y, width - 18, FieldOr(rows, "RELCOMMENT", "No comments available.")).Wrap();
  }
  booking.Footer(1).Rule(0.3, TLineStyle::Solid, 0.5, 0, width);
}

// The case heading: bonds and the charge captions.
void DepartmentCase(TLayoutBuilder& b, TReportPipeline* rows) {
  const double width = b.PrintableWidthMm();
  TGroupBuilder caseGroup = Group(b, "CASENO", rows);
  TBandBuilder c = caseGroup.Header(3 * kLineMm + 1);
  const TCaseRow row{rows, true};
  Pair(c, "Case No: ", 5, 0.5, 16, 30, Plain(rows, "CASENO"));
  double x = 55;
  for (const auto& [field, caption] :
       {std::pair{"BONDLEO", "Bond By Leo"}, std::pair{"BONDJUD", "Bond By Judge"},
        std::pair{"BONDNONE", "Bond None"}}) {
    Box(c, field, rows, QString::fromLatin1(caption), x, 0.5);
    x += 28;
  }
  Pair(c, "Bond Given By", 5, 0.5 + kLineMm, 24, 50,
       [row] { return RostersByNameTexts::BondBy(row.Bond()); });
  Pair(c, "Bond Amount", 100, 0.5 + kLineMm, 22, width - 122,
       [row] { return RostersByNameTexts::BondAmount(row.Bond()); });
  ChargeCaptions(c, 0.5 + 2 * kLineMm, "Charge Bond  Amount");
  c.PrintWhen([rows] { return HasCase(rows); });
  CaseTotal(caseGroup, rows, width);
}

void DepartmentReport(TReport& report, const TEntryInputs& in, bool released) {
  TLayoutBuilder b(report);
  TVisitInputs inputs = ListInputs(in);
  inputs.Title = QStringLiteral("Department of Juvenile Justice ");
  inputs.SubTitle = in.Title;
  TReportPipeline* rows = inputs.Rows;
  StartList(b, inputs, released ? "rptJuvReleaseRpt" : "rptJuvJusRpt", true);
  DepartmentBooking(b, rows, released);
  DepartmentCase(b, rows);
  ChargeDetail(b, rows, true);
  if (released) {
    // The released list shows the DV flag per charge.
    TReportBand* detail = report.Band(TBandType::Detail);
    TBandBuilder d(detail, rows);
    Box(d, "DV", rows, QString(), 2, 0);
  }
  TBandBuilder summary = b.Summary(kLineMm + 2);
  Caption(summary,
          released ? QStringLiteral("Total Juveniles Released:")
                   : QStringLiteral("Total Juveniles In Jail:"),
          0, 1, 45);
  BookingCount(summary, QStringLiteral("varJuvenileTotal"), rows)
      .Font(CaptionFont())
      .AutoSize(false)
      .At(45, 1, 30, kLineMm);
}

// ---- The files ----

// One grid row; every band of the files is a whole number of rows.
constexpr double kRow = ReportTextGrid::kRowMm;

QFont FileFont() {
  // 12 points of Courier are one grid column wide: texts wrap on the page
  // where they wrap in the file.
  return MakeFont(QStringLiteral("Courier New"), 12);
}

// The printable width right of x: a text is never cut where the grid puts
// it, the device moves a later text on its row along instead.
double ToEdge(TBandBuilder& band, double x) {
  return band.Band()->Report()->PrintableWidthUm() / 1000.0 - x;
}

// A text of the file: `w` only for wrapped and centred texts.
TItem<TReportLabel> FileText(TBandBuilder& band, double x, double row, double w, TTextOf text,
                             bool wrap = false) {
  TItem<TReportLabel> label =
      band.Label(QString())
          .Font(FileFont())
          .AutoSize(false)
          .At(x, row * kRow, wrap ? w : ToEdge(band, x), kRow)
          .OnGetText([text = std::move(text)](QString& out) { out = text(); });
  if (wrap) label.Wrap();
  return label;
}

TItem<TReportLabel> FileLabel(TBandBuilder& band, const char* caption, double x, double row,
                              double) {
  return band.Label(QString::fromLatin1(caption))
      .Font(FileFont())
      .AutoSize(false)
      .At(x, row * kRow, ToEdge(band, x), kRow);
}

TTextOf Fixed(const QString& text) {
  return [text] { return text; };
}

void FileHeading(TLayoutBuilder& b, const TEntryInputs& in, bool active) {
  b.Letter().Portrait().Margins(6.35, 6.35, 6.35, 6.35).Pipeline(in.Pipeline).Title(in.Title);
  const double width = b.PrintableWidthMm();
  TBandBuilder title = b.TitleBand(2 * kRow);
  FileText(title, 0, 0, active ? 79 : width, Fixed(in.Agency.AgencyName()));
  if (active) FileLabel(title, "Department of Juvenile Justice", 79.6, 0, width - 79.6);
  FileLabel(title, active ? "Active Juvenile Report" : "Inactive Juvenile Report",
            active ? 1.1 : 1.7, 1, 100);
  // The range heads every page, on the first under the title.
  const auto range = [&](TBandBuilder& band, double row) {
    FileLabel(band, "From:", 0, row, 10);
    FileText(band, 10.3, row, 38, Fixed(JailLogStatements::DayText(in.Selection.DateFrom)));
    FileLabel(band, "To:", 48.7, row, 4.5);
    FileText(band, 53.4, row, 40, Fixed(JailLogStatements::DayText(in.Selection.DateTo)));
  };
  title.Height(3 * kRow);
  range(title, 2);
  TBandBuilder page = b.PageHeader(kRow).PrintOnFirstPage(false);
  range(page, 0);
}

}  // namespace

void BuildJuvenile(TReport& report, const TEntryInputs& in) {
  TLayoutBuilder b(report);
  const TVisitInputs inputs = ListInputs(in);
  TReportPipeline* rows = inputs.Rows;
  StartList(b, inputs, "rptJuvenile", false);
  const double width = b.PrintableWidthMm();
  TGroupBuilder booking = Group(b, "BOOKNO", rows);
  TBandBuilder h = booking.Header(2 * kLineMm + 2);
  h.Rule(0.3, TLineStyle::Solid, 1, 0, width);
  double y = 0.8;
  Pair(h, "Name:", 0, y, 11, 60, [rows] { return Name(*rows); });
  Pair(h, "Booking No:", 72, y, 19, 24, Plain(rows, "BOOKNO"));
  Pair(h, "MNI No:", 116, y, 13, 22, Plain(rows, "ECSOID"));
  Pair(h, "Booking Date:", 152, y, 23, width - 175, Stamp(rows, "BOOKDATE", "ddddd"));
  y += kLineMm;
  Pair(h, "DOB:", 0, y, 9, 18, Stamp(rows, "DOB", "ddddd"));
  Pair(h, "Gender:", 28, y, 13, 6, Plain(rows, "SEX"));
  Pair(h, "Race:", 48, y, 10, 6, Plain(rows, "RACE"));
  Pair(h, "Age:", 65, y, 8, 7, Plain(rows, "AGE"));
  Pair(h, "Cell Assigned:", 81, y, 23, 22, FieldOr(rows, "CELLNO", "Cell not assigned."));
  Pair(h, "Classification Code/Description:", 127, y, 52, 14,
       FieldOr(rows, "CLASSCODE", "Not assigned."));
  h.Height(3 * kLineMm + 2);
  Value(h, "CLASSCODEDESC", rows, 127, y + kLineMm, width - 127);
  booking.Footer(1).Rule(0.3, TLineStyle::Solid, 0.5, 0, width);

  TBandBuilder detail = b.Detail(kLineMm).Stretch();
  Box(detail, "DV", rows, QStringLiteral("Domestic Violence"), 5, 0);
  Caption(detail, QStringLiteral("Charge(s) Description"), 40, 0, 36);
  Computed(detail, 76, 0, width - 76, [rows] {
    return JuvenileTexts::Description(Field(rows, "FSDESC"));
  }).Wrap();
  detail.PrintWhen([rows] { return HasCase(rows); });

  TBandBuilder summary = b.Summary(kLineMm + 2);
  Caption(summary, QStringLiteral("Total Juveniles In Jail:"), 0, 1, 40);
  Value(summary, "InmateCount", rows, 40, 1, 30).Font(CaptionFont());
}

void BuildJuvJusRpt(TReport& report, const TEntryInputs& inputs) {
  DepartmentReport(report, inputs, false);
}

void BuildJuvReleaseRpt(TReport& report, const TEntryInputs& inputs) {
  DepartmentReport(report, inputs, true);
}

void BuildJuvJustice(TReport& report, const TEntryInputs& in) {
  report.Name = QStringLiteral("rptJuvJustice");
  TLayoutBuilder b(report);
  TReportPipeline* rows = in.Pipeline;
  FileHeading(b, in, true);
  const double width = b.PrintableWidthMm();
  TBandBuilder h = b.Group(QStringLiteral("BOOKNO"), rows).Header(3 * kRow);
  const struct {
    const char* Caption;
    double X;
  } captions[] = {{"Name", 0.3},  {"Sex", 81.2},         {"Race", 87.6},   {"DOB", 94.7},
                  {"Age", 115.9}, {"Booking No", 122.5}, {"ECSOID", 153.2}};
  for (std::size_t i = 0; i < std::size(captions); ++i) {
    const double next = i + 1 < std::size(captions) ? captions[i + 1].X : width;
    FileLabel(h, captions[i].Caption, captions[i].X, 1, next - captions[i].X);
  }
  FileText(h, 0.3, 2, 80, [rows] { return Name(*rows); });
  FileText(h, 81.2, 2, 6, Plain(rows, "SEX"));
  FileText(h, 87.6, 2, 7, Plain(rows, "RACE"));
  FileText(h, 94.7, 2, 21, Stamp(rows, "DOB", "ddddd"));
  FileText(h, 115.9, 2, 6.5, Plain(rows, "AGE"));
  FileText(h, 122.5, 2, 30.5, Plain(rows, "BOOKNO"));
  FileText(h, 153.2, 2, width - 153.2, Plain(rows, "ECSOID"));

  TBandBuilder d = b.Detail(3 * kRow);
  FileLabel(d, "Facility Code", 1.9, 1, 56);
  FileLabel(d, "Facility Description", 57.9, 1, width - 57.9);
  FileText(d, 1.9, 2, 55, Plain(rows, "FCICCODEV")).Center().At(1.9, 2 * kRow, 55, kRow);
  FileText(d, 57.9, 2, width - 57.9, [rows] {
    return HasCase(rows) ? JuvenileTexts::Description(Field(rows, "FSDESC")) : QString();
  });
}

void BuildJuvRelease(TReport& report, const TEntryInputs& in) {
  report.Name = QStringLiteral("rptJuvRelease");
  TLayoutBuilder b(report);
  TReportPipeline* rows = in.Pipeline;
  FileHeading(b, in, false);
  const double width = b.PrintableWidthMm();
  TBandBuilder h = b.Group(QStringLiteral("BOOKNO"), rows).Header(3 * kRow);
  FileText(h, 0, 1, 92, [rows] { return Name(*rows); });
  FileText(h, 92.9, 1, 20, Stamp(rows, "BOOKDATE", "ddddd"));
  FileText(h, 113.2, 1, 31, Stamp(rows, "BOOKTIME", "t"));
  FileText(h, 144.7, 1, 20, Stamp(rows, "RELDATE", "ddddd"));
  FileText(h, 165.1, 1, width - 165.1, Stamp(rows, "RELTIME", "t"));
  FileText(h, 0, 2, 4, Plain(rows, "SEX"));
  FileText(h, 4.2, 2, 5, Plain(rows, "RACE"));
  FileText(h, 9.3, 2, 21, Stamp(rows, "DOB", "ddddd"));
  FileText(h, 30.4, 2, 6.5, Plain(rows, "AGE"));
  FileText(h, 37.0, 2, 30.5, Plain(rows, "BOOKNO"));
  FileText(h, 67.7, 2, 50, Plain(rows, "ECSOID"));
  FileText(h, 117.7, 2, 16, Plain(rows, "CLASSCODE"));
  FileText(h, 134.1, 2, width - 134.1, Plain(rows, "CLASSCODEDESC"));

  TBandBuilder d = b.Detail(kRow).Stretch();
  FileText(d, 3.2, 0, 56, Plain(rows, "FCICCODEV"), true);
  FileText(d, 59.8, 0, width - 59.8, Plain(rows, "FSDESC"), true);
  d.PrintWhen([rows] { return HasCase(rows); });
}

void BuildJJDForm(TReport& report, const TEntryInputs& in) {
  report.Name = QStringLiteral("rptJJDFORM");
  TLayoutBuilder b(report);
  b.Legal().Landscape().Margins(6.35).Title(in.Title);
  const double width = b.PrintableWidthMm();
  TBandBuilder t = b.TitleBand(190);
  const auto text = [&](const char* caption, double x, double y, double w, double points = 8,
                        bool bold = false) {
    t.Label(QString::fromLatin1(caption))
        .Font(Arial(points, bold ? fsBold : fsNone))
        .AutoSize(false)
        .Wrap()
        .At(x, y, w, 12);
  };
  text("FLORIDA JJDPA COMPLIANCE MONITORING REPORTING FORM", 0, 2, width, 14, true);
  text("Reporting Facility", 0, 14, 40, 10, true);
  t.Rule(19, TLineStyle::Solid, 0.75, 40, 120);
  text("Month/Year", 170, 14, 25, 10, true);
  t.Rule(19, TLineStyle::Solid, 0.75, 195, 60);
  text("If no Juveniles held for the month, place X here", 260, 14, 70, 8, true);
  t.Shape().At(width - 8, 13, 6, 6);
  const struct {
    const char* Caption;
    double Width;
  } columns[] = {
      {"Last Name, First or Case Number", 48},
      {"DOB", 18},
      {"R A C E", 10},
      {"S E X ", 10},
      {"DATE ADMITTED", 20},
      {"TIME ADMITTED (Military)", 20},
      {"DATE RELEASED", 20},
      {"TIME RELEASED (Military)", 20},
      {"ILLEGAL ALIEN (Y/N)", 18},
      {"GUN CHARGE (Y/N)", 18},
      {"OUT-OF- STATE RUNAWAY (Y/N)", 20},
      {"HELD SECURE (Y/N)", 18},
      {"IF SECURE = (Y), was sight/sound separation from adult offenders maintained (Y/N)", 38},
      {"WAS JUVENILE", 22},
      {"OFFENDER TYPE", width - 320}};
  double x = 0;
  const double top = 24, rowsTop = 40, rowH = 8;
  for (const auto& column : columns) {
    text(column.Caption, x + 0.5, top + 0.5, column.Width - 1, 7, true);
    t.Shape().At(x, top, column.Width, rowsTop - top);
    for (int r = 0; r < 15; ++r) t.Shape().At(x, rowsTop + r * rowH, column.Width, rowH);
    x += column.Width;
  }
  text("to the Adult System?", 288.5, top + 4, 21, 7, true);
  const double keys = rowsTop + 15 * rowH + 3;
  const char* const offenders[][2] = {{"F", "= Felony"},       {"M", "= Misdemeanor"},
                                      {"N", "= Non-Offender"}, {"S", "= Status Offender"},
                                      {"D", "= Direct Filed"}, {"I", "= Indicted"},
                                      {"W", "= Waived"}};
  x = 0;
  for (const auto& key : offenders) {
    text(key[0], x, keys, 4, 8, true);
    text(key[1], x + 4, keys, 32, 8);
    x += 38;
  }
  text("Race:", 0, keys + 6, 12, 8, true);
  const char* const races[][2] = {{"A", "- Asian"},    {"B", "- Black"},
                                  {"H", "- Hispanic"}, {"I", "- Native American Indian"},
                                  {"O", "- Other"},    {"W", "- White"}};
  x = 12;
  for (const auto& race : races) {
    text(race[0], x, keys + 6, 4, 8, true);
    text(race[1], x + 4, keys + 6, 40, 8);
    x += 45;
  }
  text("Name/Title/Date ", 0, keys + 14, 30, 9, true);
  t.Rule(keys + 19, TLineStyle::Solid, 0.75, 30, 150);
}
