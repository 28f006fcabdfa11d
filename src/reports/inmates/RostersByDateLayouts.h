#pragma once

#include "reports/framework/run/ReportEntry.h"

class TLayoutBuilder;

// The layouts of the rosters by booking date and by arrest date: landscape
// Letter, the agency block with the title, the facility and the dialog's
// range on the first page, the title again on the pages after it, rows
// grouped by day with a count in each day's footer.

// The heading every roster by date prints (title band and later pages'
// header); the facility line reads `rows`.
void AddRosterByDateHeadings(TLayoutBuilder& b, const TEntryInputs& inputs);

// rptBookDateShort: one line per current booking, grouped by booking day.
void BuildBookDateShort(TReport& layout, const TEntryInputs& inputs);
// rptBookDateRelShort: one line per booking with its release date, names
// in italics unless the row is a current booking (IsActiveInmate 1).
void BuildBookDateRelShort(TReport& layout, const TEntryInputs& inputs);
// rptArrestDateShort: one line per booking and arrest day; the date column
// is the booking date (active) or the release date (inactive).
void BuildArrestDateShort(TReport& layout, const TEntryInputs& inputs, bool active);

// rptBookDateLong / rptArrestDateLong: per day, each booking with its cases,
// bonds and charges; sealed cases covered for users without sealed access.
void BuildBookDateLong(TReport& layout, const TEntryInputs& inputs);
void BuildArrestDateLong(TReport& layout, const TEntryInputs& inputs, bool active);
