#pragma once

class TReportCatalogue;

// Work release, inmate workers, on hold, keep from and the ID labels.
void RegisterOtherLists(TReportCatalogue& catalogue);
