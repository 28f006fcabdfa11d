#pragma once

struct sqlite3;

// The signing of medical screenings: signatures captured for report "38"
// (exported as PDF), a fourth box that is not captured, an older signed
// screening of another booking with its three signatures, and the
// screening cases the forms print: a booking with two screenings and one
// screening with every text left empty.
void WriteDemoSignatures(sqlite3* db);
