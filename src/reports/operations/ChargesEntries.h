#pragma once

class TReportCatalogue;

// The "Reports with Charges" menu: felony, misdemeanor, DUI and domestic
// violence lists, the warrant list and the probation-violation list.
void RegisterCharges(TReportCatalogue& catalogue);
