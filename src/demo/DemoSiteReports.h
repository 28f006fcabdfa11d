#pragma once

struct sqlite3;

// The catalogue window's database-driven menus: the three site report files
// shipped with the program (reports/site, beside the program under
// SiteReports/), a jail census for a date range as the default report of
// "Misc Reports", an inmate list by classification under "Misc Charts", and
// a booking sheet of one booking by its UniqueKey.
void WriteDemoSiteReports(sqlite3* db);
