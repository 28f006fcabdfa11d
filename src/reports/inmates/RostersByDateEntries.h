#pragma once

class TReportCatalogue;

// The rosters by booking date and by arrest date ("By BookDate" and "By
// Arrest Date" of the inmate reports).
void RegisterRostersByDate(TReportCatalogue& catalogue);
