#pragma once

struct sqlite3;

// The rest of the jail's medication table: with the few medications the
// prescriptions draw from (DemoMedications), about 120 rows, enough for the
// medication list to fill both columns of its first page and go on to a
// second. Fixed rows, the same in every demo database.
void WriteDemoMedicationList(sqlite3* db);
