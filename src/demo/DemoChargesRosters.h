#pragma once

struct sqlite3;

// The cases the rosters by date and the reports with charges need, made
// from records the demo already wrote: an adult in custody at MAIN without
// cases, a booking arrested by the home agency on two days of the last
// week, a case whose last charge has no bond, and warrant records of a
// wanted inmate with a type and a status no table lists.
void WriteDemoChargesRosterCases(sqlite3* db);
