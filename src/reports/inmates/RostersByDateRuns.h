#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <QString>

#include <utility>
#include <vector>

class TReportCatalogue;

// Attaches rows that share one handler and differ by the menu item clicked:
// the run of each item is its own row's (the standard run unless the row
// has one). Every item must belong to family `key` and be served by the
// rows' handler, or EReportCatalogueError before anything is attached.
void RegisterItemRows(TReportCatalogue& catalogue, const QString& key,
                      const std::vector<std::pair<QString, TEntryRow>>& itemRows);
