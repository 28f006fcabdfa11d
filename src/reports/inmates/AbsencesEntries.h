#pragma once

class TReportCatalogue;

// The absence reports (who is checked out now) and the weekender rosters.
void RegisterAbsences(TReportCatalogue& catalogue);
