#pragma once

class TReportCatalogue;

// The release lists of the Inmate Reports menu: the bookings released in a
// date/time range (alone or grouped by jurisdiction, short or with cases
// and charges) and the bookings due for release in a date range (by their
// expected release time or their cases' estimated end).
void RegisterReleaseDates(TReportCatalogue& catalogue);
