#include "reports/inmates/RostersByDateRuns.h"

#include "reports/framework/catalogue/ReportCatalogue.h"

#include <QHash>

void RegisterItemRows(TReportCatalogue& catalogue, const QString& key,
                      const std::vector<std::pair<QString, TEntryRow>>& itemRows) {
  if (itemRows.empty()) return;
  const QString handler = itemRows.front().second.Handler;
  QHash<QString, TEntryRow> byItem;
  QStringList questions;
  std::vector<TEntryDialog> dialogs;
  for (const auto& [item, row] : itemRows) {
    const TReportCatalogueEntry* entry = catalogue.FindByItem(item);
    if (!entry || entry->HandlerName != handler || entry->Family != key || row.Handler != handler)
      throw EReportCatalogueError(
          QStringLiteral("The report family %1 registers the item %2 for the handler %3, which "
                         "does not serve it.")
              .arg(key, item, handler));
    byItem.insert(item, row);
    for (const TEntryQuestion& question : row.Questions)
      if (!questions.contains(question.Text)) questions << question.Text;
    dialogs.insert(dialogs.end(), row.Dialogs.begin(), row.Dialogs.end());
  }
  catalogue.RegisterHandler(
      handler,
      [byItem](const TRunContext& context, const TReportCatalogueEntry& sender) {
        const TEntryRow& row = byItem[sender.ItemName];
        if (row.Run)
          row.Run(context, row);
        else
          RunStandardEntry(context, row);
      },
      TEntryInputNames{EntryAnswerNames(dialogs), questions});
}
