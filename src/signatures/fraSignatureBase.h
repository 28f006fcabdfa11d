#pragma once

#include <QByteArray>
#include <QFrame>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QWidget;
class ISignaturePad;
class TSignatureCaptureArea;
class TSignaturePad;

enum class TSignatureStatus { mtAccepted = 0, mtNotAccepted = 1, mtEditing = 2 };

// One signature box of the signing form (338 x 168): its caption, the
// capture area, Edit, Accept and Clear, the accepted and connection
// states, and the selection border. The box drives its pad through the
// pad seam; the on-screen pad is the one this program has.
class TfraSignatureBase : public QFrame {
  Q_OBJECT

 public:
  // `pad` null: the on-screen pad.
  TfraSignatureBase(QWidget* parent, int comPort, std::unique_ptr<TSignaturePad> pad = nullptr);
  ~TfraSignatureBase() override;

  void SetCaptureLabelCaption(const QString& caption);
  const QString& CaptureLabelCaption() const { return FCaptureLabelCaption; }
  QString CaptureLabelText() const;

  std::function<void(TfraSignatureBase*)> FUpdateSelected;
  QString FBindingField;
  QString FSignatureField;
  QString FExportedFile;
  int FSignatureType = 0;
  int FSignaturePosition = 0;

  TSignatureStatus Status() const { return FSignatureSatus; }
  void SetStatus(TSignatureStatus status);
  bool SignaturePadActive() const { return FSignaturePadActive; }
  void SetSignaturePadActive(bool active);
  bool FrameSelected() const { return FFrameSelected; }
  // Leaving a box that is being edited asks to accept a signature or clears
  // an empty one.
  void SetFrameSelected(bool value);
  bool GetHasFocus() const;

  // The buttons' actions; `fromButton` as a click would.
  void Edit(bool fromButton = true);
  void Accept(bool fromButton = true);
  void Clear(bool fromButton = true);

  // The bitmap, or empty without an active pad or with 20 points or fewer.
  QByteArray GetSignatureBMPStream();
  // Empty unless the pad is active and FExportedFile exists.
  QString GetBindingInformation();

  TSignaturePad& Pad() const { return *FPad; }
  TSignatureCaptureArea* CaptureArea() const { return FArea; }
  QPushButton* pbEditing = nullptr;
  QPushButton* pbAccept = nullptr;
  QPushButton* pbClear = nullptr;
  QLabel* lblCaptureName = nullptr;
  QLabel* RzSignatureStatus = nullptr;
  QLabel* RzConnectionStatus = nullptr;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AfterAction(bool fromButton);
  void Entered();

  std::unique_ptr<TSignaturePad> FPad;
  TSignatureCaptureArea* FArea = nullptr;
  QString FCaptureLabelCaption;
  int FComPort = 0;
  bool FSignaturePadActive = false;
  bool FFrameSelected = false;
  TSignatureStatus FSignatureSatus = TSignatureStatus::mtNotAccepted;
  QByteArray FBMPStream;
};

// More than this many points make a signature.
inline constexpr int kMinSignaturePoints = 20;
