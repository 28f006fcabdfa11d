#include "reports/engine/StagedFiles.h"

#include "reports/engine/OutputDevice.h"
#include "reports/engine/ReportDeviceError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// Room for the temporary name's own additions and for the nested temporary
// some writers make beside the file they are given, within the 255 bytes a
// file name may have.
constexpr int kTempStemBytes = 180;

// The permissions a newly created file would get, so a report written through
// a temporary file is readable like any other file the user saves.
QFile::Permissions DefaultFilePermissions() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const mode_t mode = 0666 & ~mask;
  QFile::Permissions permissions;
  if (mode & S_IRUSR) permissions |= QFile::ReadOwner | QFile::ReadUser;
  if (mode & S_IWUSR) permissions |= QFile::WriteOwner | QFile::WriteUser;
  if (mode & S_IRGRP) permissions |= QFile::ReadGroup;
  if (mode & S_IWGRP) permissions |= QFile::WriteGroup;
  if (mode & S_IROTH) permissions |= QFile::ReadOther;
  if (mode & S_IWOTH) permissions |= QFile::WriteOther;
  return permissions;
}

// The start of the target's name that fits kTempStemBytes in UTF-8.
QString TempStem(const QString& fileName) {
  QString stem;
  int bytes = 0;
  for (const QChar c : fileName) {
    const int size = c.unicode() < 0x80 ? 1 : (c.unicode() < 0x800 ? 2 : 3);
    if (bytes + size > kTempStemBytes) break;
    stem += c;
    bytes += size;
  }
  if (!stem.isEmpty() && stem.back().isHighSurrogate()) stem.chop(1);
  return stem;
}

QString FlushToDisk(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
  const int result = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  return result == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

TFileSync& Sync() {
  static TFileSync sync;
  return sync;
}

}  // namespace

void SetFileSync(TFileSync sync) {
  Sync() = std::move(sync);
}

TStagedFiles::TStagedFiles() = default;

TStagedFiles::~TStagedFiles() = default;

QString TStagedFiles::Add(const QString& target) {
  if (target.isEmpty()) throw EReportDeviceError(QStringLiteral("No file name was given."));
  const QFileInfo info(target);
  auto temp = std::make_unique<QTemporaryFile>(
      info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.tmp").arg(TempStem(info.fileName()))));
  if (!temp->open())
    throw EReportDeviceError(QStringLiteral("The file \"%1\" could not be created: %2")
                                 .arg(QDir::toNativeSeparators(target), temp->errorString()));
  // The name stays reserved; writers open it again by path.
  temp->close();
  const QString path = temp->fileName();
  FFiles.push_back({target, std::move(temp)});
  return path;
}

QStringList TStagedFiles::Targets() const {
  QStringList targets;
  for (const TStaged& file : FFiles) targets << file.Target;
  return targets;
}

void TStagedFiles::Discard() {
  FFiles.clear();
}

void TStagedFiles::Commit() {
  const TFileSync sync = Sync() ? Sync() : TFileSync(FlushToDisk);
  for (const TStaged& file : FFiles) {
    QString reason = sync(file.Temp->fileName());
    if (reason.isEmpty() && QFileInfo(file.Target).isDir())
      reason = QStringLiteral("a folder of that name is in the way");
    if (!reason.isEmpty()) {
      const QString target = file.Target;
      Discard();
      throw FileWriteError(target, reason);
    }
  }
  std::vector<QString> placed;
  for (TStaged& file : FFiles) {
    file.Temp->setPermissions(DefaultFilePermissions());
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(file.Temp->fileName()).toStdString(),
                            QFile::encodeName(file.Target).toStdString(), error);
    if (error) {
      // Whatever went in place already goes again: all or nothing.
      for (const QString& done : placed) QFile::remove(done);
      const QString target = file.Target;
      Discard();
      throw FileWriteError(target, QString::fromStdString(error.message()));
    }
    file.Temp->setAutoRemove(false);
    placed.push_back(file.Target);
  }
  FFiles.clear();
}
