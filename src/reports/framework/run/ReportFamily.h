#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <QString>

#include <vector>

class TReportCatalogue;

// Attaches a family's table to the catalogue: each row becomes the handler
// of the entries it serves, with the answers and questions it reads. Every
// entry served by a row must belong to family `key` in the catalogue, so a
// row filed under the wrong family, or naming no entry, is an
// EReportCatalogueError naming the handler, raised before any row is
// attached.
void RegisterFamily(TReportCatalogue& catalogue, const QString& key,
                    const std::vector<TEntryRow>& rows);
