#include "reports/inmates/SpecialRequirementsEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/inmates/SpecialRequirementsRuns.h"

namespace {

using SpecialRequirementsStatements::TRequirementOrder;

// None writes a log row. Their options dialog is answered by its captions,
// listed as the entries' questions so the command line takes them.
std::vector<TEntryRow> Rows() {
  const std::vector<TEntryQuestion> options = {{TRequirementOptionsModel::ListCaption()},
                                               {TRequirementOptionsModel::StatusCaption()}};
  const QString title = QStringLiteral("Special Requirements Report");
  return {
      TEntryRow{.Handler = QStringLiteral("ByRequirement1Click"),
                .Questions = options,
                .Title = title,
                .Run = RequirementsRun(TRequirementOrder::ByRequirement)},
      TEntryRow{.Handler = QStringLiteral("ByInmate1Click"),
                .Questions = options,
                .Title = title,
                .Run = RequirementsRun(TRequirementOrder::ByInmate)},
      TEntryRow{.Handler = QStringLiteral("mniByDormClick"),
                .Questions = options,
                .Title = title,
                .Run = RunRequirementsByDorm},
  };
}

}  // namespace

void RegisterSpecialRequirements(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::InmatesSpecialRequirements), Rows());
}
