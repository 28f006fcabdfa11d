#pragma once

struct sqlite3;

// The release lists' awkward cases, made from records the demo already
// wrote: a released adult of facility MAIN without a jurisdiction, on a day
// when others of the facility were released too, and a released booking of
// MAIN one of whose cases has no charges.
void WriteDemoReleaseCases(sqlite3* db);
