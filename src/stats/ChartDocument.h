#pragma once

#include "reports/engine/ReportDocument.h"
#include "stats/ChartData.h"
#include "stats/ChartForms.h"
#include "stats/ChartHeadings.h"

// A chart window's print: one Letter landscape page with the headings as
// texts and the chart as a picture, and the points as data (series, label
// as drawn, value, in drawn order) for the CSV and spreadsheet devices.
TReportDocument ChartDocument(const TChartForm& form, const TChartHeadings& headings,
                              const TChartData& data);
