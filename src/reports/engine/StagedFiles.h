#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QTemporaryFile;

// Files written under temporary names beside their targets and put in
// place together: no target is replaced before every file is written and on
// disk, and whatever is not committed is removed. A report of several files
// (PNG pages, several layouts) is thus all there or not there at all.
class TStagedFiles {
 public:
  TStagedFiles();
  ~TStagedFiles();
  TStagedFiles(const TStagedFiles&) = delete;
  TStagedFiles& operator=(const TStagedFiles&) = delete;

  // Reserves a temporary file beside `target` and returns its path; the
  // writer opens it by that path. Throws EReportDeviceError naming the
  // target.
  QString Add(const QString& target);
  // Flushes every file to disk, then replaces the targets. On failure no
  // target is left replaced and every temporary is gone; throws
  // EReportDeviceError naming the target that failed.
  void Commit();
  // Removes every temporary not yet committed.
  void Discard();

  bool IsEmpty() const { return FFiles.empty(); }
  // The targets, in the order they were added.
  QStringList Targets() const;

 private:
  struct TStaged {
    QString Target;
    std::unique_ptr<QTemporaryFile> Temp;
  };
  std::vector<TStaged> FFiles;
};

// The step that puts a written file on disk before it replaces its target;
// returns the reason it failed, empty when it did not. The default flushes
// the file to the disk. Tests replace it to act out a disk that fills up;
// an empty function restores the default.
using TFileSync = std::function<QString(const QString& path)>;
void SetFileSync(TFileSync sync);
