#pragma once

#include "signatures/SignatureFiles.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;
class QSplitter;
class QToolButton;
class QAction;
class QHBoxLayout;
class TReport;
class TfraReportPreviewer;
class TfraSignatureBase;
struct TReportDocument;
struct TRunContext;

// TksSignatureDeviceType: the only device is the pad (0).
enum class TksSignatureDeviceType { sdtTopaz1By5 = 0 };

// One box to create, from a row of CfgSignatureFields.
struct TKsSignatureFrame {
  TksSignatureDeviceType DeviceType = TksSignatureDeviceType::sdtTopaz1By5;
  int DeviceValue = 0;
  QString SignatureCaption;
  QString SignatureFieldName;
  QString BindingFieldName;
  int SignaturePosition = 0;
  int SignatureType = 0;
  int ComPort = 0;
};

// The signing form: the finished report above, one signature box per
// configured signature below; Save stores the signed document.
class TfrmSignatureReporting : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmSignatureReporting(QWidget* parent = nullptr);
  ~TfrmSignatureReporting() override;

  // Reads the report's configuration and creates the boxes; a failure
  // keeps the boxes made so far and, when the configuration asks, says why.
  void ReadConfiguration(const QString& reportKey, const std::vector<int>& excludedPositions);
  // Shows the report (generated once) in the preview.
  void SetReport(TReport& report);
  const TReportDocument* Document() const { return FDocument.get(); }

  // The form's show handler.
  void FormShow();
  void NextClick();
  void PreviousClick();
  void SaveClick();
  void CancelClick();
  bool AllAccepted();
  bool RefreshReport();

  bool SignaturesVisible() const { return FSignaturesVisible; }
  void SetSignaturesVisible(bool visible);
  void LeaveSignatureFrame(TfraSignatureBase* sender);
  // Focuses a box, as the user's moving to it.
  void FocusFrame(TfraSignatureBase* frame);
  // The first box that has the focus, or null.
  TfraSignatureBase* FocusedFrame() const;

  const std::vector<TfraSignatureBase*>& Frames() const { return FFrames; }
  bool Closed() const { return FClosed; }

  TfraReportPreviewer* fraReportPreviewer = nullptr;
  QSplitter* SplitSignatures = nullptr;
  QLabel* pnlReport = nullptr;
  QScrollArea* sbSignatures = nullptr;
  QToolButton* HotSpot = nullptr;
  QPushButton* pbPrevious = nullptr;
  QPushButton* pbNext = nullptr;
  QPushButton* pbSave = nullptr;
  QPushButton* pbCancel = nullptr;
  QAction* actEdit = nullptr;
  QAction* actAccept = nullptr;
  QAction* actClear = nullptr;

  QString FReportName;
  bool FShowAddSignatureFrameError = false;
  SignatureFiles::TksExportFileType FExportType = SignatureFiles::TksExportFileType::eftPDF;
  QChar FReportDesigner = QLatin1Char('R');
  std::vector<int> FExcludedPositions;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The splitter's bar does not move; its hot spot opens and closes.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateFrame(const TKsSignatureFrame& record, int number);
  void ApplySplitter();

  TReport* FReport = nullptr;
  std::shared_ptr<TReportDocument> FDocument;
  std::vector<TfraSignatureBase*> FFrames;
  QWidget* FFrameHost = nullptr;
  QHBoxLayout* FFrameLayout = nullptr;
  bool FSignaturesVisible = true;
  bool FClosingByCancel = false;
  bool FClosed = false;
  bool FShown = false;
};

// Shows `report` in the signing form for the configured boxes (less the
// excluded positions) of the report key's configuration, and on Save files
// the signed document for the signature store's attachment key. Returns
// when the form is closed; the store's signatures are cleared afterwards.
void CreateRBSignatureReport(const TRunContext& context, const QString& caption,
                             const QString& reportKey, TReport& report,
                             const std::vector<int>& excludedPositions);
