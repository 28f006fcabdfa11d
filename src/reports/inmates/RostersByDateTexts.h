#pragma once

#include <QString>

class TReportPipeline;

// The texts the rosters by booking and arrest date print for fields whose
// text is more than the field's value.
namespace RostersByDateTexts {

// The row's name, last name first with the title, padded or cut to the 24
// characters the rosters' name column holds.
QString RosterName(const TReportPipeline& rows);
// "Not Applicable" for an empty classification description.
QString ClassificationOrNotApplicable(const QString& description);
// Whether a row of the roster of both is a current booking: IsActiveInmate
// is 1. Rows of the other rosters have no such column and read as released.
bool IsActiveRow(const TReportPipeline& rows);

}  // namespace RostersByDateTexts
