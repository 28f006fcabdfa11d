#pragma once

class TReportCatalogue;

// The "By Name" rosters of the Inmate Reports menu: short and long rosters
// of current and released bookings for the facilities the user picks, the
// rosters with pictures of a booking range, and the roster of one day.
void RegisterRostersByName(TReportCatalogue& catalogue);
