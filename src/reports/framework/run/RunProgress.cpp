#include "reports/framework/run/RunProgress.h"

namespace {

TRunProgressFactory& Factory() {
  static TRunProgressFactory factory;
  return factory;
}

}  // namespace

void SetRunProgressFactory(TRunProgressFactory factory) {
  Factory() = std::move(factory);
}

TRunProgress::TRunProgress(const QString& caption, int maximum, int step) {
  if (Factory()) FDisplay = Factory()(caption, maximum, step);
}

TRunProgress::~TRunProgress() = default;

void TRunProgress::Step() {
  if (FDisplay) FDisplay->Step();
}
