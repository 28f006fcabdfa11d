#pragma once

struct sqlite3;

// The visitor lists' and visit logs' awkward cases, made from records the
// demo already wrote (facility MAIN): two inmates of one dorm with the same
// last name and no middle name; a person with two released bookings besides
// the current one, the same visitor listed and visiting in each; a visitor
// banned for two inmates; two banned visitors of one name; inmates with
// visitors whose cell has no "*", is empty, or whose dorm is unknown.
void WriteDemoVisitCases(sqlite3* db);
