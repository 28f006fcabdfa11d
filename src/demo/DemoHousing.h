#pragma once

struct sqlite3;

// The dorm listings' awkward case, made from records the demo already
// wrote: one active booking of facility MAIN whose POD is stored with
// surrounding blanks, to group with the same dorm stored without them.
void WriteDemoHousingCases(sqlite3* db);
