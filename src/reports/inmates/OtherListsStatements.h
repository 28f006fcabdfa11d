#pragma once

#include "reports/framework/run/ReportStatement.h"

#include <QString>

struct TEntrySelection;

// The statements of the work release, inmate worker, on hold and keep-from
// lists.
namespace OtherListsStatements {

inline const QString kKeepFromQuestion =
    QStringLiteral("Do you want to include Keep From's that are not currently in Jail?");

TStatement WorkRelease(const TEntrySelection& selection);
TStatement InmateWorkers(const TEntrySelection& selection);
// The facility code as the session holds it, quoted untrimmed as the suite
// does. One booking's cases stay together under a name two inmates share.
TStatement OnHold(const QString& heldFacilityCode);
// With the question answered Yes the persons to keep from who are not booked
// in the facility are listed too.
TStatement KeepFrom(const TEntrySelection& selection);

}  // namespace OtherListsStatements
