#include "reports/framework/run/ReportOutput.h"

#include "reports/engine/DeviceRegistry.h"
#include "reports/engine/OutputDevice.h"
#include "reports/engine/ReportDeviceError.h"
#include "reports/framework/preview/fmReportPreview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class TPreviewOutput : public IReportOutput {
 public:
  void Deliver(const TReportDocument& document) override { PreviewReport(document); }
};

IReportOutput* GOutput = nullptr;

QString Native(const QString& path) {
  return QDir::toNativeSeparators(path);
}

// Root passes every permission check; a folder or file that nobody may
// write to is still taken as read-only, as it is for everyone else.
bool Writable(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  if (::access(name.constData(), W_OK) != 0) return false;
  struct stat info {};
  return ::geteuid() != 0 || (::stat(name.constData(), &info) == 0 && (info.st_mode & 0222));
}

std::unique_ptr<TFileOutputDevice> FileDeviceFor(const QString& fileName) {
  const QString ext = QFileInfo(fileName).suffix().toLower();
  const TDeviceInfo* info = TDeviceRegistry::Instance().FindByExtension(ext);
  if (!info) {
    QString message;
    TFileReportOutput::IsSupported(fileName, &message);
    throw EReportDeviceError(message);
  }
  std::unique_ptr<TOutputDevice> device = info->Create();
  if (!dynamic_cast<TFileOutputDevice*>(device.get()))
    throw EReportDeviceError(QStringLiteral("%1 is not a file device.").arg(info->Name));
  return std::unique_ptr<TFileOutputDevice>(static_cast<TFileOutputDevice*>(device.release()));
}

// ".pdf, .csv or .png": the formats of the list that have something to
// write for the document.
QString FormatsThatHold(const TReportDocument& document) {
  QStringList usable;
  for (const QString& ext : TFileReportOutput::Extensions()) {
    const TDeviceInfo* info = TDeviceRegistry::Instance().FindByExtension(ext);
    if (!info) continue;
    const std::unique_ptr<TOutputDevice> device = info->Create();
    const auto* file = dynamic_cast<const TFileOutputDevice*>(device.get());
    if (file && file->NothingToWrite(document).isEmpty()) usable << QLatin1Char('.') + ext;
  }
  if (usable.size() < 2) return usable.join(QString());
  const QString last = usable.takeLast();
  return usable.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

}  // namespace

IReportOutput& ReportOutput() {
  static TPreviewOutput preview;
  return GOutput ? *GOutput : preview;
}

void SetReportOutput(IReportOutput* output) {
  GOutput = output;
}

TReportOutputScope::TReportOutputScope(IReportOutput& output) : FPrevious(GOutput) {
  GOutput = &output;
}

TReportOutputScope::~TReportOutputScope() {
  GOutput = FPrevious;
}

TFileReportOutput::TFileReportOutput(QString fileName) : FFileName(std::move(fileName)) {}

TFileReportOutput::~TFileReportOutput() = default;

QStringList TFileReportOutput::Extensions() {
  return {QStringLiteral("pdf"), QStringLiteral("txt"), QStringLiteral("csv"),
          QStringLiteral("png"), QStringLiteral("xlsx")};
}

bool TFileReportOutput::IsSupported(const QString& fileName, QString* message) {
  const QString ext = QFileInfo(fileName).suffix().toLower();
  if (Extensions().contains(ext)) return true;
  if (message)
    *message = QStringLiteral("The output file \"%1\" must end in .%2.")
                   .arg(fileName, Extensions().join(QStringLiteral(", .")));
  return false;
}

void TFileReportOutput::CheckTarget() const {
  const QFileInfo info(FFileName);
  const QString path = Native(FFileName);
  const qsizetype nameBytes = QFile::encodeName(info.fileName()).size();
  if (nameBytes == 0)
    throw EReportDeviceError(QStringLiteral("The output file \"%1\" has no file name.").arg(path));
  if (nameBytes > NAME_MAX)
    throw EReportDeviceError(
        QStringLiteral("The output file name is too long (%2 bytes, at most %3): \"%1\".")
            .arg(path)
            .arg(nameBytes)
            .arg(NAME_MAX));
  if (QFile::encodeName(info.absoluteFilePath()).size() >= PATH_MAX)
    throw EReportDeviceError(
        QStringLiteral("The output file path is too long (at most %2 bytes): \"%1\".")
            .arg(path)
            .arg(PATH_MAX - 1));
  if (info.isDir())
    throw EReportDeviceError(QStringLiteral("The output file \"%1\" is a folder.").arg(path));
  const QFileInfo folder(info.absolutePath());
  if (!folder.exists())
    throw EReportDeviceError(
        QStringLiteral("The folder \"%2\" of the output file \"%1\" does not exist.")
            .arg(path, Native(folder.filePath())));
  if (!folder.isDir())
    throw EReportDeviceError(
        QStringLiteral("The output file \"%1\" cannot be written: \"%2\" is not a folder.")
            .arg(path, Native(folder.filePath())));
  if (!Writable(folder.filePath()) || ::access(QFile::encodeName(folder.filePath()), X_OK) != 0)
    throw EReportDeviceError(
        QStringLiteral("The output file \"%1\" cannot be written: the folder \"%2\" is read-only.")
            .arg(path, Native(folder.filePath())));
  if (info.exists() && !Writable(info.absoluteFilePath()))
    throw EReportDeviceError(QStringLiteral("The output file \"%1\" is read-only.").arg(path));
}

QString TFileReportOutput::NextFileName() const {
  if (FDelivered == 0) return FFileName;
  const QFileInfo info(FFileName);
  return info.dir().filePath(QStringLiteral("%1_%2.%3")
                                 .arg(info.completeBaseName())
                                 .arg(FDelivered + 1)
                                 .arg(info.suffix()));
}

void TFileReportOutput::Deliver(const TReportDocument& document) {
  const QString fileName = NextFileName();
  try {
    std::unique_ptr<TFileOutputDevice> device = FileDeviceFor(fileName);
    const QString empty = device->NothingToWrite(document);
    if (!empty.isEmpty())
      throw EReportDeviceError(
          QStringLiteral("Nothing was written to \"%1\": %2. The report can be written as %3.")
              .arg(Native(fileName), empty, FormatsThatHold(document)));
    device->SetFileName(fileName);
    device->Stage(document, FStaged);
  } catch (...) {
    FFailed = true;
    throw;
  }
  ++FDelivered;
}

namespace {
// The files an entry writes by itself go to a folder the program names (the
// documents folder), which a fresh account may not have yet. A folder that
// cannot be made is left to the write, which names the file.
void MakeFolderOf(const QString& fileName) {
  QDir().mkpath(QFileInfo(fileName).absolutePath());
}
}  // namespace

QString IReportOutput::DeliverFile(const TReportDocument& document, const QString& deviceName,
                                   const QString& fileName) {
  std::unique_ptr<TOutputDevice> device = TDeviceRegistry::Instance().Create(deviceName);
  auto* file = dynamic_cast<TFileOutputDevice*>(device.get());
  if (!file) throw EReportDeviceError(QStringLiteral("%1 is not a file device.").arg(deviceName));
  MakeFolderOf(fileName);
  file->SetFileName(fileName);
  file->Print(document);
  return fileName;
}

QString TFileReportOutput::DeliverFile(const TReportDocument& document, const QString& deviceName,
                                       const QString&) {
  const QString fileName = NextFileName();
  try {
    std::unique_ptr<TOutputDevice> device = TDeviceRegistry::Instance().Create(deviceName);
    auto* file = dynamic_cast<TFileOutputDevice*>(device.get());
    if (!file) throw EReportDeviceError(QStringLiteral("%1 is not a file device.").arg(deviceName));
    file->SetFileName(fileName);
    file->Stage(document, FStaged);
  } catch (...) {
    FFailed = true;
    throw;
  }
  ++FDelivered;
  return fileName;
}

QString IReportOutput::DeliverBytes(const QByteArray& bytes, const QString& fileName) {
  MakeFolderOf(fileName);
  TStagedFiles staged;
  QFile file(staged.Add(fileName));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
    throw EReportDeviceError(
        QStringLiteral("The file \"%1\" could not be written.").arg(Native(fileName)));
  file.close();
  staged.Commit();
  return fileName;
}

QString TFileReportOutput::DeliverBytes(const QByteArray& bytes, const QString&) {
  const QString fileName = NextFileName();
  try {
    QFile file(FStaged.Add(fileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
      throw EReportDeviceError(
          QStringLiteral("The file \"%1\" could not be written.").arg(Native(fileName)));
  } catch (...) {
    FFailed = true;
    throw;
  }
  ++FDelivered;
  return fileName;
}

bool TFileReportOutput::KeepLogRow(const std::function<void()>& write) {
  FLogRows.push_back(write);
  return true;
}

void TFileReportOutput::Finish() {
  std::vector<std::function<void()>> rows = std::move(FLogRows);
  FLogRows.clear();
  if (FFailed || FDelivered == 0) {
    FStaged.Discard();
    return;
  }
  const QStringList files = FStaged.Targets();
  FStaged.Commit();
  FWritten << files;
  for (const std::function<void()>& write : rows) write();
}
