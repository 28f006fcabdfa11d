#include "signatures/SignatureSave.h"

#include "core/Exception.h"
#include "core/UserPrompts.h"
#include "signatures/dmSignatures.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Ends a save that cannot go on; its message has been shown.
class ESaveStopped : public Exception {
 public:
  ESaveStopped() : Exception(QStringLiteral("The signed document was not saved.")) {}
};

void Require(bool done) {
  if (!done) throw ESaveStopped();
}

void WriteColumn(TdtmSignatures& store, const TSignatureSaveBox& box, const QString& column,
                 const QVariant& value) {
  try {
    store.WriteSignatureColumn(box.Pos, box.SignatureType, column, value);
  } catch (const std::exception&) {
    UserPrompts().ShowError(QStringLiteral("The signature record could not be created."));
    throw ESaveStopped();
  }
}

}  // namespace

bool SaveSignedDocument(TdtmSignatures& store, const std::vector<TSignatureSaveBox>& boxes,
                        const TSignatureExport& exportSettings) {
  TKsSQLDatabase& db = *store.Connection();
  db.StartTransaction();
  // Declared here so that the exported file goes with it on every path.
  std::unique_ptr<QTemporaryDir> folder;
  try {
    Require(store.CreateAttachmentRecord());
    for (const TSignatureSaveBox& box : boxes) {
      Require(store.CreateSignatureRecord(box.Pos, box.SignatureType));
      WriteColumn(store, box, box.SignatureField, box.Image ? box.Image() : QByteArray());
    }
    // The report prints every signature of the new document, images and all.
    store.SetAttachmentUniqueKey(store.AttachmentUniqueKey());
    store.RefreshSignatureDataSets();
    try {
      if (exportSettings.Refresh) exportSettings.Refresh();
    } catch (const std::exception& e) {
      UserPrompts().ShowError(
          QString::fromUtf8(e.what()) +
          QStringLiteral(" / Procedure : TfrmSignatureReporting.RefreshReport"));
      throw ESaveStopped();
    }
    const QString root =
        exportSettings.TempRoot.isEmpty() ? QDir::tempPath() : exportSettings.TempRoot;
    folder = std::make_unique<QTemporaryDir>(root + QStringLiteral("/tallyhouse-signed-XXXXXX"));
    if (!folder->isValid()) {
      UserPrompts().ShowInformation(
          QStringLiteral("The temporary directory could not be located.  The file was not "
                         "\r\nsaved."));
      throw ESaveStopped();
    }
    // Only this program's own engine can export; other designers stop here.
    if (exportSettings.Designer != QLatin1Char('R')) throw ESaveStopped();
    const QDateTime moment =
        exportSettings.Moment.isValid() ? exportSettings.Moment : QDateTime::currentDateTime();
    const QString file = folder->filePath(
        SignatureFiles::ExportFileName(exportSettings.ReportName, moment, exportSettings.Type));
    try {
      exportSettings.Write(file);
    } catch (const std::exception& e) {
      UserPrompts().ShowError(QString::fromUtf8(e.what()));
      throw ESaveStopped();
    }
    for (const TSignatureSaveBox& box : boxes) {
      if (!store.FilterSignatureRecordByPos(box.Pos, box.SignatureType)) {
        UserPrompts().ShowError(QStringLiteral("The signature record could not be created."));
        throw ESaveStopped();
      }
      WriteColumn(store, box, box.BindingField, box.Binding ? box.Binding(file) : QString());
    }
    Require(store.LoadAttachmentFromFile(file, true));
    db.Commit();
    store.SetAttachmentUniqueKey(store.AttachmentUniqueKey());
    store.RefreshSignatureDataSets();
    return true;
  } catch (const std::exception& e) {
    db.Rollback();
    if (!dynamic_cast<const ESaveStopped*>(&e))
      UserPrompts().ShowError(QString::fromUtf8(e.what()));
    // Nothing of the failed document stays selected.
    store.ClearSignatures();
    return false;
  }
}
