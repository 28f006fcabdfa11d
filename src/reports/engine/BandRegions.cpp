#include "reports/engine/BandRegions.h"

#include "reports/engine/ReportBand.h"
#include "reports/engine/ReportComponent.h"

#include <utility>

void SetAlternativeRegions(TReportBand& band, std::vector<TBandRegion> regions) {
  band.BeforePrint = [&band, before = std::move(band.BeforePrint), regions = std::move(regions)] {
    if (before) before();
    const TBandRegion* shown = nullptr;
    for (const TBandRegion& region : regions)
      if (!region.When || region.When()) {
        shown = &region;
        break;
      }
    for (const TBandRegion& region : regions)
      for (TReportComponent* component : region.Components) component->Visible = &region == shown;
    band.Height = shown ? Um::FromMm(shown->HeightMm) : 0;
  };
}
