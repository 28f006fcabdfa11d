#pragma once

struct sqlite3;

// The charts' and incarceration report's awkward cases, made from records
// the demo already wrote: charges of active bookings whose offense group is
// '', NULL or a code without a name; judges left empty or blank, one
// written in two letter cases and one with "&"; snapshot rows of inmates
// neither adult nor juvenile and a snapshot taken in the afternoon; and
// inmates of MAIN held since four to eight years ago.
void WriteDemoStatisticsCharts(sqlite3* db);
