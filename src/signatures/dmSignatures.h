#pragma once

#include "config/DataModuleConfigInfo.h"
#include "data/KsSQLDatabase.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

struct TSignatureClientDataSet;

// One configured signature box (a row of CfgSignatureFields).
struct TSignatureFieldRow {
  QString UniqueKey;
  int Pos = 0;
  QString Caption;
  int DeviceType = 0;
  QString SignatureField;
  QString BindingField;
  int SignatureType = 0;
  int ComPort = 0;
  bool Capture = false;
};

// One report's signature configuration (a row of CfgSignatureReports).
struct TSignatureReportRow {
  bool Found = false;
  QString UniqueKey;
  QString ReportName;
  QString ProgramGroup;
  bool Used = false;
  bool ShowSignatureFrameError = false;
  QVariant ExportType;
  QString ReportDesigner;
  QString SubReportParamNames;
};

// The signature store: attachments of a record (the signed documents), the
// signature rows of each attachment with image and binding string, and the
// configuration of signature boxes and signed reports. Every signature
// query is limited to the current attachment by its bound key, so a report
// never receives another document's signatures and a binding never lands
// in an older document's row.
class TdtmSignatures {
 public:
  TdtmSignatures();
  explicit TdtmSignatures(TKsCustomConfigInfo* configInfo);
  ~TdtmSignatures();
  TdtmSignatures(const TdtmSignatures&) = delete;
  TdtmSignatures& operator=(const TdtmSignatures&) = delete;

  void SetConnection(TKsSQLDatabase* connection) { FConnection = connection; }
  TKsSQLDatabase* Connection() const { return FConnection; }
  void SetAttachmentTableName(const QString& name) { FAttachmentTableName = name; }
  void SetSignatureTableName(const QString& name) { FSignatureTableName = name; }
  const QString& AttachmentTableName() const { return FAttachmentTableName; }
  const QString& SignatureTableName() const { return FSignatureTableName; }
  // ";"-separated key columns of the attachment table.
  void SetAttachedToFKeyFields(const QString& fields);
  // ";"-separated values, one per key field; clears the signatures.
  void SetAttachedToFKey(const QString& value);
  const QString& AttachedToFKey() const { return FAttachedToFKey; }
  void SetUserFKey(const QString& value) { FUserFKey = value; }
  void SetAttachmentUniqueKey(const QString& key);
  const QString& AttachmentUniqueKey() const { return FAttachmentUniqueKey; }
  // ";"-separated signature types left out of the box configuration.
  void SetExcludeSignatureTypes(const QString& types) { FExcludeSignatureTypes = types; }
  const QString& ExcludeSignatureTypes() const { return FExcludeSignatureTypes; }
  void SetShowNonCapturedSignatures(bool value) { FShowNonCapturedSignatures = value; }

  // Each shows its message and returns false on failure, leaving no row.
  bool CreateAttachmentRecord();
  bool LoadAttachmentFromFile(const QString& fileName, bool deleteFile);
  bool CreateSignatureRecord(int pos, int signatureType);
  // Whether the current attachment has the signature row.
  bool FilterSignatureRecordByPos(int pos, int signatureType);
  // Writes one column of the current attachment's signature row. The
  // column must be one of the signature table's own; its name is checked,
  // never pasted unchecked. Throws on failure.
  void WriteSignatureColumn(int pos, int signatureType, const QString& column,
                            const QVariant& value);
  // Whether the signature table has the column.
  bool HasSignatureColumn(const QString& column);

  bool AddSignatureDataSets(const std::vector<TSignatureClientDataSet*>& dataSets);
  void RemoveSignatureDataSets(const std::vector<TSignatureClientDataSet*>& dataSets);
  void RefreshSignatureDataSets();
  void ClearSignatures();

  std::vector<TSignatureReportRow> ListReportsByGroup(const QString& programGroup);
  bool ReportsUsed(const QString& reportKey);
  TSignatureReportRow ReportConfiguration(const QString& reportKey);
  // The boxes: captured ones (unless non-captured are shown) without the
  // excluded types, by Pos.
  std::vector<TSignatureFieldRow> SignatureFields();

  TKsSQLDatabase dbCFG{QStringLiteral("dbCFG")};

 private:
  TDbResult Run(TKsSQLDatabase& db, const QString& sql, std::vector<TDbParam> params);
  void ReadSignatures();
  std::vector<TSignatureReportRow> ReadReports(const QString& where, const TDbParam& param);
  QStringList SignatureColumns();

  TDataModuleConfigInfo FKsConfigInfo;
  TKsSQLDatabase* FConnection = nullptr;
  QString FAttachmentTableName = QStringLiteral("JBAttachments");
  QString FSignatureTableName = QStringLiteral("AttachmentSignatures");
  QString FAttachedToFKeyFields = QStringLiteral("AttachedToFKey");
  QStringList FKeyFields{QStringLiteral("AttachedToFKey")};
  QString FAttachedToFKey;
  QStringList FKeyValues;
  QString FUserFKey;
  QString FAttachmentUniqueKey;
  QString FExcludeSignatureTypes;
  bool FShowNonCapturedSignatures = false;
  // The selection of signature rows the report datasets copy: none, all of
  // the current attachment, or one (type, position) of it.
  enum class TSelection { ssNone, ssAttachment, ssOne } FSelection = TSelection::ssNone;
  int FSelectedPos = 0;
  int FSelectedType = 0;
  TDbResult FSignatures;
  QStringList FSignatureColumns;
  std::vector<TSignatureClientDataSet*> FArrayOfSignatureDataSets;
};

// The process-wide signature store; set by start-up.
extern TdtmSignatures* dtmSignatures;
