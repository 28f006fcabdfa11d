#pragma once

struct sqlite3;

// The cases the absence, special requirement and other inmate lists need,
// made from records the demo already wrote: released weekenders, an absent
// inmate whose latest check-out reason is not configured, an inmate with
// three requirements and one with a requirement and no cell, an inmate on
// hold without cases, and a work-release inmate without a type.
void WriteDemoInmateListCases(sqlite3* db);
