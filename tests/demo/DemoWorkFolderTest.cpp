#include "demo/DemoDatabase.h"
#include "demo/DemoWorkFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What a demo-db killed half way leaves beside its target: the work folder
// with its lock file, which the kernel unlocked when the process died, and
// part of a database.
QString LeaveKilledRunFolder(const QDir& folder, const QString& targetName) {
  const QString path = folder.filePath("." + targetName + "-k1LLed");
  folder.mkpath(path);
  for (const QString& name : {TDemoWorkFolder::LockFileName(), targetName}) {
    QFile file(QDir(path).filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write("SQLite format 3");
  }
  return path;
}

QStringList Entries(const QDir& folder) {
  return folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(DemoWorkFolderTest, OnlyFoldersOfKilledRunsAreRemoved) {
  QTemporaryDir temporary;
  const QDir folder(temporary.path());
  // Hidden folders that are not a run's, even one named like it.
  folder.mkpath(".git");
  folder.mkpath(".demo.db-abcdef");
  QStringList kept;
  {
    const TDemoWorkFolder live(folder, "live.db");
    ASSERT_TRUE(live.IsValid()) << live.ErrorString().toStdString();
    kept = Entries(folder);
    const QString stale = LeaveKilledRunFolder(folder, "demo.db");

    EXPECT_EQ(TDemoWorkFolder::RemoveStale(folder), 1);
    EXPECT_FALSE(QFile::exists(stale));
    // A run still building keeps its folder.
    EXPECT_EQ(Entries(folder), kept);
  }
  kept.removeIf([](const QString& name) { return name.startsWith(".live.db-"); });
  EXPECT_EQ(Entries(folder), kept);
}

TEST(DemoWorkFolderTest, ANewDemoDatabaseClearsWhatAKilledRunLeft) {
  QTemporaryDir temporary;
  const QDir folder(temporary.path());
  LeaveKilledRunFolder(folder, "demo.db");
  LeaveKilledRunFolder(folder, "other.db");
  TDemoDatabaseOptions small;
  small.Scale = 0;
  CreateDemoDatabase(folder.filePath("demo.db"), small);
  EXPECT_EQ(Entries(folder), QStringList{"demo.db"});
}

}  // namespace
