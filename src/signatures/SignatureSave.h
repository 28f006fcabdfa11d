#pragma once

#include "signatures/SignatureFiles.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

class TdtmSignatures;

// One accepted box as the save stores it.
struct TSignatureSaveBox {
  int Pos = 0;
  int SignatureType = 0;
  QString Caption;
  QString SignatureField;
  QString BindingField;
  std::function<QByteArray()> Image;
  // The binding over the exported file at the path.
  std::function<QString(const QString& exportedFile)> Binding;
};

// How the signed report is regenerated and written.
struct TSignatureExport {
  QString ReportName;
  SignatureFiles::TksExportFileType Type = SignatureFiles::TksExportFileType::eftPDF;
  QChar Designer = QLatin1Char('R');
  // Regenerates the report from the refreshed signature tables; throws.
  std::function<void()> Refresh;
  // Writes the report to the path; throws.
  std::function<void(const QString& path)> Write;
  // The export moment in the file name; now when invalid.
  QDateTime Moment{};
  // Where the private export folder is made; the system's temporary
  // folder when empty.
  QString TempRoot{};
};

// Stores the attachment, its signature rows with images, the exported
// document and the bindings over its bytes as one transaction. Any failure
// rolls everything back after its message; the exported file is removed on
// every path. True when committed.
bool SaveSignedDocument(TdtmSignatures& store, const std::vector<TSignatureSaveBox>& boxes,
                        const TSignatureExport& exportSettings);
