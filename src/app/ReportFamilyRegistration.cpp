#include "app/ReportFamilyRegistration.h"

#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/inmates/InmateCountsEntries.h"
#include "reports/inmates/RostersByNameEntries.h"
#include "reports/operations/JailLogEntries.h"

void RegisterReportFamilies(TReportCatalogue& ACatalogue) {
  RegisterRostersByName(ACatalogue);
  RegisterInmateCounts(ACatalogue);
  RegisterJailLog(ACatalogue);
}

void ReleaseReportFamilies() {}
