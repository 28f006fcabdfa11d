#pragma once

#include "reports/framework/run/ReportEntry.h"
#include "reports/operations/VisitorListsLayoutParts.h"

class TReport;

// The layouts of the sentence, release, media, adjustment and
// reclassification lists. Each prints inputs.Pipeline's rows under the
// row's title; the name is the inmate's full name with the title.

// What every layout of these lists starts from: the heading and footer
// inputs of the run.
TVisitInputs ListInputs(const TEntryInputs& inputs);
// The part every layout of these lists shares: Letter portrait, the title
// band (with the window's bounds when `window`), the title again from the
// second page, the standard footer.
void StartList(TLayoutBuilder& b, const TVisitInputs& inputs, const char* name, bool window);

// "Charge Code", "Charge Description" and the bond caption from y.
void ChargeCaptions(TBandBuilder& band, double y, const char* bond);
// A charge row: FCICCODEV, FSDESC ("No Description Available" when NULL,
// wrapped when `memos`), the charge bond ("$0.00" when NULL); nothing for a
// booking without cases.
void ChargeDetail(TLayoutBuilder& b, TReportPipeline* rows, bool memos);
// The case footer: the sum of the case's charge bonds as currency.
void CaseTotal(TGroupBuilder& group, TReportPipeline* rows, double width);

// rptSentenced: booking, case, sentence arithmetic and charges.
void BuildSentenced(TReport& report, const TEntryInputs& inputs);
// rptSentDOC1: DOC bookings with their cases, bonds and charges.
void BuildSentDoc(TReport& report, const TEntryInputs& inputs);
// rptRelInmatesShort / rptRelInmatesLong: released inmates by release day.
void BuildRelInmatesShort(TReport& report, const TEntryInputs& inputs);
void BuildRelInmatesLong(TReport& report, const TEntryInputs& inputs);
// rptMedia: public-record bookings, address blank for an officer.
void BuildMedia(TReport& report, const TEntryInputs& inputs);
// rptInmCaseAdj: sentence adjustments by booking and case.
void BuildInmCaseAdj(TReport& report, const TEntryInputs& inputs);
// rptXDaysReclass: inmates due for reclassification by last review day.
void BuildXDaysReclass(TReport& report, const TEntryInputs& inputs);
