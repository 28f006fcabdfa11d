#pragma once

#include <QString>

class TReportPipeline;

// The sum of a numeric field over every row the pipeline walks, read ahead
// of the printing (a total in a title band); nulls count as zero.
double LookAheadSum(const TReportPipeline& pipeline, const QString& field);
