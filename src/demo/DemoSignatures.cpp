#include "demo/DemoSignatures.h"

#include "core/Exception.h"

#include <sqlite3.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QString>

namespace {

void Exec(sqlite3* db, const QString& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    const QString message = QString::fromUtf8(error ? error : "unknown error");
    sqlite3_free(error);
    throw EDatabaseError(QStringLiteral("Demo signatures: ") + message);
  }
}

// A signature bitmap as the pad stores them: 422 x 74, white, one wave.
QByteArray SignatureBitmap(int seed) {
  QImage image(422, 74, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 2));
    QPolygon wave;
    for (int x = 20; x < 400; x += 8) wave << QPoint(x, 32 + ((x / 8 + seed) % 5 - 2) * 7);
    painter.drawPolyline(wave);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}

// The screening of an active booking of MAIN, by booking number, `skip`
// of them passed over.
QString ActiveScreening(int skip) {
  return QStringLiteral(
             "SELECT M.MEDICALNO FROM JBMEDI M JOIN JAILBOOK B ON B.BOOKNO = M.BOOKNO WHERE "
             "B.FACICODE = 'MAIN' AND (B.NAMERELEAS = 0 OR B.NAMERELEAS IS NULL) ORDER BY "
             "M.BOOKNO, M.MEDICALNO LIMIT 1 OFFSET %1")
      .arg(skip);
}

}  // namespace

void WriteDemoSignatures(sqlite3* db) {
  Exec(db,
       QStringLiteral(
           "UPDATE CfgSignatureReports SET ExportType = '0' WHERE UniqueKey = '38';"
           "UPDATE SharedINI SET VariableValue = 'TRUE' WHERE VariableGroup = 'JailReports' "
           "AND VariableId = 'CaptureSignatures';"
           "INSERT INTO CfgSignatureFields (UniqueKey, Pos, Caption, DeviceType, "
           "SignatureField, BindingField, SignatureType, ComPort, Capture) VALUES "
           "('~SIGF4', 4, 'Supervisor Signature', 0, 'SIGNATUREIMAGE', 'BINDINGINFO', 2, 1, 0);"));
  // A second screening, an hour after the first, for one booking.
  Exec(db, QStringLiteral("CREATE TEMP TABLE DemoScreen AS SELECT * FROM JBMEDI WHERE MEDICALNO = "
                          "(%1);"
                          "UPDATE DemoScreen SET MEDICALNO = MEDICALNO || 'B', RPTTIME = "
                          "datetime(RPTTIME, '+1 hour'), UNIQUEKEY = '~' || substr(UNIQUEKEY, 2);"
                          "INSERT INTO JBMEDI SELECT * FROM DemoScreen; DROP TABLE DemoScreen;")
               .arg(ActiveScreening(0)));
  // A screening with every text the forms replace left empty.
  Exec(db, QStringLiteral(
               "UPDATE JBMEDI SET RESPIRATION = NULL, PULSE = NULL, TEMPERATURE = NULL, "
               "BLOODPRESSURE = NULL, LASTTETANUS = NULL, HEALTHINSNO = '', HEALTHINSNAME = '', "
               "INMATEDOCNAME = '', ABNORMALDESC = '', CONSCIOUSNESS_EXPLAIN = NULL, "
               "VISIBLESIGNS_MAJOREXPLAIN = NULL, VISIBLESIGNS_MINOREXPLAIN = NULL, "
               "APPEARSTOBEWITHDRAWING_EXPLAIN = NULL, ASSAULTRISK_EXPLAIN = NULL, "
               "SUICIDERISK_EXPLAIN = NULL, EXPOSEDTOEXPLAIN = NULL, HOPELESSNESS_EXPLAIN = NULL, "
               "FEMALE_ADDITIONALINFO = NULL, PRODUCTIVECOUGHEXPLAIN = NULL, "
               "WEIGHTLOSS_DIETINGEXPLAIN = NULL, TIREDNESS_FATIGUEEXPLAIN = NULL, "
               "MOBILITY_RESTRICTEDEXPLAIN = NULL, PLACEMENT_REMARKS = NULL, MEDICATIONINFO = "
               "NULL, MEDICATIONUSED = NULL, MEDALLERGICTO = NULL, SPECIFICDIETINFORMATION = "
               "NULL, PROBLEMSOTHER = NULL, KINLNAME = NULL, EMERGCONTLNAME = '' WHERE "
               "MEDICALNO = (%1)")
               .arg(ActiveScreening(1)));
  // An older signed screening of another booking, with the signatures of
  // inmate, officer and witness; its binding strings are another program's.
  sqlite3_stmt* insert = nullptr;
  const char* attachment =
      "INSERT INTO JBAttachments (UniqueKey, AttachedToFKey, AddedByFKey, DateAdded, FileName, "
      "Attachment) SELECT '~ATT0001', M.BOOKNO, '', datetime(M.RPTDATE, '+1 day'), "
      "'Medical Screening Signed 000000000000.pdf', ?1 FROM JBMEDI M WHERE M.MEDICALNO = (" +
      ActiveScreening(2).toUtf8() + ")";
  const QByteArray attachmentSql = QByteArray(attachment);
  const QByteArray document = "%PDF-1.4\n% a signed screening kept by the demo\n%%EOF\n";
  if (sqlite3_prepare_v2(db, attachmentSql.constData(), -1, &insert, nullptr) != SQLITE_OK)
    throw EDatabaseError(QStringLiteral("Demo signatures: ") +
                         QString::fromUtf8(sqlite3_errmsg(db)));
  sqlite3_bind_blob(insert, 1, document.constData(), int(document.size()), SQLITE_TRANSIENT);
  const int done = sqlite3_step(insert);
  sqlite3_finalize(insert);
  if (done != SQLITE_DONE)
    throw EDatabaseError(QStringLiteral("Demo signatures: ") +
                         QString::fromUtf8(sqlite3_errmsg(db)));
  const struct {
    int Pos;
    int Type;
  } kSignatures[] = {{1, 1}, {2, 2}, {3, 4}};
  for (const auto& s : kSignatures) {
    const QByteArray bitmap = SignatureBitmap(s.Pos);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO AttachmentSignatures (UniqueKey, AttachmentFKey, Pos, "
                       "SignatureType, SIGNATUREIMAGE, BINDINGINFO) SELECT ?1, UniqueKey, ?2, ?3, "
                       "?4, 'SIGPLUS-KEYED-0A1B2C3D' FROM JBAttachments WHERE UniqueKey = "
                       "'~ATT0001'",
                       -1, &row, nullptr);
    const QByteArray key = QStringLiteral("~SIG000%1").arg(s.Pos).toUtf8();
    sqlite3_bind_text(row, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(row, 2, s.Pos);
    sqlite3_bind_int(row, 3, s.Type);
    sqlite3_bind_blob(row, 4, bitmap.constData(), int(bitmap.size()), SQLITE_TRANSIENT);
    const int stepped = sqlite3_step(row);
    sqlite3_finalize(row);
    if (stepped != SQLITE_DONE)
      throw EDatabaseError(QStringLiteral("Demo signatures: ") +
                           QString::fromUtf8(sqlite3_errmsg(db)));
  }
}
