#pragma once

#include <QString>

#include <functional>
#include <memory>

// A progress window a report run shows while it loads (the suite's small
// progress strip). The window lives in the program's window layer, so runs
// reach it through a factory the window installs; headless runs and tests
// install none and show nothing.
class IRunProgressDisplay {
 public:
  virtual ~IRunProgressDisplay() = default;
  virtual void Step() = 0;
};

using TRunProgressFactory = std::function<std::unique_ptr<IRunProgressDisplay>(
    const QString& caption, int maximum, int step)>;

// Installs the factory (an empty one removes it).
void SetRunProgressFactory(TRunProgressFactory factory);

// Shown from construction to destruction, however the run ends.
class TRunProgress {
 public:
  TRunProgress(const QString& caption, int maximum, int step);
  ~TRunProgress();
  TRunProgress(const TRunProgress&) = delete;
  TRunProgress& operator=(const TRunProgress&) = delete;

  void Step();

 private:
  std::unique_ptr<IRunProgressDisplay> FDisplay;
};
