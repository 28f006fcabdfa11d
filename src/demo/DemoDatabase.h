#pragma once

#include "core/Exception.h"

#include <QDate>
#include <QString>

// A demo database that cannot be made where it was asked for.
class EDemoDatabaseError : public Exception {
 public:
  using Exception::Exception;
};

struct TDemoDatabaseOptions {
  // Scale 1 is a county jail of some 30 MB; the largest is a big city's.
  static constexpr int MaxScale = 20;

  int Seed = 1;  // the same seed, scale and day give the same data
  // Multiplies the number of inmates and bookings; 0: a small jail. From 0
  // to MaxScale.
  int Scale = 1;
  // The day the jail is built for (bookings, releases and schedules lie
  // around it); invalid: today.
  QDate Today;
};

// The demo database's file name, beside the demo configuration file.
QString DemoDatabaseFileName();

// Creates a new embedded database at `file`: the embedded schema, the
// configuration rows that make every logical database this same file, and
// the demo county jail (DemoJailData.h), all in one transaction. It is
// built under a temporary name beside `file` and renamed at the end, so a
// failure leaves no file behind. An existing `file` is never replaced.
// Work folders left beside it by killed runs are removed first. Throws
// EDemoDatabaseError when the name is empty, the scale out of range, `file`
// exists or its folder does not, and EDatabaseError for a failure while
// building.
void CreateDemoDatabase(const QString& file, const TDemoDatabaseOptions& options = {});
