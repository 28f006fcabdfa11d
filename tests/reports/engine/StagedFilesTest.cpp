#include "reports/engine/PngDevice.h"
#include "reports/engine/ReportDeviceError.h"
#include "reports/engine/StagedFiles.h"

#include "fixtures/FullDisk.h"
#include "fixtures/ReportDocumentFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace DocFixture;

namespace {

class StagedFilesTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return FDir.filePath(name); }
  QStringList Files() const { return QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden); }
  void Put(const QString& name, const QByteArray& bytes) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  static void Fill(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QTemporaryDir FDir;
};

TEST_F(StagedFilesTest, NothingIsReplacedUntilEveryFileIsOnDisk) {
  Put("b.txt", "old b");
  {
    TStagedFiles files;
    Fill(files.Add(Path("a.txt")), "new a");
    Fill(files.Add(Path("b.txt")), "new b");
    EXPECT_EQ(files.Targets(), (QStringList{Path("a.txt"), Path("b.txt")}));
    TFullDiskAt full(2);
    try {
      files.Commit();
      FAIL() << "the full disk went unnoticed";
    } catch (const EReportDeviceError& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()),
                QStringLiteral("The file \"%1\" could not be written: No space left on device")
                    .arg(Path("b.txt")));
    }
  }
  EXPECT_EQ(Files(), QStringList{"b.txt"}) << "no temporary, no new file";
  QFile old(Path("b.txt"));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "old b");
}

TEST_F(StagedFilesTest, CommittedFilesReplaceTheirTargetsAndUncommittedOnesGo) {
  Put("a.txt", "old a");
  {
    TStagedFiles files;
    Fill(files.Add(Path("a.txt")), "new a");
    files.Commit();
    TStagedFiles dropped;
    Fill(dropped.Add(Path("c.txt")), "never");
  }
  EXPECT_EQ(Files(), QStringList{"a.txt"});
  QFile a(Path("a.txt"));
  ASSERT_TRUE(a.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), "new a");
}

TEST_F(StagedFilesTest, ANameAtTheLengthLimitStillGetsItsTemporary) {
  const QString name = QString(251, QLatin1Char('n')) + ".pdf";
  TStagedFiles files;
  Fill(files.Add(Path(name)), "pdf");
  files.Commit();
  EXPECT_EQ(Files(), QStringList{name});
}

TEST_F(StagedFilesTest, AFolderInTheWayFailsBeforeAnythingIsReplaced) {
  ASSERT_TRUE(QDir(FDir.path()).mkdir("b.txt"));
  TStagedFiles files;
  Fill(files.Add(Path("a.txt")), "a");
  Fill(files.Add(Path("b.txt")), "b");
  EXPECT_THROW(files.Commit(), EReportDeviceError);
  EXPECT_TRUE(Files().isEmpty()) << Files().join(", ").toStdString();
}

TEST_F(StagedFilesTest, PngPagesAreAllWrittenOrNone) {
  const TReportDocument doc = Document({Page({PrintedText("one", QRectF(10, 10, 40, 6))}),
                                        Page({PrintedText("two", QRectF(10, 10, 40, 6))}),
                                        Page({PrintedText("three", QRectF(10, 10, 40, 6))})});
  TPngDevice png;
  png.Dpi = 20;
  {
    TFullDiskAt full(2);
    EXPECT_THROW(png.Write(doc, Path("roster.png")), EReportDeviceError);
  }
  EXPECT_TRUE(Files().isEmpty()) << Files().join(", ").toStdString();

  TPngFileDevice device;
  device.SetFileName(Path("roster.png"));
  device.Print(doc);
  EXPECT_EQ(Files(), (QStringList{"roster_1.png", "roster_2.png", "roster_3.png"}));
}

}  // namespace
