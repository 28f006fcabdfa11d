#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// The hidden folder beside a new demo database in which it is built
// (".NAME-XXXXXX"), removed with everything in it when the object goes. A
// lock file inside stays locked for as long as the folder is in use, so a
// folder whose builder was killed can be told from one still being built:
// the kernel drops the lock of a process that dies.
class TDemoWorkFolder {
 public:
  // Removes the stale work folders in `folder` first (RemoveStale).
  TDemoWorkFolder(const QDir& folder, const QString& targetName);
  ~TDemoWorkFolder();
  TDemoWorkFolder(const TDemoWorkFolder&) = delete;
  TDemoWorkFolder& operator=(const TDemoWorkFolder&) = delete;

  bool IsValid() const { return FLockFd >= 0; }
  QString ErrorString() const { return FError; }
  QString FilePath(const QString& name) const { return FDir.filePath(name); }

  // Removes the work folders in `folder` whose lock no live process holds;
  // returns how many. Anything without the lock file is left alone.
  static int RemoveStale(const QDir& folder);
  // The lock file's name inside a work folder.
  static QString LockFileName();

 private:
  QTemporaryDir FDir;
  int FLockFd = -1;
  QString FError;
};
