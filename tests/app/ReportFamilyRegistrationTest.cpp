#include "app/ReportFamilyRegistration.h"
#include "reports/framework/catalogue/ReportCatalogue.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Entries of a registered family whose member is still to be built, each
// with the member that will serve it.
const QHash<QString, QString> kPendingMembers = {
};

// Every built entry belongs to the family that built it, and a family that
// is part of this build serves every catalogue entry filed under it: no
// entry is left unbuilt beside its siblings, except the few listed above.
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
  for (const TReportCatalogueEntry& entry : catalogue.Entries()) {
    if (!builtFamilies.contains(entry.Family)) continue;
    // A pending entry that gets built is taken off the list.
    EXPECT_NE(entry.IsBuilt(), kPendingMembers.contains(entry.HandlerName))
        << entry.Family.toStdString() << ": " << entry.HandlerName.toStdString()
        << (entry.IsBuilt() ? " is built: take it off the pending list" : " is not served");
  }
  ReleaseReportFamilies();
}

}  // namespace
