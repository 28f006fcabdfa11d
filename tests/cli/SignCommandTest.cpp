#include "ProgramRunner.h"
#include "cli/CliArguments.h"
#include "cli/RunOptions.h"
#include "fixtures/PdfTools.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kClosing = QStringLiteral(
    "The file has been successfully created and saved as an attachment.  Do you want to close "
    "this form?");

TEST(SignOptionTest, EachSignGivesAPositionAndAFile) {
  const QStringList head = {"Sel1MedScreenActiveClick", "--as", "DEMO", "FA", "--out", "x.pdf"};
  const TRunOptions options =
      ParseRunOptions(head + QStringList{"--sign", "1=a.txt", "--sign", "3=/tmp/b c.txt"});
  ASSERT_EQ(options.Signatures.size(), 2u);
  EXPECT_EQ(options.Signatures[0], (std::pair<int, QString>{1, "a.txt"}));
  EXPECT_EQ(options.Signatures[1], (std::pair<int, QString>{3, "/tmp/b c.txt"}));
  for (const char* bad : {"x=a.txt", "1=", "=a.txt", "1"})
    EXPECT_THROW(ParseRunOptions(head + QStringList{"--sign", bad}), ECommandLineError) << bad;
}

// A headless signing on a small demo jail: the screening of an active
// booking is signed on its three boxes and filed as an attachment.
class SignCommandTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    Folder = new QTemporaryDir;
    Database = Folder->filePath("demo.db");
    ASSERT_EQ(RunProgram({"demo-db", Database, "--scale", "0"}).ExitCode, 0);
  }
  static void TearDownTestSuite() {
    delete Folder;
    Folder = nullptr;
  }

  static QString Sql(const QString& sql) {
    const TRun run = RunProgram({"sql", "--db", Database, sql});
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    return run.Out.section('\n', 1, 1).trimmed();
  }

  static QString Write(const QString& name, const QByteArray& text) {
    QFile file(Folder->filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return file.fileName();
  }

  static TRun Sign(const QString& bookNo, const QStringList& extra) {
    return RunProgram(QStringList{"run", "Sel1MedScreenActiveClick", "--as", "DEMO", "FA",
                                  "--facility", "MAIN", "--db", Database, "--inmate", bookNo,
                                  "--from", "01/01/2000 12:00 AM", "--to", "12/31/2035 11:59 PM"} +
                      extra);
  }

  static inline QTemporaryDir* Folder = nullptr;
  static inline QString Database;
};

TEST_F(SignCommandTest, TheSignedScreeningIsFiledAndPrinted) {
  const QString bookNo =
      Sql("SELECT TOP 1 M.BOOKNO FROM JBMEDI M JOIN JAILBOOK B ON B.BOOKNO = M.BOOKNO WHERE "
          "B.FACICODE = "
          "'MAIN' AND (B.NAMERELEAS = 0 OR B.NAMERELEAS IS NULL) ORDER BY M.BOOKNO DESC");
  ASSERT_FALSE(bookNo.isEmpty());
  QByteArray strokes;
  for (int i = 0; i < 30; ++i) strokes += QByteArray::number(100 + i * 20) + ",300\n";
  strokes += "\n150,350\n160,360\n";
  const QString file = Write("strokes.txt", strokes);
  const QString out = Folder->filePath("signed.pdf");
  const QString count =
      "SELECT COUNT(*) FROM JBAttachments WHERE AttachedToFKey = '" + bookNo + "'";
  const int before = Sql(count).toInt();
  const TRun run = Sign(bookNo, {"--sign", "1=" + file, "--sign", "2=" + file, "--sign",
                                 "3=" + file, "--answer", kClosing + "=No", "--out", out});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_TRUE(PdfTools::Text(out).contains("Medical Screening Report"));
  EXPECT_EQ(Sql(count).toInt(), before + 1);
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM AttachmentSignatures S JOIN JBAttachments A ON "
                "A.UniqueKey = S.AttachmentFKey WHERE A.AttachedToFKey = '" +
                bookNo +
                "' AND S.SIGNATUREIMAGE IS NOT NULL AND S.BINDINGINFO LIKE "
                "'TALLYHOUSE-SIGNATURE-BINDING 1%'"),
            "3");
}

TEST_F(SignCommandTest, AMalformedStrokeFileIsBadInputAndWritesNothing) {
  const QString before = Sql("SELECT COUNT(*) FROM JBAttachments");
  const QString file = Write("bad.txt", "100,200\nabc\n");
  const TRun run = Sign("X", {"--sign", "1=" + file, "--out", Folder->filePath("bad.pdf")});
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_TRUE(run.Err.contains("Line 2 of the stroke file")) << run.Err.toStdString();
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM JBAttachments"), before);
  EXPECT_FALSE(QFile::exists(Folder->filePath("bad.pdf")));
}

}  // namespace
