#include "demo/DemoDatabase.h"

#include "data/sqlite/EmbeddedSchema.h"
#include "data/sqlite/SqliteConnection.h"
#include "data/sqlite/tsql/TsqlSqliteHooks.h"
#include "demo/DemoBilling.h"
#include "demo/DemoHousing.h"
#include "demo/DemoPropertyStorage.h"
#include "demo/DemoIncidentCases.h"
#include "demo/DemoInmateLists.h"
#include "demo/DemoJailData.h"
#include "demo/DemoMedicalCases.h"
#include "demo/DemoMedications.h"
#include "demo/DemoReleases.h"
#include "demo/DemoChargesRosters.h"
#include "demo/DemoSentenceJuvenile.h"
#include "demo/DemoSignatures.h"
#include "demo/DemoSiteReports.h"
#include "demo/DemoStatisticsCharts.h"
#include "demo/DemoVisits.h"
#include "demo/DemoWorkFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Logical databases the program looks up in ConnectLib; UseInitial makes
// each of them the configuration file's own connection, i.e. this file.
const char* const kProgramIds[] = {"JAIL", "CFG", "EmpMast", "UserAccess", "ARREST", "MNI"};

void InsertConnectLibRows(IDbConnection& db) {
  const QString sql = QStringLiteral(
      "INSERT INTO ConnectLib (ProgramID, ConnString, HelpFile, LogFile, UseInitial) "
      "VALUES (:ProgramID, NULL, NULL, NULL, :UseInitial)");
  for (const char* programId : kProgramIds) {
    std::vector<TDbParam> params{
        {QStringLiteral("ProgramID"), ftString, ptInput, QString::fromLatin1(programId)},
        {QStringLiteral("UseInitial"), ftBoolean, ptInput, true},
    };
    db.Execute(sql, params);
  }
}

void BuildDatabase(const QString& path, const TDemoDatabaseOptions& options) {
  // The schema's text columns use the TSQL collation, which the T-SQL layer
  // registers on every connection it opens.
  InstallTsqlLayer();
  std::unique_ptr<TSqliteConnection> db = CreateSqliteDatabase(path);
  // Booking rows carry a photograph; with large pages such a row stays on
  // its page instead of spilling into an overflow page of its own.
  db->ExecuteNative(QStringLiteral("PRAGMA page_size = 16384"));
  db->StartTransaction();
  ApplyEmbeddedSchema(*db);
  InsertConnectLibRows(*db);
  FillDemoJail(db->Handle(), quint64(options.Seed), options.Scale,
               options.Today.isValid() ? options.Today : QDate::currentDate());
  WriteDemoMedicationList(db->Handle());
  WriteDemoMedicalCases(db->Handle());
  WriteDemoVisitCases(db->Handle());
  WriteDemoIncidentCases(db->Handle());
  WriteDemoHousingCases(db->Handle());
  WriteDemoPropertyStorage(db->Handle());
  WriteDemoReleaseCases(db->Handle());
  WriteDemoInmateListCases(db->Handle());
  WriteDemoSiteReports(db->Handle());
  WriteDemoSignatures(db->Handle());
  WriteDemoSentenceJuvenileCases(db->Handle());
  WriteDemoChargesRosterCases(db->Handle());
  WriteDemoStatisticsCharts(db->Handle());
  WriteDemoBilling(db->Handle());
  db->Commit();
}
}  // namespace

QString DemoDatabaseFileName() {
  return QStringLiteral("Tallyhouse-demo.db");
}

void CreateDemoDatabase(const QString& file, const TDemoDatabaseOptions& options) {
  if (file.trimmed().isEmpty())
    throw EDemoDatabaseError(QStringLiteral("The database file name is empty."));
  if (options.Scale < 0 || options.Scale > TDemoDatabaseOptions::MaxScale)
    throw EDemoDatabaseError(QStringLiteral("The scale must be from 0 to %1, not %2.")
                                 .arg(TDemoDatabaseOptions::MaxScale)
                                 .arg(options.Scale));
  const QFileInfo target(file);
  if (target.exists() || target.isSymLink())
    throw EDemoDatabaseError(target.absoluteFilePath() +
                             QStringLiteral(" already exists; it is not replaced. Remove it or "
                                            "choose another file."));
  const QDir folder = target.absoluteDir();
  if (!folder.exists())
    throw EDemoDatabaseError(QStringLiteral("The folder ") + folder.path() +
                             QStringLiteral(" does not exist."));

  // The work folder beside the target keeps the rename on one file system
  // and takes any journal files with it when it goes; one left by a killed
  // run is removed here.
  const TDemoWorkFolder work(folder, target.fileName());
  if (!work.IsValid())
    throw EDatabaseError(QStringLiteral("Cannot create a temporary folder in ") + folder.path() +
                         QStringLiteral(": ") + work.ErrorString());
  const QString building = work.FilePath(target.fileName());
  BuildDatabase(building, options);
  // QFile::rename never replaces an existing file, so one that appeared
  // meanwhile is kept.
  if (!QFile::rename(building, target.absoluteFilePath()))
    throw EDatabaseError(
        QStringLiteral("Cannot move the new database to ") + target.absoluteFilePath() +
        (QFileInfo::exists(target.absoluteFilePath()) ? QStringLiteral(": the file exists now.")
                                                      : QStringLiteral(".")));
}
