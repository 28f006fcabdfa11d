#pragma once

struct sqlite3;

// The storage report's containers as a property room keeps them: each
// active inmate's unreleased items in a container of their own within the
// location that holds them, with containers added where a location runs
// short, and a few left empty in every location.
void WriteDemoPropertyStorage(sqlite3* db);
