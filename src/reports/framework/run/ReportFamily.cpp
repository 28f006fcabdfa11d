#include "reports/framework/run/ReportFamily.h"

#include "reports/framework/catalogue/ReportCatalogue.h"

namespace {

void CheckRow(const TReportCatalogue& catalogue, const QString& key, const TEntryRow& row) {
  const std::vector<const TReportCatalogueEntry*> entries = catalogue.FindByHandler(row.Handler);
  if (entries.empty())
    throw EReportCatalogueError(
        QStringLiteral("The report family %1 registers the handler %2, which serves no "
                       "catalogue entry.")
            .arg(key, row.Handler));
  for (const TReportCatalogueEntry* entry : entries)
    if (entry->Family != key)
      throw EReportCatalogueError(
          QStringLiteral("The report family %1 registers the handler %2, but the catalogue "
                         "files its entry %3 under %4.")
              .arg(key, row.Handler, entry->ItemName,
                   entry->Family.isEmpty() ? QStringLiteral("no family") : entry->Family));
}

QStringList QuestionTexts(const TEntryRow& row) {
  // The dialogs' pick lists are asked first, as the run shows them first.
  QStringList texts = EntryPickListCaptions(row.Dialogs);
  for (const TEntryQuestion& question : row.Questions) texts << question.Text;
  return texts;
}

}  // namespace

void RegisterFamily(TReportCatalogue& catalogue, const QString& key,
                    const std::vector<TEntryRow>& rows) {
  for (const TEntryRow& row : rows) CheckRow(catalogue, key, row);
  for (const TEntryRow& row : rows) {
    const TEntryRun run = row.Run ? row.Run : TEntryRun(RunStandardEntry);
    catalogue.RegisterHandler(
        row.Handler,
        [row, run](const TRunContext& context, const TReportCatalogueEntry&) { run(context, row); },
        TEntryInputNames{EntryAnswerNames(row.Dialogs), QuestionTexts(row)});
  }
}
