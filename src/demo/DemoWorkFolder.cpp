#include "demo/DemoWorkFolder.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// QTemporaryDir's name for ".NAME-XXXXXX".
const QRegularExpression kWorkFolderName(QStringLiteral("^\\..+-[A-Za-z0-9]{6}$"));

QString Template(const QDir& folder, const QString& targetName) {
  TDemoWorkFolder::RemoveStale(folder);
  return folder.filePath(QLatin1Char('.') + targetName + QStringLiteral("-XXXXXX"));
}

QString SystemError() {
  return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

QString TDemoWorkFolder::LockFileName() {
  return QStringLiteral(".demo-db.lock");
}

TDemoWorkFolder::TDemoWorkFolder(const QDir& folder, const QString& targetName)
    : FDir(Template(folder, targetName)) {
  if (!FDir.isValid()) {
    FError = FDir.errorString();
    return;
  }
  // Locked under another name and then renamed, so the lock file is never
  // seen unlocked while this process lives.
  const QByteArray locking = QFile::encodeName(FDir.filePath(QStringLiteral(".locking")));
  const int fd = open(locking.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0 ||
      rename(locking.constData(), QFile::encodeName(FDir.filePath(LockFileName())).constData()) !=
          0) {
    FError = SystemError();
    if (fd >= 0) close(fd);
    return;
  }
  FLockFd = fd;
}

TDemoWorkFolder::~TDemoWorkFolder() {
  // Removed while still locked, so no other run takes it for stale halfway.
  FDir.remove();
  if (FLockFd >= 0) close(FLockFd);
}

int TDemoWorkFolder::RemoveStale(const QDir& folder) {
  int removed = 0;
  const QStringList names =
      folder.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
  for (const QString& name : names) {
    if (!kWorkFolderName.match(name).hasMatch()) continue;
    const QString path = folder.filePath(name);
    const QByteArray lock = QFile::encodeName(QDir(path).filePath(LockFileName()));
    const int fd = open(lock.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && QDir(path).removeRecursively()) ++removed;
    close(fd);
  }
  return removed;
}
