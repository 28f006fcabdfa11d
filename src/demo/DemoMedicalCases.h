#pragma once

struct sqlite3;

// The medical records' awkward cases, made from records the demo already
// wrote: active bookings of the main facility without a middle name or
// with no released flag, released bookings with no released flag, all with
// medical records and doses; and a visit with two prescriptions, each with
// its own doses.
void WriteDemoMedicalCases(sqlite3* db);
