#pragma once

#include "fixtures/ReportRunFixture.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/MemoryDataSource.h"
#include "signatures/SignatureDataSets.h"
#include "signatures/SignaturePad.h"
#include "signatures/dmSignatures.h"
#include "signatures/fraSignatureBase.h"

#include <QTemporaryDir>

// The signature store on the report fixture's database, configured as the
// demo is: boxes 1 inmate, 2 officer, 3 witness (captured) and 4 a
// non-captured officer box; report "38" "Medical Screening" used, PDF,
// errors shown. Booking B9 has an older signed attachment OLD with three
// signature rows.
class SignatureFixture : public ReportRunFixture {
 public:
  void SetUp() override {
    ReportRunFixture::SetUp();
    dtmSignatures = new TdtmSignatures();
    dtmSignatures->SetConnection(&dtmJailAdminReports->dbJail);
    AddBox(1, "Inmate Signature", 1, true);
    AddBox(2, "Officer Signature", 2, true);
    AddBox(3, "Witness Signature", 4, true);
    AddBox(4, "Supervisor", 2, false);
    Exec(
        "INSERT INTO CfgSignatureReports (UniqueKey, ReportName, ProgramGroup, Used, "
        "ShowSignatureFrameError, ExportType, ReportDesigner, SubReportParamNames) VALUES "
        "('38', 'Medical Screening', 'JAIL', 1, 1, '0', 'RB', '')");
    Exec(
        "INSERT INTO JBAttachments (UniqueKey, AttachedToFKey, AddedByFKey, DateAdded, FileName, "
        "Attachment) VALUES ('OLD', 'B9', '100', '2014-01-01 10:00:00', 'old.pdf', X'25504446')");
    for (int pos : {1, 2, 3})
      Exec(
          "INSERT INTO AttachmentSignatures (UniqueKey, AttachmentFKey, Pos, SignatureType, "
          "SIGNATUREIMAGE, BINDINGINFO) VALUES (?1, 'OLD', ?2, ?3, X'424D00', 'OTHER-PROGRAM')",
          {QStringLiteral("OLDSIG%1").arg(pos), pos, pos == 3 ? 4 : pos});
    ASSERT_TRUE(Temp.isValid());
    Statements.clear();
  }

  void TearDown() override {
    DeleteGlobal(dtmSignatures);
    ReportRunFixture::TearDown();
  }

  void AddBox(int pos, const char* caption, int type, bool capture) {
    Exec(
        "INSERT INTO CfgSignatureFields (UniqueKey, Pos, Caption, DeviceType, SignatureField, "
        "BindingField, SignatureType, ComPort, Capture) VALUES (?1, ?2, ?3, 0, 'SIGNATUREIMAGE', "
        "'BINDINGINFO', ?4, 1, ?5)",
        {QStringLiteral("BOX%1").arg(pos), pos, QString::fromLatin1(caption), type, capture});
  }

  // Every stored row of both tables, as text, for comparing before and after.
  QStringList StoredRows() const {
    QStringList rows;
    for (const char* sql :
         {"SELECT UniqueKey, AttachedToFKey, AddedByFKey, DateAdded, FileName, "
          "hex(Attachment) FROM JBAttachments ORDER BY UniqueKey",
          "SELECT UniqueKey, AttachmentFKey, Pos, SignatureType, hex(SIGNATUREIMAGE), "
          "BINDINGINFO FROM AttachmentSignatures ORDER BY UniqueKey"})
      for (const auto& row : Db->Run(QString::fromLatin1(sql)).Rows) {
        QStringList fields;
        for (const QVariant& v : row) fields << v.toString();
        rows << fields.join('|');
      }
    return rows;
  }

  int Count(const char* sql) const { return Db->Run(QString::fromLatin1(sql)).Rows[0][0].toInt(); }

  // A stroke of n samples across the pad.
  static TSignatureStroke Stroke(int n, int y = 300) {
    TSignatureStroke stroke;
    for (int i = 0; i < n; ++i) stroke.emplace_back(100 + i * 10, y + (i % 7) * 5);
    return stroke;
  }

  static void Sign(TfraSignatureBase& frame, int points) {
    frame.Edit(false);
    const TSignatureStroke stroke = Stroke(points);
    for (std::size_t i = 0; i < stroke.size(); ++i) frame.Pad().AddSample(stroke[i], i == 0);
  }

  QTemporaryDir Temp;
};
