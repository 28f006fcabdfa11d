#pragma once

class TReportCatalogue;

// The special requirements lists: by requirement, by inmate, by dorm.
void RegisterSpecialRequirements(TReportCatalogue& catalogue);
