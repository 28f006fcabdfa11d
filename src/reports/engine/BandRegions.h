#pragma once

#include <functional>
#include <vector>

class TReportBand;
class TReportComponent;

// A set of a band's components laid out from the band's top, printed in
// place of the band's other regions when its condition holds.
struct TBandRegion {
  std::vector<TReportComponent*> Components;
  double HeightMm = 0;
  // Empty: the region printed when no earlier region's condition holds.
  std::function<bool()> When{};
};

// Makes `band` a band of alternative regions: at each record the first
// region whose condition holds (or one without a condition) prints, the
// components of the others are hidden and the band takes that region's
// height. The band's own before-print handler, if any, runs first.
void SetAlternativeRegions(TReportBand& band, std::vector<TBandRegion> regions);
