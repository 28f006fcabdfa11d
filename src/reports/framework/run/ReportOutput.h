#pragma once

#include "reports/engine/StagedFiles.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct TReportDocument;

// Where a printed layout goes. The window shows the modal preview; headless
// runs write the file named on the command line; tests keep the pages.
class IReportOutput {
 public:
  virtual ~IReportOutput() = default;
  // Called once per printed layout, after its pages are generated; returns
  // when the user has closed the preview or the file is written.
  virtual void Deliver(const TReportDocument& document) = 0;
  // The transaction-log row of a printed report as a write that needs
  // nothing of the run. An output whose delivery can still fail after the
  // run (the files of a headless run) keeps it, writes it once its files are
  // in place, and returns true. By default the caller writes it at once, so
  // the window logs the run when the preview opens.
  virtual bool KeepLogRow(const std::function<void()>& write) {
    (void)write;
    return false;
  }
  // A report that is a file of its own (the juvenile-justice text files):
  // written with the device named `deviceName` to `fileName`, at once and
  // whole or not at all. A headless run writes it to its own file instead.
  // Returns the file written. Throws EReportDeviceError naming the file.
  virtual QString DeliverFile(const TReportDocument& document, const QString& deviceName,
                              const QString& fileName);
  // A file an entry writes byte for byte itself (the state submission
  // files), at once and whole or not at all; a headless run stages it as its
  // own file instead. Returns the file written. Throws EReportDeviceError.
  virtual QString DeliverBytes(const QByteArray& bytes, const QString& fileName);
};

// The output in force; the preview until something else is installed.
IReportOutput& ReportOutput();
// Installs an output (not owned; nullptr restores the preview).
void SetReportOutput(IReportOutput* output);

class TReportOutputScope {
 public:
  explicit TReportOutputScope(IReportOutput& output);
  ~TReportOutputScope();
  TReportOutputScope(const TReportOutputScope&) = delete;
  TReportOutputScope& operator=(const TReportOutputScope&) = delete;

 private:
  IReportOutput* FPrevious;
};

// Writes each delivered report to one file whose extension picks the device:
// .pdf, .txt, .csv, .xlsx, .png (one picture per page). A run that prints
// several layouts numbers the later files "<name>_2.<ext>" and on. Nothing
// is in place until Finish, which puts every file of the run in place and
// then writes the log rows the run kept here; a run whose delivery failed
// leaves no file and no row.
class TFileReportOutput : public IReportOutput {
 public:
  explicit TFileReportOutput(QString fileName);
  ~TFileReportOutput() override;

  // Whether the extension names a device; the message for the user if not.
  static bool IsSupported(const QString& fileName, QString* message = nullptr);
  static QStringList Extensions();

  // Refuses, before anything runs, a file that could not be written: a
  // missing or read-only folder, a folder of that name, a read-only file, a
  // name too long. Throws EReportDeviceError naming the path.
  void CheckTarget() const;

  // Writes the report beside its file under a temporary name. Refuses a
  // report the device would write an empty file for, naming the formats
  // that can hold it. Throws EReportDeviceError.
  void Deliver(const TReportDocument& document) override;
  bool KeepLogRow(const std::function<void()>& write) override;
  // Stages the report with the named device as the run's next file.
  QString DeliverFile(const TReportDocument& document, const QString& deviceName,
                      const QString& fileName) override;
  QString DeliverBytes(const QByteArray& bytes, const QString& fileName) override;
  // Puts the delivered files in place, then writes the kept log rows; after
  // a failed delivery, or none, it puts nothing in place and writes no row.
  // Throws EReportDeviceError naming the file (nothing in place, no row).
  void Finish();
  // Files in place.
  const QStringList& Written() const { return FWritten; }

 private:
  QString NextFileName() const;

  QString FFileName;
  QStringList FWritten;
  int FDelivered = 0;
  bool FFailed = false;
  TStagedFiles FStaged;
  std::vector<std::function<void()>> FLogRows;
};
