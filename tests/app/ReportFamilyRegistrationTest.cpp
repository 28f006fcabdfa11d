#include "app/ReportFamilyRegistration.h"
#include "reports/framework/catalogue/ReportCatalogue.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Every built entry belongs to the family that built it, and a family that
// is part of this build serves every catalogue entry filed under it: no
// entry is left unbuilt beside its siblings.
TEST(ReportFamilyRegistrationTest, EachRegisteredFamilyServesAllItsCatalogueEntries) {
  TReportCatalogue catalogue;
  RegisterReportFamilies(catalogue);

  QSet<QString> builtFamilies;
  for (const TReportCatalogueEntry& entry : catalogue.Entries())
    if (entry.IsBuilt()) {
      EXPECT_FALSE(entry.Family.isEmpty()) << entry.ItemName.toStdString();
      builtFamilies.insert(entry.Family);
    }
  ASSERT_FALSE(builtFamilies.isEmpty());
  for (const TReportCatalogueEntry& entry : catalogue.Entries())
    if (builtFamilies.contains(entry.Family))
      EXPECT_TRUE(entry.IsBuilt()) << entry.Family.toStdString() << ": "
                                   << entry.HandlerName.toStdString() << " is not served";
  ReleaseReportFamilies();
}

}  // namespace
