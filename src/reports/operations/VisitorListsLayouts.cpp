#include "reports/operations/VisitorListsLayouts.h"

#include "core/RegionalFormats.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportSubReport.h"
#include "reports/engine/ReportText.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/operations/VisitorListsTexts.h"

using namespace VisitorLayoutParts;
namespace Texts = VisitorListsTexts;

namespace {

enum class TCellShown { csTrimmed, csStored };

// The booking's heading: name and, in the module lists, "Allowed Visits";
// numbers and cell.
void AddInmateGroup(TLayoutBuilder& b, TReportPipeline* rows, const QString& namePrefix,
                    TCellShown cell, bool allowedVisits = true) {
  const double width = b.PrintableWidthMm();
  TBandBuilder header = Group(b, "BOOKNO", rows).Header(2 * kLineMm + 2);
  header.Rule(0.3, TLineStyle::Solid, 0.5, 0, width);
  Caption(header, QStringLiteral("Name:"), 0, 0.8, 10);
  Computed(header, 10, 0.8, 130,
           [rows, namePrefix] { return Texts::RowName(*rows, namePrefix, true); });
  if (allowedVisits) Box(header, "ALLOWVISIT", rows, QStringLiteral("Allowed Visits"), 150, 0.8);
  const double y = 0.8 + kLineMm;
  Caption(header, QStringLiteral("Booking No:"), 0, y, 19);
  Value(header, "BOOKNO", rows, 19, y, 28);
  Caption(header, QStringLiteral("MNI No:"), 50, y, 13);
  Value(header, "ECSOID", rows, 63, y, 28);
  Caption(header, QStringLiteral("Cell Assigned:"), 95, y, 22);
  if (cell == TCellShown::csTrimmed)
    Computed(header, 117, y, width - 117,
             [rows] { return Texts::CellText(rows->GetFieldAsString(QStringLiteral("CELLNO"))); });
  else
    Value(header, "CELLNO", rows, 117, y, width - 117);
}

// One visitor per detail row, under a dotted rule.
void AddVisitorDetail(TLayoutBuilder& b, TReportPipeline* rows) {
  TBandBuilder detail = b.Detail(1);
  detail.Rule(0.3, TLineStyle::Dotted, 0.5, 0, b.PrintableWidthMm());
  const double y = 1;
  const double used = AddVisitorHeading(detail, rows, y);
  detail.Height(y + used + AddVisitorParticulars(detail, rows, y + used) + 0.5);
}

void StartList(TReport& report, TLayoutBuilder& b, const TVisitInputs& inputs, const char* name) {
  report.Name = QString::fromLatin1(name);
  SetUpPage(b, inputs.Rows, inputs.Title);
  AddTitleBand(b, inputs, inputs.Rows, false);
  AddPageHeader(b, inputs);
}

}  // namespace

void BuildAllInmVisitors(TReport& report, const TVisitInputs& inputs) {
  TLayoutBuilder b(report);
  StartList(report, b, inputs, "rptAllInmVisitors");
  AddInmateGroup(b, inputs.Rows, QStringLiteral("IM_"), TCellShown::csTrimmed);
  AddVisitorDetail(b, inputs.Rows);
  AddPageFooter(b, inputs);
}

void BuildModuleVisByDorm(TReport& report, const TVisitInputs& inputs) {
  TLayoutBuilder b(report);
  StartList(report, b, inputs, "rptAllInmVisByDorm");
  TReportPipeline* rows = inputs.Rows;
  AddDormHeader(b, rows, [rows] { return rows->GetFieldAsString(QStringLiteral("POD")); });
  AddInmateGroup(b, rows, QStringLiteral("IM_"), TCellShown::csStored);
  AddVisitorDetail(b, rows);
  AddPageFooter(b, inputs);
}

void BuildFormVisByDorm(TReport& report, const TVisitInputs& inputs) {
  TLayoutBuilder b(report);
  StartList(report, b, inputs, "rptAllInmVisByDorm");
  TReportPipeline* rows = inputs.Rows;
  AddDormHeader(b, rows, [rows] {
    return Texts::DormHeading(rows->IsFieldNull(QStringLiteral("POD")),
                              rows->GetFieldAsString(QStringLiteral("POD")));
  });
  AddInmateGroup(b, rows, QString(), TCellShown::csStored, false);

  // The booking's visitors, one group each.
  TBandBuilder detail = b.Detail(0.5);
  TReportPipeline* visitors = inputs.Visitors;
  TItem<TReportSubReport> sub = detail.SubReport(visitors)
                                    .Name(QStringLiteral("srVisitors"))
                                    .At(0, 0, b.PrintableWidthMm(), 0.5);
  TLayoutBuilder list(sub->Child());
  TBandBuilder heading = Group(list, "VECSOID", visitors).Header(kLineMm + 1.5);
  heading.Rule(0.3, TLineStyle::Dotted, 0.5, 0, b.PrintableWidthMm());
  AddVisitorHeading(heading, visitors, 1);
  TBandBuilder particulars = list.Detail(4 * kLineMm + 0.5);
  AddVisitorParticulars(particulars, visitors, 0);
  AddPageFooter(b, inputs);
}

void BuildBannedVisitors(TReport& report, const TVisitInputs& inputs, TBannedLayout kind) {
  report.Name = kind == TBannedLayout::blByEntry ? QStringLiteral("rptBannedVisitorsByEntry")
                                                 : QStringLiteral("rptBannedVisitors");
  TReportPipeline* rows = inputs.Rows;
  TLayoutBuilder b(report);
  SetUpPage(b, rows, inputs.Title);
  const double width = b.PrintableWidthMm();

  TBandBuilder page = b.PageHeader(10);
  TAgencyHeaderSettings settings = inputs.Agency->HeaderSettings(inputs.Title, rows);
  TAgencyHeader header = AddAgencyHeader(page, settings);
  const QRect under = header.Facility->Box.translated(0, header.Facility->Box.height());
  page.Label(inputs.SubTitle).Font(Arial(10, fsBold)).AutoSize(false).Center()->Box = under;
  header.BottomRule->Box.translate(0, under.height());
  page->Height += under.height();

  if (kind == TBannedLayout::blByEntry) {
    TBandBuilder entry = Group(b, "StartDate", rows, false).Header(kLineMm + 2.5);
    entry.Label(QString())
        .Font(Arial(9, fsBold))
        .AutoSize(false)
        .At(0, 1, width, 4.5)
        .OnGetText([rows](QString& text) {
          text = QStringLiteral("Entry Date: ") +
                 FormatDateTime(QStringLiteral("ddddd"),
                                rows->GetFieldValue(QStringLiteral("StartDate")).toDateTime());
        });
  }
  b.Detail(0);

  // One body per visitor, however many inmates the visitor is banned for.
  TBandBuilder body = Group(b, "VECSOID", rows).Footer(4 * kLineMm + 2);
  body.Rule(0.3, TLineStyle::Solid, 0.5, 0, width);
  double y = 1;
  Caption(body, QStringLiteral("Visitor's Name:"), 0, y, 24);
  Computed(body, 24, y, 110, [rows] { return Texts::RowName(*rows, {}, false); });
  Caption(body, QStringLiteral("MNI No:"), 140, y, 13);
  Value(body, "VECSOID", rows, 153, y, width - 153);
  y += kLineMm;
  const bool permanentShown = kind != TBannedLayout::blByExpiration;
  struct TColumn {
    const char* Caption;
    const char* Field;
    double Width;
    const char* Format;
  };
  static const TColumn kColumns[] = {{"Start of Ban", "StartDate", 20, "ddddd"},
                                     {"Ban Expiration", "ExpireDate", 22, "ddddd"},
                                     {"Permanent Ban", nullptr, 22, nullptr},
                                     {"User Name", "USERNAME", 28, nullptr},
                                     {"DOB:", "DOB", 20, "ddddd"},
                                     {"Gender", "SEX", 13, nullptr},
                                     {"Race", "RACE", 11, nullptr},
                                     {"Eyes", "EYES", 11, nullptr},
                                     {"Weight", "WEIGHT", 13, nullptr},
                                     {"Height", "HEIGHT", 13, nullptr},
                                     {"Age", "AGE", 10, nullptr}};
  double x = 0;
  for (const TColumn& column : kColumns) {
    TItem<TReportLabel> caption =
        Caption(body, QString::fromLatin1(column.Caption), x, y, column.Width);
    if (column.Field) {
      Value(body, column.Field, rows, x, y + kLineMm, column.Width, column.Format);
    } else {
      TItem<TReportLabel> value = Computed(body, x, y + kLineMm, column.Width, [rows] {
        return Texts::YesNo(rows->GetFieldValue(QStringLiteral("PERMANENTBAN")).toBool());
      });
      caption->Visible = permanentShown;
      value->Visible = permanentShown;
    }
    x += column.Width + 1.5;
  }
  y += 2 * kLineMm;
  Caption(body, QStringLiteral("Comment:"), 0, y, 15);
  body.RichText(QStringLiteral("BANCOMMENT"), rows)
      .Font(ValueFont())
      .At(15, y, width - 15, kLineMm)
      .OnGetText([rows](QString& text) {
        text = Texts::CommentText(rows->IsFieldNull(QStringLiteral("BANCOMMENT")), text);
      });
  AddPageFooter(b, inputs);
}
