#include "app/ReportFamilyRegistration.h"

#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/inmates/DormCellListsEntries.h"
#include "reports/inmates/InmateCountsEntries.h"
#include "reports/inmates/ReleaseDatesEntries.h"
#include "reports/inmates/RostersByNameEntries.h"
#include "reports/medical/DispenseLogEntries.h"
#include "reports/medical/MedicalReportsEntries.h"
#include "reports/operations/ConfigListsEntries.h"
#include "reports/operations/IncidentsEntries.h"
#include "reports/operations/JailLogEntries.h"
#include "reports/operations/MovesEntries.h"
#include "reports/operations/VisitorListsEntries.h"
#include "reports/operations/VisitorLogsEntries.h"

void RegisterReportFamilies(TReportCatalogue& ACatalogue) {
  RegisterRostersByName(ACatalogue);
  RegisterInmateCounts(ACatalogue);
  RegisterReleaseDates(ACatalogue);
  RegisterDormCellLists(ACatalogue);
  RegisterJailLog(ACatalogue);
  RegisterConfigLists(ACatalogue);
  RegisterMedicalReports(ACatalogue);
  RegisterDispenseLog(ACatalogue);
  RegisterVisitorLists(ACatalogue);
  RegisterVisitorLogs(ACatalogue);
  RegisterMoves(ACatalogue);
  RegisterIncidents(ACatalogue);
}

void ReleaseReportFamilies() {}
