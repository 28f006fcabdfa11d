#pragma once

#include "reports/sitefiles/SiteReportFile.h"

#include <QMap>
#include <QString>
#include <QVariant>

class TAgencyBlock;
class TReport;
class TReportPipeline;

// What a report file's layout prints besides its rows.
struct TSiteLayoutInputs {
  TReportPipeline* Rows = nullptr;
  QString UserName;
  TAgencyBlock* Agency = nullptr;  // null: no agency name or logo
  // The typed parameter values by declared name, for the heading's range.
  QMap<QString, QVariant> Values;
};

// Builds the file's layout with the engine's builder and standard blocks.
void BuildSiteReportLayout(TReport& report, const TSiteReportFile& file,
                           const TSiteLayoutInputs& inputs);

// The fields the layout reads from its rows, each with the line and
// element naming it, for checking them against what the statement returns.
struct TSiteFieldUse {
  QString Field;
  int Line = 0;
  QString Element;
};
std::vector<TSiteFieldUse> SiteReportFieldUses(const TSiteReportFile& file);
