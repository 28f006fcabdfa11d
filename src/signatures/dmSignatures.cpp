/*
 * Implements the signature store over two connections: the caller-set FConnection for attachment
 * and signature rows, and the owned dbCFG for box and report configuration. Setting the
 * attached-to key drops the selection to none. Creating an attachment selects its key and reads
 * all of its signature rows. Filtering narrows the read to one type and position, and
 * WriteSignatureColumn relies on that to find the row it updates. ReadSignatures fills
 * FSignatures, and RefreshSignatureDataSets copies those rows into each registered active dataset
 * by signature type. Updates of existing rows run under a record lock held by the scoped TRowLock.
 */
#include "signatures/dmSignatures.h"

#include "core/KsUniqueKey.h"
#include "core/UserPrompts.h"
#include "data/KsRecordLock.h"
#include "signatures/SignatureDataSets.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

TdtmSignatures* dtmSignatures = nullptr;

namespace {

// Builds a named query parameter. The type defaults to string, so integers, dates and blobs must
// pass their own type.
TDbParam Param(const char* name, const QVariant& value, TFieldType type = ftString) {
  TDbParam param;
  param.Name = QString::fromLatin1(name);
  param.DataType = type;
  param.Value = value;
  return param;
}

// Local time as text in a year-first form, bound as a date-time parameter for DateAdded.
QString Now() {
  return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Edits a row under the suite's record lock, released however it ends.
class TRowLock {
 public:
  // The lock name is derived from the database, table and key and kept, so the destructor releases
  // the same lock that was taken. If Take throws, the object is never constructed and no release
  // runs.
  TRowLock(TKsSQLDatabase& db, const QString& table, const QString& key)
      : FDb(db), FName(KsRecordLock::LockTableName(db.Database(), table, key)) {
    KsRecordLock::Take(db, FName, TKsLockHolder::Current(db.Database(), table, key));
  }
  ~TRowLock() { KsRecordLock::Release(FDb, FName); }
  // Copying is deleted so each lock is released once.
  TRowLock(const TRowLock&) = delete;
  TRowLock& operator=(const TRowLock&) = delete;

 private:
  TKsSQLDatabase& FDb;
  QString FName;
};

// True when every ';'-separated part parses as an integer after trimming. Empty parts are skipped,
// so "3; 7" and ";;" give true while "3;x" gives false.
bool IsTypeList(const QString& types) {
  for (const QString& part : types.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    bool ok = false;
    part.trimmed().toInt(&ok);
    if (!ok) return false;
  }
  return true;
}

}  // namespace

// Delegates with no configuration info.
TdtmSignatures::TdtmSignatures() : TdtmSignatures(nullptr) {}

// The configuration connection takes the module's config info, is named CFG and never shows a
// login prompt.
TdtmSignatures::TdtmSignatures(TKsCustomConfigInfo* configInfo) : FKsConfigInfo(configInfo) {
  dbCFG.SetKsConfigInfo(FKsConfigInfo.Get());
  dbCFG.SetProgramName(QStringLiteral("CFG"));
  dbCFG.SetLoginPrompt(false);
}

TdtmSignatures::~TdtmSignatures() = default;

// Every statement passes through here, with the parameters handed to Execute as given.
TDbResult TdtmSignatures::Run(TKsSQLDatabase& db, const QString& sql,
                              std::vector<TDbParam> params) {
  return db.Execute(sql, params);
}

void TdtmSignatures::SetAttachedToFKeyFields(const QString& fields) {
  FAttachedToFKeyFields = fields;
  // Split without skipping empties, so each field's index lines up with the same index in
  // FKeyValues.
  FKeyFields = fields.split(QLatin1Char(';'));
}

void TdtmSignatures::SetAttachedToFKey(const QString& value) {
  FAttachedToFKey = value;
  // Values pair with key fields by index.
  FKeyValues = value.split(QLatin1Char(';'));
  // A new owner record means the previous attachment's signatures no longer apply, so the
  // selection drops to none.
  ClearSignatures();
}

void TdtmSignatures::SetAttachmentUniqueKey(const QString& key) {
  FAttachmentUniqueKey = key;
  // Selecting an attachment reads all of its signature rows at once.
  FSelection = TSelection::ssAttachment;
  ReadSignatures();
}

QStringList TdtmSignatures::SignatureColumns() {
  // Columns are fetched once and cached. With no connection, or an empty result, the cache stays
  // empty and the next call tries again.
  if (FSignatureColumns.isEmpty() && FConnection) {
    // The always-false WHERE returns column metadata with no rows.
    const TDbResult result =
        Run(*FConnection,
            QStringLiteral("SELECT * FROM ") + FSignatureTableName + QStringLiteral(" WHERE 1 = 2"),
            {});
    for (const TDbColumn& column : result.Columns) FSignatureColumns << column.Name;
  }
  return FSignatureColumns;
}

bool TdtmSignatures::HasSignatureColumn(const QString& column) {
  // Case-insensitive match against the table's own column names; an empty name never matches.
  return !column.isEmpty() && SignatureColumns().contains(column, Qt::CaseInsensitive);
}

// The rows of the current selection, always within the current attachment.
void TdtmSignatures::ReadSignatures() {
  // Cleared first, so a missing connection or a thrown query leaves no stale rows.
  FSignatures = {};
  if (!FConnection) return;
  QString sql = QStringLiteral("SELECT *\nFROM \n ") + FSignatureTableName +
                QStringLiteral("\nWHERE\n 1 = 1\n");
  std::vector<TDbParam> params;
  if (FSelection == TSelection::ssNone) {
    // With no selection the query still runs, so the result carries the table's columns but no
    // rows.
    sql += QStringLiteral(" AND 1 = 2 ");
  } else {
    // Every non-empty selection is bound to the current attachment key.
    sql += QStringLiteral(" AND AttachmentFKey = :ATTACHMENTFKEY");
    params.push_back(Param("ATTACHMENTFKEY", FAttachmentUniqueKey));
    if (FSelection == TSelection::ssOne) {
      sql += QStringLiteral(" AND SignatureType = :SIGNATURETYPE AND Pos = :POS");
      params.push_back(Param("SIGNATURETYPE", FSelectedType, ftInteger));
      params.push_back(Param("POS", FSelectedPos, ftInteger));
    }
  }
  FSignatures = Run(*FConnection, sql, params);
}

bool TdtmSignatures::CreateAttachmentRecord() {
  // The key is made once, so the same value is inserted and then selected.
  const QString key = NewUniqueKey();
  try {
    QStringList columns{QStringLiteral("UniqueKey")};
    QStringList values{QStringLiteral(":UNIQUEKEY")};
    std::vector<TDbParam> params{Param("UNIQUEKEY", key)};
    // The attachment table's column names, read by an always-false query, form the allow-list for
    // the configured key fields.
    const QStringList known = [&] {
      QStringList names;
      for (const TDbColumn& c : Run(*FConnection,
                                    QStringLiteral("SELECT * FROM ") + FAttachmentTableName +
                                        QStringLiteral(" WHERE 1 = 2"),
                                    {})
                                    .Columns)
        names << c.Name;
      return names;
    }();
    // Each key field gets a numbered parameter KEY0, KEY1 and so on. With fields "A;B" and value
    // "5", A binds "5" and B binds an empty string, because QStringList::value returns an empty
    // string past the end.
    for (int i = 0; i < FKeyFields.size(); ++i) {
      const QString field = FKeyFields.at(i).trimmed();
      // Key field names come from the configuration: only the table's own.
      if (!known.contains(field, Qt::CaseInsensitive))
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(field));
      const QString name = QStringLiteral("KEY%1").arg(i);
      // A field name is bracket-quoted only after passing the allow-list.
      columns << QLatin1Char('[') + field + QLatin1Char(']');
      values << QLatin1Char(':') + name;
      TDbParam p;
      p.Name = name;
      p.DataType = ftString;
      p.Value = FKeyValues.value(i);
      params.push_back(p);
    }
    columns << QStringLiteral("AddedByFKey") << QStringLiteral("DateAdded");
    values << QStringLiteral(":ADDEDBYFKEY") << QStringLiteral(":DATEADDED");
    params.push_back(Param("ADDEDBYFKEY", FUserFKey));
    params.push_back(Param("DATEADDED", Now(), ftDateTime));
    Run(*FConnection,
        QStringLiteral("INSERT INTO ") + FAttachmentTableName + QStringLiteral(" (") +
            columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
            values.join(QStringLiteral(", ")) + QStringLiteral(")"),
        params);
    // Switching to the new key also reads its signatures, which are none yet.
    SetAttachmentUniqueKey(key);
    return true;
  } catch (const std::exception&) {
    UserPrompts().ShowError(QStringLiteral("The attachement record could not be created."));
    return false;
  }
}

bool TdtmSignatures::LoadAttachmentFromFile(const QString& fileName, bool deleteFile) {
  try {
    // Existence is checked first, so a stale or empty key fails before the file is read.
    const TDbResult found = Run(*FConnection,
                                QStringLiteral("SELECT UniqueKey FROM ") + FAttachmentTableName +
                                    QStringLiteral(" WHERE UniqueKey = :UNIQUEKEY"),
                                {Param("UNIQUEKEY", FAttachmentUniqueKey)});
    // A document with no attachment row to hold it is not stored.
    if (found.Rows.empty()) throw EDatabaseError(QStringLiteral("The attachment row is missing."));
    QFile file(fileName);
    // An unreadable file is raised as a database error so it takes the same failure path.
    if (!file.open(QIODevice::ReadOnly)) throw EDatabaseError(file.errorString());
    const QByteArray bytes = file.readAll();
    file.close();
    {
      // The lock covers only this update and is released before the source file is removed.
      TRowLock lock(*FConnection, FAttachmentTableName, FAttachmentUniqueKey);
      // Only the base name of the file is stored, together with its bytes as a blob.
      Run(*FConnection,
          QStringLiteral("UPDATE ") + FAttachmentTableName +
              QStringLiteral(" SET FileName = :FILENAME, Attachment = :ATTACHMENT WHERE "
                             "UniqueKey = :UNIQUEKEY"),
          {Param("FILENAME", QFileInfo(fileName).fileName()), Param("ATTACHMENT", bytes, ftBlob),
           Param("UNIQUEKEY", FAttachmentUniqueKey)});
    }
    // The source file is removed only after the update succeeded; the result of remove is not
    // checked.
    if (deleteFile) QFile::remove(fileName);
    return true;
  } catch (const std::exception&) {
    try {
      // Any failure removes the attachment row itself, so a failed load leaves no attachment row
      // without its document.
      Run(*FConnection,
          QStringLiteral("DELETE FROM ") + FAttachmentTableName +
              QStringLiteral(" WHERE UniqueKey = :UNIQUEKEY"),
          {Param("UNIQUEKEY", FAttachmentUniqueKey)});
    } catch (const std::exception&) {
      // The caller's rollback removes it when this cannot.
    }
    UserPrompts().ShowError(
        QStringLiteral("File cannot be opened. It is most likely used by another application."));
    return false;
  }
}

bool TdtmSignatures::CreateSignatureRecord(int pos, int signatureType) {
  try {
    // Without a current attachment a signature row would belong to no document.
    if (FAttachmentUniqueKey.isEmpty())
      throw EDatabaseError(QStringLiteral("There is no attachment."));
    Run(*FConnection,
        QStringLiteral("INSERT INTO ") + FSignatureTableName +
            QStringLiteral(" (UniqueKey, AttachmentFKey, Pos, SignatureType) VALUES "
                           "(:UNIQUEKEY, :ATTACHMENTFKEY, :POS, :SIGNATURETYPE)"),
        {Param("UNIQUEKEY", NewUniqueKey()), Param("ATTACHMENTFKEY", FAttachmentUniqueKey),
         Param("POS", pos, ftInteger), Param("SIGNATURETYPE", signatureType, ftInteger)});
    // The selection widens back to the whole attachment, so FSignatures includes the new row.
    FSelection = TSelection::ssAttachment;
    ReadSignatures();
    return true;
  } catch (const std::exception&) {
    UserPrompts().ShowError(QStringLiteral("The signature record could not be created."));
    return false;
  }
}

bool TdtmSignatures::FilterSignatureRecordByPos(int pos, int signatureType) {
  // Leaves the store narrowed to this one row. Later reads and refreshes use this selection until
  // a setter changes it.
  FSelection = TSelection::ssOne;
  FSelectedPos = pos;
  FSelectedType = signatureType;
  ReadSignatures();
  return !FSignatures.Rows.empty();
}

void TdtmSignatures::WriteSignatureColumn(int pos, int signatureType, const QString& column,
                                          const QVariant& value) {
  // The column name is checked before it is pasted into the statement.
  if (!HasSignatureColumn(column))
    throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(column));
  if (!FilterSignatureRecordByPos(pos, signatureType))
    throw EDatabaseError(QStringLiteral("The signature record could not be found."));
  // The key is taken from the first column of the first matching row, so the signature table's
  // first column must hold UniqueKey.
  const QString key = FSignatures.Rows.front().front().toString();
  // The lock is held until the method returns, covering both the update and the affected-row
  // check.
  TRowLock lock(*FConnection, FSignatureTableName, key);
  // Byte arrays bind as a blob, such as the image, and any other value binds as memo text, such as
  // the binding string.
  const qint64 changed =
      Run(*FConnection,
          QStringLiteral("UPDATE ") + FSignatureTableName + QStringLiteral(" SET [") + column +
              QStringLiteral("] = :VALUE WHERE UniqueKey = :UNIQUEKEY"),
          {Param("VALUE", value, value.typeId() == QMetaType::QByteArray ? ftBlob : ftMemo),
           Param("UNIQUEKEY", key)})
          .RowsAffected;
  // Zero affected rows, for example when the row was removed after the filter read it, is an error
  // rather than a silent no-op.
  if (changed == 0) throw EDatabaseError(QStringLiteral("The signature record was not written."));
}

bool TdtmSignatures::AddSignatureDataSets(const std::vector<TSignatureClientDataSet*>& dataSets) {
  try {
    // Registration does not check for duplicates, so adding a dataset twice lists it twice.
    for (TSignatureClientDataSet* dataSet : dataSets) {
      FArrayOfSignatureDataSets.push_back(dataSet);
    }
    // Newly added datasets are filled at once from the current rows. A throw is reported as a
    // warning naming the procedure.
    RefreshSignatureDataSets();
    return true;
  } catch (const std::exception& e) {
    UserPrompts().ShowWarning(QString::fromUtf8(e.what()) +
                              QStringLiteral(" / Procedure : TdtmSignatures.AddSignatureDataSets"));
    return false;
  }
}

void TdtmSignatures::RemoveSignatureDataSets(
    const std::vector<TSignatureClientDataSet*>& dataSets) {
  // std::erase removes every occurrence of each pointer; the datasets themselves are not deleted.
  for (TSignatureClientDataSet* dataSet : dataSets) std::erase(FArrayOfSignatureDataSets, dataSet);
}

void TdtmSignatures::RefreshSignatureDataSets() {
  // Index of the SignatureType column, found case-insensitively, or -1 when absent.
  int typeColumn = -1;
  QStringList names;
  for (std::size_t i = 0; i < FSignatures.Columns.size(); ++i) {
    names << FSignatures.Columns[i].Name;
    if (FSignatures.Columns[i].Name.compare(QLatin1String("SignatureType"), Qt::CaseInsensitive) ==
        0)
      typeColumn = static_cast<int>(i);
  }
  for (TSignatureClientDataSet* dataSet : FArrayOfSignatureDataSets) {
    // Inactive datasets are skipped and keep their old contents.
    if (!dataSet->Active) continue;
    dataSet->Data.SetFields(names);
    dataSet->Data.Clear();
    // Without a type column, every active dataset gets the field names but no rows.
    if (typeColumn < 0) continue;
    // Each dataset receives only the rows whose type equals its own. With rows of types 1 and 2, a
    // type-2 dataset gets just the type-2 rows.
    for (const std::vector<QVariant>& row : FSignatures.Rows)
      if (row[typeColumn].toInt() == dataSet->SignatureType)
        dataSet->Data.AddRow(QVariantList(row.begin(), row.end()));
  }
}

void TdtmSignatures::ClearSignatures() {
  FSelection = TSelection::ssNone;
  // A failed read still ends with empty rows, so the refresh below always runs.
  try {
    ReadSignatures();
  } catch (const std::exception&) {
    FSignatures = {};
  }
  RefreshSignatureDataSets();
}

std::vector<TSignatureReportRow> TdtmSignatures::ReadReports(const QString& where,
                                                             const TDbParam& param) {
  // Runs on the configuration connection. The callers pass a fixed clause with its value bound
  // through `param`, and results come sorted by ReportName.
  const TDbResult result =
      Run(dbCFG,
          QStringLiteral("SELECT *\nFROM \n CfgSignatureReports\nWHERE\n 1 = 1\n") + where +
              QStringLiteral("\nORDER BY \n ReportName "),
          {param});
  std::vector<TSignatureReportRow> rows;
  // Maps a column name to its index case-insensitively, or -1 when absent.
  auto column = [&](const char* name) {
    for (std::size_t i = 0; i < result.Columns.size(); ++i)
      if (result.Columns[i].Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
        return static_cast<int>(i);
    return -1;
  };
  const int key = column("UniqueKey"), name = column("ReportName"), group = column("ProgramGroup"),
            used = column("Used"), error = column("ShowSignatureFrameError"),
            type = column("ExportType"), designer = column("ReportDesigner"),
            params = column("SubReportParamNames");
  for (const std::vector<QVariant>& r : result.Rows) {
    TSignatureReportRow row;
    // Found marks a row read from the table, so a default-constructed row means no match.
    row.Found = true;
    row.UniqueKey = r[key].toString();
    row.ReportName = r[name].toString();
    row.ProgramGroup = r[group].toString();
    row.Used = r[used].toBool();
    row.ShowSignatureFrameError = r[error].toBool();
    row.ExportType = r[type];
    row.ReportDesigner = r[designer].toString();
    row.SubReportParamNames = r[params].toString();
    rows.push_back(row);
  }
  return rows;
}

std::vector<TSignatureReportRow> TdtmSignatures::ListReportsByGroup(const QString& programGroup) {
  return ReadReports(QStringLiteral("AND ProgramGroup = :PROGRAMGROUP"),
                     Param("PROGRAMGROUP", programGroup));
}

TSignatureReportRow TdtmSignatures::ReportConfiguration(const QString& reportKey) {
  const std::vector<TSignatureReportRow> rows =
      ReadReports(QStringLiteral("AND UniqueKey = :REPORTKEY"), Param("REPORTKEY", reportKey));
  // An unknown key yields a default row with Found and Used both false.
  return rows.empty() ? TSignatureReportRow{} : rows.front();
}

bool TdtmSignatures::ReportsUsed(const QString& reportKey) {
  try {
    return ReportConfiguration(reportKey).Used;
  } catch (const std::exception&) {
    return false;
  }
}

std::vector<TSignatureFieldRow> TdtmSignatures::SignatureFields() {
  QString exclude;
  // Only a list of numbers reaches the statement.
  if (!FExcludeSignatureTypes.trimmed().isEmpty() && IsTypeList(FExcludeSignatureTypes)) {
    QStringList types;
    for (const QString& part : FExcludeSignatureTypes.split(QLatin1Char(';'), Qt::SkipEmptyParts))
      types << QString::number(part.trimmed().toInt());
    exclude = QStringLiteral(" AND SignatureType NOT IN (") + types.join(QLatin1Char(',')) +
              QStringLiteral(")");
  }
  // Non-captured boxes appear only when the flag binds 1; otherwise Capture must be 1.
  const TDbResult result = Run(
      dbCFG,
      QStringLiteral("SELECT \n UniqueKey, Pos, Caption, DeviceType, SignatureField, BindingField, "
                     "SignatureType, ComPort, Capture\nFROM \n CfgSignatureFields\nWHERE\n  "
                     "((:ShowNonCapturedSignatures = 1) OR (Capture = 1))\n  ") +
          exclude + QStringLiteral("\nORDER BY \n Pos ASC"),
      {Param("ShowNonCapturedSignatures", FShowNonCapturedSignatures ? 1 : 0, ftInteger)});
  std::vector<TSignatureFieldRow> rows;
  // Columns are read by position, in the order of the fixed SELECT list.
  for (const std::vector<QVariant>& r : result.Rows) {
    TSignatureFieldRow row;
    row.UniqueKey = r[0].toString();
    row.Pos = r[1].toInt();
    row.Caption = r[2].toString();
    row.DeviceType = r[3].toInt();
    row.SignatureField = r[4].toString();
    row.BindingField = r[5].toString();
    row.SignatureType = r[6].toInt();
    row.ComPort = r[7].toInt();
    row.Capture = r[8].toBool();
    rows.push_back(row);
  }
  return rows;
}
