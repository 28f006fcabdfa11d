#pragma once

class TReportCatalogue;

// The dorm and cell listings of the Inmate Reports menu: the facility's
// inmates by dorm (with or without cells and photographs) and the chosen
// cells alphabetically or by bed, with or without photographs.
void RegisterDormCellLists(TReportCatalogue& catalogue);
