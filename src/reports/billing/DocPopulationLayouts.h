#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <QDateTime>
#include <QString>

class TReport;

// What the form's heading prints besides the rows.
struct TDocHeading {
  QString Org, MailingAddress, Head, Phone;  // the primary agency's record
  QString FacilityId, CountyId;
  QDateTime Start, End;
};

// rptJBDocSummary: the form, one line per summary row in four sections.
void BuildJBDocSummary(TReport& report, const TEntryInputs& inputs, const TDocHeading& heading);
