#include "cli/SiteReportListing.h"

#include "cli/SqlCommand.h"
#include "core/Exception.h"
#include "data/driver/ConnectionString.h"
#include "data/driver/DbConnection.h"

#include <QFileInfo>
#include <QTextStream>

namespace {
const char* const kMenus[][2] = {{"JAILBOOKMISC", "Misc Reports"},
                                 {"JAILCHARTSMISC", "Misc Charts"}};
}  // namespace

void WriteSiteReportListing(const QString& databaseFile, QTextStream& out) {
  try {
    TDbOpenOptions options;
    QString connection;
    if (!databaseFile.isEmpty()) {
      TConnectionString file;
      file.Set(QStringLiteral("Provider"), QStringLiteral("SQLite"));
      file.Set(QStringLiteral("Data Source"), QFileInfo(databaseFile).absoluteFilePath());
      connection = file.ToString();
    } else {
      connection = ConfiguredEmbeddedConnectionString(&options.BaseFolder);
    }
    std::unique_ptr<IDbConnection> db = OpenDbConnection(connection, options);
    std::vector<TDbParam> params{
        TDbParam{QStringLiteral("GRP"), ftString, ptInput, QStringLiteral("JAIL")}};
    const TDbResult result = db->Execute(
        QStringLiteral(
            "SELECT U.ReportType, U.DefaultReport, R.Title, R.FileName, R.SingleRecordRpt, "
            "R.ReportNumParamName FROM Cfg..CfgReportApplicability U LEFT JOIN Cfg..CfgReports R "
            "ON U.FK_Report = R.UniqueKey WHERE U.ProgramGroup = :GRP "
            "AND U.ReportType IN ('JAILBOOKMISC', 'JAILCHARTSMISC') ORDER BY U.ReportType, "
            "R.Title"),
        params);
    out << "\nDatabase-driven entries (site report files):\n";
    int count = 0;
    for (const std::vector<QVariant>& row : result.Rows) {
      QString menu = row[0].toString();
      for (const auto& known : kMenus)
        if (menu.compare(QLatin1String(known[0]), Qt::CaseInsensitive) == 0)
          menu = QLatin1String(known[1]);
      const bool single = row[4].toBool();
      out << menu << " / " << row[2].toString() << "  file " << row[3].toString() << ", parameters "
          << row[5].toString() << (row[1].toBool() ? ", default" : "")
          << (single ? "" : ", not offered (not a single-record report)") << '\n';
      ++count;
    }
    out << count << " database-driven entries\n";
  } catch (const std::exception& e) {
    out << "\nDatabase-driven entries: not read (" << ExceptionMessage(e) << ")\n";
  }
}
