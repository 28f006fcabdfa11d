#include "reports/operations/VisitorLogsLayouts.h"

#include "core/RegionalFormats.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportSubReport.h"
#include "reports/engine/ReportText.h"
#include "reports/operations/VisitorListsTexts.h"

using namespace VisitorLayoutParts;
using VisitorLogsStatements::TVisitLogOrder;
namespace Texts = VisitorListsTexts;

namespace {

void Start(TReport& report, TLayoutBuilder& b, const TVisitInputs& inputs, const QString& name) {
  report.Name = name;
  SetUpPage(b, inputs.Rows, inputs.Title);
  AddTitleBand(b, inputs, inputs.Rows, true);
  AddPageHeader(b, inputs);
}

TTextOf NameOf(TReportPipeline* rows, const QString& prefix, bool titled) {
  return [rows, prefix, titled] { return Texts::RowName(*rows, prefix, titled); };
}

// The logged inmate's heading: the name as logged, numbers, the cell then.
void AddLoggedInmateGroup(TLayoutBuilder& b, TReportPipeline* rows, const QString& caption) {
  TBandBuilder header = Group(b, "BOOKNO", rows).Header(2 * kLineMm + 1.5);
  header.Rule(0.3, TLineStyle::Solid, 0.5, 0, b.PrintableWidthMm());
  AddInmateLines(header, rows, caption, NameOf(rows, QStringLiteral("I"), false), "CELLASSIGN",
                 0.8);
}

// The visitor's heading and the address lines of the visitor's list rows.
void AddVisitorGroup(TLayoutBuilder& b, TReportPipeline* rows, TReportPipeline* visitors,
                     const QString& caption, const QString& prefix) {
  TBandBuilder header = Group(b, "VECSOID", rows).Header(kLineMm + 1.5);
  header.Rule(0.3, TLineStyle::Dotted, 0.5, 0, b.PrintableWidthMm());
  AddLoggedVisitor(header, rows, caption, NameOf(rows, prefix, false), 0.8);
  if (visitors) AddAddressLines(header, visitors, 0.8 + kLineMm);
}

void AddDateGroup(TLayoutBuilder& b, TReportPipeline* rows, bool heading) {
  TGroupBuilder group = Group(b, "DATE", rows, !heading);
  if (!heading) return;
  TBandBuilder header = group.Header(kLineMm + 2.5);
  header.Rule(0.3, TLineStyle::Solid, 1, 0, b.PrintableWidthMm());
  header.Label(QStringLiteral("Date:")).Font(Arial(9, fsBold)).AutoSize(false).At(0, 1, 11, 4.5);
  header.DBText(QStringLiteral("DATE"), rows)
      .Font(Arial(9, fsBold))
      .AutoSize(false)
      .Format(QStringLiteral("ddddd"))
      .At(12, 1, 40, 4.5);
}

}  // namespace

void BuildVisitLog(TReport& report, const TVisitInputs& inputs, TVisitLogOrder order,
                   const QString& name) {
  TLayoutBuilder b(report);
  Start(report, b, inputs, name);
  TReportPipeline* rows = inputs.Rows;
  const QString visitor = QStringLiteral("V");
  switch (order) {
    case TVisitLogOrder::voDateTime:
      AddDateGroup(b, rows, true);
      AddLoggedInmateGroup(b, rows, QStringLiteral("Inmate's Name:"));
      AddVisitorGroup(b, rows, inputs.Visitors, QStringLiteral("Visitor's Name:"), visitor);
      break;
    case TVisitLogOrder::voVisitor:
      AddVisitorGroup(b, rows, inputs.Visitors, QStringLiteral("Name:"), visitor);
      AddLoggedInmateGroup(b, rows, QStringLiteral("Inmate's Name:"));
      AddDateGroup(b, rows, false);
      break;
    case TVisitLogOrder::voInmate:
      AddLoggedInmateGroup(b, rows, QStringLiteral("Name:"));
      AddVisitorGroup(b, rows, inputs.Visitors, QStringLiteral("Visitor's Name:"), visitor);
      AddDateGroup(b, rows, false);
      break;
  }
  TBandBuilder detail = b.Detail(2 * kLineMm + 1);
  const bool dated = order != TVisitLogOrder::voDateTime;
  AddVisitLines(detail, rows, dated,
                dated ? QStringLiteral("Comment:") : QStringLiteral("Comments:"));
  AddPageFooter(b, inputs);
}

void BuildVistLogByDormXX(TReport& report, const TVisitInputs& inputs) {
  TLayoutBuilder b(report);
  Start(report, b, inputs, QStringLiteral("rptVistLogByDormXX"));
  TReportPipeline* inmates = inputs.Rows;
  AddDormHeader(b, inmates, [inmates] { return inmates->GetFieldAsString(QStringLiteral("POD")); });
  TBandBuilder header = Group(b, "BOOKNO", inmates).Header(2 * kLineMm + 1.5);
  header.Rule(0.3, TLineStyle::Solid, 0.5, 0, b.PrintableWidthMm());
  AddInmateLines(header, inmates, QStringLiteral("Inmate's Name:"), NameOf(inmates, {}, true),
                 "CELLNO", 0.8);

  // The inmate's visits of the window, by visitor.
  TBandBuilder detail = b.Detail(0.5);
  TReportPipeline* visits = inputs.Visits;
  TItem<TReportSubReport> sub = detail.SubReport(visits)
                                    .Name(QStringLiteral("srVisitLog"))
                                    .At(0, 0, b.PrintableWidthMm(), 0.5);
  TLayoutBuilder log(sub->Child());
  AddVisitorGroup(log, visits, inputs.Visitors, QStringLiteral("Visitor's Name:"),
                  QStringLiteral("V"));
  TBandBuilder visit = log.Detail(2 * kLineMm + 1);
  AddVisitLines(visit, visits, true, QStringLiteral("Comments:"));
  AddPageFooter(b, inputs);
}

void BuildVistLogByDorm(TReport& report, const TVisitInputs& inputs, const QString& visitorPrefix,
                        const QString& name) {
  TLayoutBuilder b(report);
  Start(report, b, inputs, name);
  TReportPipeline* rows = inputs.Rows;
  AddDormHeader(b, rows, [rows] { return rows->GetFieldAsString(QStringLiteral("POD")); });
  TBandBuilder inmate = Group(b, "BOOKNO", rows).Header(2 * kLineMm + 1.5);
  inmate.Rule(0.3, TLineStyle::Solid, 0.5, 0, b.PrintableWidthMm());
  AddInmateLines(inmate, rows, QStringLiteral("Inmate's Name:"), NameOf(rows, {}, true), "CELLNO",
                 0.8);
  TBandBuilder visitor = Group(b, "VECSOID", rows).Header(2 * kLineMm + 1.5);
  visitor.Rule(0.3, TLineStyle::Dotted, 0.5, 0, b.PrintableWidthMm());
  AddLoggedVisitor(visitor, rows, QStringLiteral("Visitor's Name:"),
                   NameOf(rows, visitorPrefix, false), 0.8);
  AddAddressLine(visitor, rows, 0.8 + kLineMm);
  TBandBuilder detail = b.Detail(2 * kLineMm + 1);
  AddVisitLines(detail, rows, true, QStringLiteral("Comments:"), true);
  AddPageFooter(b, inputs);
}
