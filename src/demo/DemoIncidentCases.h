#pragma once

struct sqlite3;

// The incident reports' awkward cases, made from approved incidents of
// facility MAIN the demo already wrote: one without persons but with a
// charge, one without narratives, and one whose two persons share a last
// name.
void WriteDemoIncidentCases(sqlite3* db);
