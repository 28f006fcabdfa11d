#pragma once

#include "reports/engine/LayoutBuilder.h"

class TReportGroup;

// The number of distinct bookings (BOOKNO) of the rows walked since the
// start of `group` (the whole report when null), each counted once however
// many case and charge rows it has and wherever its rows fall.
TItem<TReportVariable> BookingCount(TBandBuilder& band, const QString& name, TReportPipeline* rows,
                                    TReportGroup* group = nullptr);
