#pragma once

#include "stats/DocTotalsTable.h"

#include <QDate>
#include <QString>
#include <QStringList>

class TReport;
class TReportPipeline;
class TAgencyBlock;

// What the inspection population layouts print besides the table.
struct TDocTotalsInputs {
  QString Title;  // "DOC Report As of Now" or "DOC Report"
  QString UserName;
  QString FacilityDescription;  // as of now only
  QDate From, To;               // the date range only
  QStringList Races;
  TAgencyBlock* Agency = nullptr;
};

// The table's lines as a dataset: fields Heading, Status, Total, F, M, U
// and R0... per race, all as the texts printed.
QStringList DocTableFields(int races);
std::vector<QVariantList> DocTableValues(const std::vector<TDocTableRow>& rows);

// rptDOC / rptDOCSvc: the fixed captions and a line per table row at the
// table's inch positions; a long table continues on further pages.
void BuildDocTotals(TReport& report, TReportPipeline* lines, const TDocTotalsInputs& inputs);
