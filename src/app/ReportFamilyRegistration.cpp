#include "app/ReportFamilyRegistration.h"

#include "reports/billing/AdpEntries.h"
#include "reports/billing/DocPopulationEntries.h"
#include "reports/billing/JurisdictionBillingEntries.h"
#include "reports/billing/SsnScaapEntries.h"
#include "reports/framework/catalogue/ReportCatalogue.h"
#include "reports/inmates/AbsencesEntries.h"
#include "reports/inmates/DormCellListsEntries.h"
#include "reports/inmates/InmateCountsEntries.h"
#include "reports/inmates/OtherListsEntries.h"
#include "reports/inmates/ReleaseDatesEntries.h"
#include "reports/inmates/RostersByDateEntries.h"
#include "reports/inmates/RostersByNameEntries.h"
#include "reports/inmates/SpecialRequirementsEntries.h"
#include "reports/medical/DispenseLogEntries.h"
#include "reports/medical/MedicalReportsEntries.h"
#include "reports/operations/ChargesEntries.h"
#include "reports/operations/ConfigListsEntries.h"
#include "reports/operations/IncidentsEntries.h"
#include "reports/operations/JailLogEntries.h"
#include "reports/operations/JuvenileEntries.h"
#include "reports/operations/MovesEntries.h"
#include "reports/operations/PropertyEntries.h"
#include "reports/operations/CheckInOutEntries.h"
#include "reports/operations/SentenceReleaseEntries.h"
#include "reports/operations/VisitorListsEntries.h"
#include "reports/operations/VisitorLogsEntries.h"
#include "stats/DocTotalsEntries.h"
#include "stats/StatsChartsEntries.h"
#include "stats/StatsGeneratorsEntries.h"

void RegisterReportFamilies(TReportCatalogue& ACatalogue) {
  RegisterRostersByName(ACatalogue);
  RegisterInmateCounts(ACatalogue);
  RegisterReleaseDates(ACatalogue);
  RegisterDormCellLists(ACatalogue);
  RegisterAbsences(ACatalogue);
  RegisterSpecialRequirements(ACatalogue);
  RegisterOtherLists(ACatalogue);
  RegisterJailLog(ACatalogue);
  RegisterConfigLists(ACatalogue);
  RegisterMedicalReports(ACatalogue);
  RegisterDispenseLog(ACatalogue);
  RegisterVisitorLists(ACatalogue);
  RegisterVisitorLogs(ACatalogue);
  RegisterMoves(ACatalogue);
  RegisterIncidents(ACatalogue);
  RegisterStatsCharts(ACatalogue, {AverageDailyPopulationChartRow()});
  RegisterAdpIncarceration(ACatalogue);
  RegisterStatsGenerators(ACatalogue);
  RegisterDocTotals(ACatalogue);
  RegisterProperty(ACatalogue);
  RegisterCheckInOut(ACatalogue);
  RegisterSentenceRelease(ACatalogue);
  RegisterJuvenile(ACatalogue);
  RegisterRostersByDate(ACatalogue);
  RegisterCharges(ACatalogue);
  RegisterJurisdictionBilling(ACatalogue);
  RegisterSsnScaap(ACatalogue);
  RegisterDocPopulation(ACatalogue);
}

void ReleaseReportFamilies() {}
