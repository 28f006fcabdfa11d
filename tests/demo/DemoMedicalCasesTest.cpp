// The demo's medical records hold the cases the medical reports and the
// inmate picker must handle: missing middle names and released flags on
// bookings with doses, and a visit with two prescriptions.

#include "DemoDatabaseFixture.h"

#include <gtest/gtest.h>

namespace {

const char* const kDosed = " AND EXISTS (SELECT 1 FROM JBMDLOG D WHERE D.BOOKNO = B.BOOKNO)";

TEST(DemoMedicalCasesTest, BookingsWithNullNamePartsOrFlagsHaveDoses) {
  TDemoDatabaseFile demo;
  const auto count = [&](const char* where) {
    return demo.Count(QString::fromLatin1(where) + QLatin1String(kDosed));
  };
  EXPECT_GE(count("SELECT COUNT(*) FROM JAILBOOK B WHERE B.FACICODE = 'MAIN' AND B.MNAME IS NULL "
                  "AND (B.NAMERELEAS = 0 OR B.NAMERELEAS IS NULL)"),
            1);
  EXPECT_GE(count("SELECT COUNT(*) FROM JAILBOOK B WHERE B.FACICODE = 'MAIN' AND "
                  "B.NAMERELEAS IS NULL"),
            1);
  EXPECT_GE(count("SELECT COUNT(*) FROM JBHISTO B WHERE B.NAMERELEAS IS NULL"), 1);
  // One visit, two prescriptions, each with an item and doses of its own.
  EXPECT_GE(demo.Count("SELECT COUNT(*) FROM (SELECT P.BOOKNO, P.[MEDVISIT NO] FROM JBMEDS P "
                       "WHERE EXISTS (SELECT 1 FROM JBMDLOG D WHERE D.PRESCRPTNO = P.PRESCRPTNO) "
                       "GROUP BY P.BOOKNO, P.[MEDVISIT NO] HAVING COUNT(*) > 1)"),
            1);
}

}  // namespace
