#include "SignatureFixture.h"

#include "signatures/SignatureBinding.h"
#include "signatures/SignatureImage.h"
#include "signatures/SignatureSave.h"

#include <QDir>
#include <QFile>

namespace {

class SignatureStoreTest : public SignatureFixture {
 public:
  // Three accepted boxes as the form hands them to the save.
  std::vector<TSignatureSaveBox> Boxes(const QString& signatureField = "SIGNATUREIMAGE") {
    std::vector<TSignatureSaveBox> boxes;
    for (auto [pos, type] : {std::pair{1, 1}, {2, 2}, {3, 4}}) {
      TSignatureSaveBox box;
      box.Pos = pos;
      box.SignatureType = type;
      box.SignatureField = pos == 2 ? signatureField : QStringLiteral("SIGNATUREIMAGE");
      box.BindingField = QStringLiteral("BINDINGINFO");
      const TSignatureStrokes strokes{Stroke(30 + pos)};
      box.Image = [strokes] {
        return SignatureBitmap(strokes, QDateTime(QDate(2015, 3, 5), QTime(9, 0)));
      };
      box.Binding = [strokes](const QString& file) {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return SignatureBinding::Make(strokes, f.readAll());
      };
      boxes.push_back(box);
    }
    return boxes;
  }

  TSignatureExport Export() {
    TSignatureExport settings;
    settings.ReportName = QStringLiteral("Medical Screening");
    settings.TempRoot = Temp.path();
    settings.Moment = QDateTime(QDate(2015, 3, 5), QTime(9, 8, 7));
    settings.Write = [](const QString& path) {
      QFile file(path);
      file.open(QIODevice::WriteOnly);
      file.write("%PDF-1.4 signed document");
    };
    return settings;
  }

  QStringList TempFiles() const {
    return QDir(Temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  }
};

TEST_F(SignatureStoreTest, ReportsUsedOnlyForAConfiguredReport) {
  EXPECT_TRUE(dtmSignatures->ReportsUsed("38"));
  EXPECT_FALSE(dtmSignatures->ReportsUsed("39"));
  EXPECT_FALSE(dtmSignatures->ReportsUsed("38' OR '1' = '1"));
  EXPECT_EQ(dtmSignatures->ListReportsByGroup("JAIL").size(), 1u);
}

TEST_F(SignatureStoreTest, BoxesAreTheCapturedOnesWithoutExcludedTypes) {
  auto positions = [] {
    std::vector<int> pos;
    for (const TSignatureFieldRow& row : dtmSignatures->SignatureFields()) pos.push_back(row.Pos);
    return pos;
  };
  EXPECT_EQ(positions(), (std::vector<int>{1, 2, 3}));
  dtmSignatures->SetExcludeSignatureTypes("4");
  EXPECT_EQ(positions(), (std::vector<int>{1, 2}));
  dtmSignatures->SetShowNonCapturedSignatures(true);
  EXPECT_EQ(positions(), (std::vector<int>{1, 2, 4}));
  // Only numbers reach the statement.
  dtmSignatures->SetExcludeSignatureTypes("4) OR (1 = 1");
  EXPECT_EQ(positions(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(SignatureStoreTest, ATwoPartKeyFillsTwoKeyFields) {
  dtmSignatures->SetAttachedToFKeyFields("AttachedToFKey;AddedByFKey");
  dtmSignatures->SetAttachedToFKey("B1;X7");
  ASSERT_TRUE(dtmSignatures->CreateAttachmentRecord());
  const auto rows =
      Db->Run("SELECT AttachedToFKey, AddedByFKey FROM JBAttachments WHERE UniqueKey <> 'OLD'")
          .Rows;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0].toString(), "B1");
  EXPECT_EQ(rows[0][1].toString(), "X7");
}

TEST_F(SignatureStoreTest, SettingTheAttachedToKeyEmptiesTheReportDataSets) {
  TSignatureDataSets sets;
  ASSERT_TRUE(dtmSignatures->AddSignatureDataSets(sets.All()));
  dtmSignatures->SetAttachedToFKey("B1");
  ASSERT_TRUE(dtmSignatures->CreateAttachmentRecord());
  ASSERT_TRUE(dtmSignatures->CreateSignatureRecord(1, 1));
  ASSERT_TRUE(dtmSignatures->CreateSignatureRecord(2, 2));
  dtmSignatures->RefreshSignatureDataSets();
  EXPECT_EQ(sets.Inmate.Data.RowCount(), 1);
  EXPECT_EQ(sets.Officer.Data.RowCount(), 1);
  EXPECT_EQ(sets.Witness.Data.RowCount(), 0);
  dtmSignatures->SetAttachedToFKey("B2");
  for (TSignatureClientDataSet* set : sets.All()) EXPECT_EQ(set->Data.RowCount(), 0);
  dtmSignatures->RemoveSignatureDataSets(sets.All());
}

TEST_F(SignatureStoreTest, SaveKeepsTheOlderDocumentAndStoresOnlyNewSignatures) {
  const QStringList before = StoredRows();
  TSignatureDataSets sets;
  dtmSignatures->AddSignatureDataSets(sets.All());
  dtmSignatures->SetAttachedToFKey("B9");
  // What the regenerated report reads: each kind's new signature with its image.
  QStringList printed;
  TSignatureExport settings = Export();
  settings.Refresh = [&] {
    for (TSignatureClientDataSet* set : sets.All()) {
      TReportPipeline pipeline("pp", &set->Data);
      printed << QString::number(set->Data.RowCount()) +
                     (pipeline.GetFieldValue("SIGNATUREIMAGE").toByteArray().startsWith("BM")
                          ? " BM"
                          : " none");
    }
  };
  ASSERT_TRUE(SaveSignedDocument(*dtmSignatures, Boxes(), settings));
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
  EXPECT_EQ(printed, (QStringList{"1 BM", "1 BM", "1 BM"}));

  // The older document and its rows are byte-identical.
  const QStringList after = StoredRows();
  for (const QString& row : before) EXPECT_TRUE(after.contains(row)) << row.toStdString();
  const QString key = dtmSignatures->AttachmentUniqueKey();
  const auto attachment =
      Db->Run("SELECT FileName, Attachment, AttachedToFKey FROM JBAttachments WHERE UniqueKey = ?1",
              {key})
          .Rows;
  ASSERT_EQ(attachment.size(), 1u);
  EXPECT_EQ(attachment[0][0].toString(), "Medical Screening Signed 150305090807.pdf");
  EXPECT_EQ(attachment[0][2].toString(), "B9");
  const QByteArray document = attachment[0][1].toByteArray();
  const auto signatures = Db->Run(
                                "SELECT Pos, SIGNATUREIMAGE, BINDINGINFO FROM AttachmentSignatures "
                                "WHERE AttachmentFKey = ?1 ORDER BY Pos",
                                {key})
                              .Rows;
  ASSERT_EQ(signatures.size(), 3u);
  for (const auto& row : signatures) {
    EXPECT_TRUE(row[1].toByteArray().startsWith("BM"));
    EXPECT_EQ(SignatureBinding::Verify(row[2].toString(), document),
              SignatureBinding::TCheck::bcValid);
    QByteArray changed = document;
    changed[3] = changed[3] ^ 1;
    EXPECT_EQ(SignatureBinding::Verify(row[2].toString(), changed),
              SignatureBinding::TCheck::bcMismatch);
  }
  // The report's tables hold the new document's signatures only.
  EXPECT_EQ(sets.Inmate.Data.RowCount(), 1);
  EXPECT_EQ(sets.Witness.Data.RowCount(), 1);
  EXPECT_NE(sets.Inmate.Data.Value(0, 0).toString(), "OLDSIG1");
  // The exported file is gone.
  EXPECT_TRUE(TempFiles().isEmpty()) << TempFiles().join('|').toStdString();
  dtmSignatures->RemoveSignatureDataSets(sets.All());
}

TEST_F(SignatureStoreTest, EveryFailedSaveLeavesNoRowAndNoFile) {
  struct TCase {
    const char* Name;
    std::function<void(std::vector<TSignatureSaveBox>&, TSignatureExport&)> Break;
    const char* Message;
  };
  const TCase cases[] = {
      {"no attachment table",
       [](auto&, auto&) { dtmSignatures->SetAttachmentTableName("NoSuchTable"); },
       "The attachement record could not be created."},
      {"image column unknown", [](auto& boxes, auto&) { boxes[1].SignatureField = "NOSUCHCOLUMN"; },
       "The signature record could not be created."},
      {"binding column unknown",
       [](auto& boxes, auto&) { boxes[2].BindingField = "SIGNATUREIMAGE] = 1; --"; },
       "The signature record could not be created."},
      {"regeneration fails",
       [](auto&, auto& exp) { exp.Refresh = [] { throw Exception("out of paper"); }; },
       "out of paper / Procedure : TfrmSignatureReporting.RefreshReport"},
      {"no temporary folder",
       [this](auto&, auto& exp) { exp.TempRoot = Temp.path() + "/missing/deeper"; },
       "The temporary directory could not be located.  The file was not \r\nsaved."},
      {"export fails",
       [](auto&, auto& exp) {
         exp.Write = [](const QString& path) {
           QFile(path).open(QIODevice::WriteOnly);
           throw Exception("disk full");
         };
       },
       "disk full"},
      {"document cannot be read",
       [](auto&, auto& exp) { exp.Write = [](const QString& path) { QDir().mkdir(path); }; },
       "File cannot be opened. It is most likely used by another application."},
  };
  const QStringList before = StoredRows();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Prompts.ClearPrompts();
    dtmSignatures->SetAttachmentTableName("JBAttachments");
    dtmSignatures->SetAttachedToFKey("B9");
    auto boxes = Boxes();
    auto settings = Export();
    c.Break(boxes, settings);
    EXPECT_FALSE(SaveSignedDocument(*dtmSignatures, boxes, settings));
    EXPECT_EQ(Messages(), QStringList{QString::fromLatin1(c.Message)});
    EXPECT_EQ(StoredRows(), before);
    EXPECT_TRUE(TempFiles().isEmpty()) << TempFiles().join('|').toStdString();
  }
  // A retry after a failure stores one document, not two.
  dtmSignatures->SetAttachmentTableName("JBAttachments");
  ASSERT_TRUE(SaveSignedDocument(*dtmSignatures, Boxes(), Export()));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM JBAttachments"), 2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM AttachmentSignatures"), 6);
}

TEST(SignatureFileNames, NameSignedMomentAndExtension) {
  const QDateTime moment(QDate(2015, 3, 5), QTime(14, 7, 9));
  using SignatureFiles::TksExportFileType;
  struct TCase {
    const char* Name;
    TksExportFileType Type;
    const char* File;
  };
  const TCase cases[] = {
      {"Medical Screening", TksExportFileType::eftPDF, "Medical Screening Signed 150305140709.pdf"},
      {"", TksExportFileType::eftPDF, "Signed 150305140709.pdf"},
      {"  Screening  ", TksExportFileType::eftRTF, "Screening   Signed 150305140709.rtf"},
      {"A/B:..", TksExportFileType::eftXLS, "A_B__ Signed 150305140709.xls"},
      {"..\x01x", TksExportFileType::eftPDF, "__x Signed 150305140709.pdf"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(SignatureFiles::ExportFileName(QString::fromLatin1(c.Name), moment, c.Type),
              QString::fromLatin1(c.File))
        << c.Name;
}

TEST(SignatureStrokeFiles, StrokesBetweenEmptyLinesAndClearErrors) {
  QTemporaryDir dir;
  auto write = [&](const char* name, const char* text) {
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return f.fileName();
  };
  TSignatureStrokes strokes;
  QString error;
  ASSERT_TRUE(SignatureFiles::ReadStrokeFile(write("ok", "1,2\n3,4\n\n\n5,6\n"), strokes, error));
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_EQ(strokes[0].size(), 2u);
  EXPECT_EQ(strokes[1][0], QPoint(5, 6));
  EXPECT_FALSE(SignatureFiles::ReadStrokeFile(write("bad", "1,2\nx,4\n"), strokes, error));
  EXPECT_TRUE(error.contains("Line 2")) << error.toStdString();
  EXPECT_FALSE(SignatureFiles::ReadStrokeFile(write("empty", "\n\n"), strokes, error));
  EXPECT_FALSE(SignatureFiles::ReadStrokeFile(dir.filePath("missing"), strokes, error));
}

}  // namespace
