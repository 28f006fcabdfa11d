#include "stats/PieLabelSpacing.h"

std::vector<QRectF> SpacePieLabels(std::vector<QRectF> labels) {
  constexpr double kGap = 10;
  for (std::size_t i = 0; i < labels.size(); ++i)
    for (std::size_t j = 0; j < labels.size(); ++j) {
      if (i == j) continue;
      const QRectF& other = labels[j];
      const double top = labels[i].top();
      if (top >= other.top() && top <= other.top() + other.height())
        labels[i].moveTop(other.top() + other.height() + kGap);
    }
  return labels;
}
