#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <QStringList>

class TReportCatalogue;

// RegisterFamily for the billing families, whose dialogs are their own:
// each row's entries also take the command-line answers `answers` names
// ("from", "to", "agency"), which the row's dialog list cannot say.
void RegisterBillingFamily(TReportCatalogue& catalogue, const QString& key,
                           const std::vector<TEntryRow>& rows, const QStringList& answers);
