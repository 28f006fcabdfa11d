#pragma once

#include "reports/engine/ReportPipeline.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/DataSetSource.h"

#include <QImage>
#include <QString>

#include <memory>
#include <optional>

// What every layout's agency block prints: the agency name, asked for once
// and kept, and the logo of the master configuration's current logo row,
// through a pipeline that prints only that row.
class TAgencyBlock {
 public:
  TAgencyBlock();

  // The agency item "NAME", trimmed; read on first use.
  QString AgencyName();
  // Null when the master configuration has no logo table to read.
  TReportPipeline* LogoPipeline() { return FLogoPipeline.get(); }
  // The primary agency's logo as a picture, for layouts that place it
  // themselves; null without one.
  QImage Logo() const;

  // The header of a layout with this title: agency name, logos, and the
  // facility line from the report's own rows when `facilityRows` is given.
  TAgencyHeaderSettings HeaderSettings(const QString& title,
                                       TReportPipeline* facilityRows = nullptr);

 private:
  std::optional<QString> FAgencyName;
  std::unique_ptr<TDataSetSource> FLogoSource;
  std::unique_ptr<TReportPipeline> FLogoPipeline;
};
