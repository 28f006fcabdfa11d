#pragma once

#include "reports/engine/OutputDevice.h"

#include <QImage>
#include <QStringList>

#include <functional>

class TStagedFiles;

// Pages as PNG pictures.
class TPngDevice {
 public:
  int Dpi = 150;

  QImage RenderPage(const TReportPage& page) const;
  // One file per page. A one-page document goes to fileName itself; longer
  // ones to "<name>_<n>.png" with n counted from 1 and zero-padded so the
  // files sort in page order. All pages are written before any file
  // appears, and none appears when one fails. Returns the files written;
  // throws EReportDeviceError.
  QStringList Write(const TReportDocument& document, const QString& fileName) const;
  // The pages into temporaries of `files`, stopping when `cancelled` says so.
  void Stage(const TReportDocument& document, const QString& fileName, TStagedFiles& files,
             const std::function<bool()>& cancelled = {}) const;
  static QStringList FileNames(const QString& fileName, int pageCount);
};

// The PNG pictures as a registered file device.
class TPngFileDevice : public TFileOutputDevice {
 public:
  QString DeviceName() const override { return QStringLiteral("PNGFile"); }
  QString Description() const override { return QStringLiteral("PNG Pictures"); }
  QString DefaultExt() const override { return QStringLiteral("png"); }
  QString FileFilter() const override { return QStringLiteral("PNG pictures|*.png"); }

  void Stage(const TReportDocument& document, TStagedFiles& files) override;

 protected:
  void WriteFile(const TReportDocument& document, const QString& path) override;
};
