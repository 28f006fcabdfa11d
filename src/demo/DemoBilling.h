#pragma once

struct sqlite3;

// What the billing and state-file reports need beyond the jail's data: the
// primary agency's start, an agency billed at a four-decimal rate with "&"
// in its name and periods that begin before, end inside and run across last
// month (one with a check-out), and released bookings whose names, dates
// and status try the SSN and SCAAP files' fixed fields.
void WriteDemoBilling(sqlite3* db);
