#include "demo/DemoSiteReports.h"

#include "core/Exception.h"

#include <sqlite3.h>

#include <QString>

namespace {

// The menus show single-record reports only, so all three are marked so;
// each names the parameters its file declares.
const char* const kStatements[] = {
    "INSERT INTO CfgReports (UniqueKey, Title, FileName, SingleRecordRpt, ReportNumParamName) "
    "VALUES "
    "('DEMOSITERPT0000000001', 'Jail Census', 'SiteReports/JailCensus.xml', 1, "
    "'FacilityID;StartDate;EndDate;StartText;EndText'), "
    "('DEMOSITERPT0000000002', 'Inmates by Classification', "
    "'SiteReports/InmatesByClassification.xml', 1, 'FacilityID'), "
    "('DEMOSITERPT0000000003', 'Booking Sheet', 'SiteReports/BookingSheet.xml', 1, 'UniqueKey');",
    "INSERT INTO CfgReportApplicability (FK_Report, ProgramGroup, ReportType, DefaultReport, "
    "UniqueKey) VALUES "
    "('DEMOSITERPT0000000001', 'JAIL', 'JAILBOOKMISC', 1, 'DEMOSITERPTA000000001'), "
    "('DEMOSITERPT0000000003', 'JAIL', 'JAILBOOKMISC', 0, 'DEMOSITERPTA000000003'), "
    "('DEMOSITERPT0000000002', 'JAIL', 'JAILCHARTSMISC', 0, 'DEMOSITERPTA000000002');",
};

}  // namespace

void WriteDemoSiteReports(sqlite3* db) {
  for (const char* sql : kStatements) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      const QString message = QString::fromUtf8(error ? error : "unknown error");
      sqlite3_free(error);
      throw Exception(QStringLiteral("Demo site reports: ") + message);
    }
  }
}
