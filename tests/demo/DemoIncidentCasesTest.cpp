// The demo's incidents hold the cases the incident reports must handle: an
// approved incident without persons that has a charge, one without
// narratives, one whose two persons share a last name; and a user without
// full sealed access who may run reports.

#include "DemoDatabaseFixture.h"

#include <gtest/gtest.h>

namespace {

const char* const kApproved = "FROM JBINCIDE I WHERE I.FACICODE = 'MAIN' AND I.COMPLETED = 1";

TEST(DemoIncidentCasesTest, ApprovedIncidentsOfMainHoldTheReportsCases) {
  TDemoDatabaseFile demo;
  const auto count = [&](const char* condition) {
    return demo.Count(QStringLiteral("SELECT COUNT(*) ") + QLatin1String(kApproved) +
                      QLatin1String(condition));
  };
  EXPECT_GE(count(" AND NOT EXISTS (SELECT 1 FROM JBINCPER P WHERE P.INCIDENTNO = I.INCIDENTNO) "
                  "AND EXISTS (SELECT 1 FROM JBINCCHG C WHERE C.INCIDENTNO = I.INCIDENTNO)"),
            1);
  EXPECT_GE(count(" AND NOT EXISTS (SELECT 1 FROM JBINC_NAR N WHERE N.INCIDENTNO = I.INCIDENTNO)"),
            1);
  EXPECT_GE(count(" AND EXISTS (SELECT 1 FROM JBINCPER A JOIN JBINCPER B ON B.INCIDENTNO = "
                  "A.INCIDENTNO AND B.LNAME = A.LNAME AND B.FNAME <> A.FNAME WHERE A.INCIDENTNO = "
                  "I.INCIDENTNO)"),
            1);
  // CLERK runs reports without full sealed access.
  EXPECT_EQ(demo.Count("SELECT COUNT(*) FROM AccessV4 A JOIN Users U ON U.PerNo = A.PerNo WHERE "
                       "U.UserName = 'CLERK' AND A.Module = 'JAILBOOK' AND A.Section = "
                       "'VIEW_SEALED' AND A.Level = 'FA'"),
            0);
  EXPECT_EQ(demo.Count("SELECT COUNT(*) FROM AccessV4 A JOIN Users U ON U.PerNo = A.PerNo WHERE "
                       "U.UserName = 'CLERK' AND A.Module = 'JAILADMIN' AND A.Section = 'RUN'"),
            1);
}

}  // namespace
