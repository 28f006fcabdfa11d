#pragma once

#include "reports/framework/run/ReportEntry.h"

#include <vector>

class TReportCatalogue;

// The sentence, release, media, adjustment and reclassification lists.
std::vector<TEntryRow> SentenceReleaseRows();
void RegisterSentenceRelease(TReportCatalogue& catalogue);
