#pragma once

struct sqlite3;

// The cases the sentence, release, media, reclassification and juvenile
// lists need, made from records the demo already wrote: a DOC inmate and
// an inmate never reclassified, both with no released flag at all; a
// public-record booking of a law-enforcement officer some weeks back; and
// the last two released juveniles with charges, one charge of the one a
// domestic-violence charge, one of the other without a description.
void WriteDemoSentenceJuvenileCases(sqlite3* db);
