#pragma once

#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "session/RunContext.h"

#include <QString>

#include <functional>

class TAgencyBlock;
struct TEntryRow;
struct TEntrySelection;

// What a run hands a visitor-list, ban or visit-log layout: its pipelines,
// its titles and what the heading and footer print. Layouts print these and
// their pipelines only.
struct TVisitInputs {
  TReportPipeline* Rows = nullptr;      // the rows the report walks
  TReportPipeline* Visitors = nullptr;  // dbpVisit: visitor-list rows of a sub-report
  TReportPipeline* Visits = nullptr;    // dbpVisitLog, when the inmates lead
  QString Title;
  QString SubTitle;        // the line under the title (visit logs)
  QString PageTitle;       // the page header's, from page 2; empty: the title
  QString PageSubTitle;    // the page header's second line
  bool DormRange = false;  // the title shows "From Dorm:" and "To Dorm:"
  QString UserName;
  TRunFacility Facility;
  const TEntrySelection* Selection = nullptr;
  TAgencyBlock* Agency = nullptr;
};

// The inputs of a run's layout: the row's title, the context's user,
// facility and agency, the selection.
TVisitInputs VisitInputs(const TRunContext& context, const TEntryRow& row,
                         const TEntrySelection& selection);

// The parts the visitor and visit layouts are made of.
namespace VisitorLayoutParts {

inline constexpr double kLineMm = 4;
QFont CaptionFont();
QFont ValueFont();

using TTextOf = std::function<QString()>;

// Letter portrait, margins 6.35 mm and 19.05 mm at the bottom, two passes.
void SetUpPage(TLayoutBuilder& b, TReportPipeline* rows, const QString& title);

// A bold caption; a field of `rows`; a computed text.
TItem<TReportLabel> Caption(TBandBuilder& band, const QString& text, double x, double y, double w);
TItem<TReportDBText> Value(TBandBuilder& band, const char* field, TReportPipeline* rows, double x,
                           double y, double w, const char* format = nullptr);
TItem<TReportLabel> Computed(TBandBuilder& band, double x, double y, double w, TTextOf text);
// A check box over a boolean field and its caption after it.
void Box(TBandBuilder& band, const char* field, TReportPipeline* rows, const QString& caption,
         double x, double y);

// The title band: agency, logos, title, the rows' FACILITY, and, when the
// selection has them, the window's bounds ("From:"/"To:") or only the dorm
// range; the sub-title under the title when there is one.
void AddTitleBand(TLayoutBuilder& b, const TVisitInputs& inputs, TReportPipeline* facilityRows,
                  bool window);
// The title (and sub-title) again at the top of every page after the first.
void AddPageHeader(TLayoutBuilder& b, const TVisitInputs& inputs);
void AddPageFooter(TLayoutBuilder& b, const TVisitInputs& inputs);

// Moves every item of the band at or below `fromMm` down by `byMm`, and
// the band's bottom with them: room for a line inserted there.
void ShiftDown(TBandBuilder& band, double fromMm, double byMm);

// A group, printed whole on a page where it fits when `whole` (the outer
// dorm and date groups run on from page to page).
TGroupBuilder Group(TLayoutBuilder& b, const char* field, TReportPipeline* rows, bool whole = true);

// "Dorm:" and the dorm's text, under a rule.
void AddDormHeader(TLayoutBuilder& b, TReportPipeline* rows, TTextOf dorm);

// "Allowed" box, "Visitor's Name:" name, "MNI No:" VECSOID, from y.
double AddVisitorHeading(TBandBuilder& band, TReportPipeline* rows, double y);
// "Warrant" box, SSN, DOB, the identification columns, licence,
// citizenship, address, telephone and the comment, from y; the height used.
double AddVisitorParticulars(TBandBuilder& band, TReportPipeline* rows, double y);

// A visit log's visitor or inmate heading lines, from y.
double AddLoggedVisitor(TBandBuilder& band, TReportPipeline* rows, const QString& caption,
                        TTextOf name, double y);
double AddInmateLines(TBandBuilder& band, TReportPipeline* rows, const QString& caption,
                      TTextOf name, const char* cellField, double y);
// One "Address:" line per visitor-list row of `visitors` (a detail of the
// report's rows), from y.
void AddAddressLines(TBandBuilder& band, TReportPipeline* visitors, double y);
// The address of the row itself: "Address:", address, CITY, STATE, ZIP.
double AddAddressLine(TBandBuilder& band, TReportPipeline* rows, double y);
// A visit: the date (when `dated`), time in and out, completed, the
// schedule, and the comment under `commentCaption`.
void AddVisitLines(TBandBuilder& band, TReportPipeline* rows, bool dated,
                   const QString& commentCaption, bool slashedTimes = false);

}  // namespace VisitorLayoutParts
