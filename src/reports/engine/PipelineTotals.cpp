#include "reports/engine/PipelineTotals.h"

#include "reports/engine/IReportDataSource.h"
#include "reports/engine/ReportPipeline.h"

double LookAheadSum(const TReportPipeline& pipeline, const QString& field) {
  const IReportDataSource* source = pipeline.DataSource();
  const int index = pipeline.FieldIndex(field);
  if (!source || index < 0) return 0;
  double total = 0;
  for (int row : pipeline.Rows()) total += source->Value(row, index).toDouble();
  return total;
}
