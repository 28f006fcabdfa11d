/*
 * Builds one signature box and runs its state machine. Edit clears the pad and starts capture.
 * Accept stops capture once the pad holds more than kMinSignaturePoints points. Clear stops
 * capture and empties the pad. SetStatus alone sets which buttons are enabled, so each state
 * allows only its own actions. Focus or a mouse press on the box, its capture area or its buttons
 * reports the box through FUpdateSelected and marks it selected. Deselecting a box mid-edit
 * settles it by accepting or clearing. The bitmap and binding readers stop capture before they
 * read the pad.
 */
#include "signatures/fraSignatureBase.h"

#include "core/Exception.h"
#include "core/UserPrompts.h"
#include "signatures/SignatureCaptureArea.h"
#include "signatures/SignaturePad.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfraSignatureBase::TfraSignatureBase(QWidget* parent, int comPort,
                                     std::unique_ptr<TSignaturePad> pad)
    : QFrame(parent), FPad(pad ? std::move(pad) : std::make_unique<TSignaturePad>()) {
  try {
    setFixedSize(338, 168);
    setFrameShape(QFrame::Box);
    setFocusPolicy(Qt::StrongFocus);
    FComPort = comPort;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
    lblCaptureName = new QLabel(this);
    layout->addWidget(lblCaptureName);
    // The capture area draws from the pad owned here, and the box filters the area's events to
    // notice selection.
    FArea = new TSignatureCaptureArea(*FPad, this);
    FArea->setObjectName(QStringLiteral("pnlSignature"));
    FArea->installEventFilter(this);
    layout->addWidget(FArea, 1);
    auto* buttons = new QHBoxLayout;
    pbEditing = new QPushButton(QStringLiteral("&Edit"), this);
    pbAccept = new QPushButton(QStringLiteral("&Accept"), this);
    pbClear = new QPushButton(QStringLiteral("Clea&r"), this);
    RzSignatureStatus = new QLabel(this);
    RzConnectionStatus = new QLabel(this);
    buttons->addWidget(pbEditing);
    buttons->addWidget(pbAccept);
    buttons->addWidget(pbClear);
    buttons->addStretch();
    buttons->addWidget(RzSignatureStatus);
    buttons->addWidget(RzConnectionStatus);
    layout->addLayout(buttons);
    // The buttons are filtered too, so a press selects this box before the click, which fires on
    // release, runs its action.
    for (QWidget* child : {static_cast<QWidget*>(pbEditing), static_cast<QWidget*>(pbAccept),
                           static_cast<QWidget*>(pbClear)})
      child->installEventFilter(this);
    connect(pbEditing, &QPushButton::clicked, this, [this] { Edit(true); });
    connect(pbAccept, &QPushButton::clicked, this, [this] { Accept(true); });
    connect(pbClear, &QPushButton::clicked, this, [this] { Clear(true); });
    SetCaptureLabelCaption(QString());
    FFrameSelected = false;
    setLineWidth(1);
    // Starts not accepted, where only Edit is enabled.
    SetStatus(TSignatureStatus::mtNotAccepted);
    // The on-screen pad always answers unless a test disconnects it.
    SetSignaturePadActive(FPad->Connected());
  } catch (const std::exception& e) {
    // Any standard exception during construction is rethrown with a message for the user.
    throw Exception(
        QStringLiteral("There was an unknown error creating the signature.  Please \r\ncontact "
                       "your system administrator.  Error: ") +
        QString::fromUtf8(e.what()));
  }
}

TfraSignatureBase::~TfraSignatureBase() {
  // Stops capture only when the pad is marked active, as every other pad call here does.
  if (FSignaturePadActive) FPad->SetCapturing(false);
}

void TfraSignatureBase::SetCaptureLabelCaption(const QString& caption) {
  FCaptureLabelCaption = caption;
  lblCaptureName->setText(CaptureLabelText());
}

QString TfraSignatureBase::CaptureLabelText() const {
  if (FCaptureLabelCaption.isEmpty()) return QStringLiteral("Place signature here:");
  // A caption "Witness" gives " Witness signature:".
  return QLatin1Char(' ') + FCaptureLabelCaption + QStringLiteral(" signature:");
}

void TfraSignatureBase::SetStatus(TSignatureStatus status) {
  FSignatureSatus = status;
  // All three buttons are disabled first, and each case enables only its own. Accepted allows Edit
  // and Clear, not accepted allows only Edit, and editing allows Accept and Clear.
  pbEditing->setEnabled(false);
  pbAccept->setEnabled(false);
  pbClear->setEnabled(false);
  switch (status) {
    case TSignatureStatus::mtAccepted:
      RzSignatureStatus->setText(QStringLiteral("Accepted"));
      pbEditing->setEnabled(true);
      pbClear->setEnabled(true);
      break;
    case TSignatureStatus::mtNotAccepted:
      RzSignatureStatus->setText(QStringLiteral("Not Accepted"));
      pbEditing->setEnabled(true);
      break;
    case TSignatureStatus::mtEditing:
      RzSignatureStatus->setText(QStringLiteral("Editing"));
      pbAccept->setEnabled(true);
      pbClear->setEnabled(true);
      break;
  }
  // Repaints the area so it reflects the new state.
  FArea->update();
}

void TfraSignatureBase::SetSignaturePadActive(bool active) {
  FSignaturePadActive = active;
  RzConnectionStatus->setText(active ? QStringLiteral("Connected")
                                     : QStringLiteral("Not Connected"));
}

void TfraSignatureBase::AfterAction(bool fromButton) {
  // Reports only button actions on a box not yet selected. The calls from SetFrameSelected pass
  // false, so they never report.
  if (!FFrameSelected && fromButton && FUpdateSelected) FUpdateSelected(this);
}

void TfraSignatureBase::Edit(bool fromButton) {
  THourglass hourglass;
  SetStatus(TSignatureStatus::mtEditing);
  if (FSignaturePadActive) {
    // Editing starts from an empty pad and discards any earlier drawing.
    FPad->Clear();
    FPad->SetCapturing(true);
  }
  AfterAction(fromButton);
}

void TfraSignatureBase::Accept(bool fromButton) {
  // 21 points accept. With 20 or fewer points, or an inactive pad, only a hint is shown and the
  // state stays the same.
  if (FSignaturePadActive && FPad->Points() > kMinSignaturePoints) {
    SetStatus(TSignatureStatus::mtAccepted);
    FPad->SetCapturing(false);
    AfterAction(fromButton);
  } else {
    UserPrompts().ShowInformation(QStringLiteral("Please enter a signature to accept."));
  }
}

void TfraSignatureBase::Clear(bool fromButton) {
  SetStatus(TSignatureStatus::mtNotAccepted);
  if (FSignaturePadActive) {
    FPad->SetCapturing(false);
    FPad->Clear();
  }
  AfterAction(fromButton);
}

void TfraSignatureBase::SetFrameSelected(bool value) {
  FFrameSelected = value;
  setLineWidth(value ? 5 : 1);
  // Selecting a box, or leaving one that is not being edited, only changes the border width.
  if (value || FSignatureSatus != TSignatureStatus::mtEditing) return;
  if (FSignaturePadActive && FPad->Points() > kMinSignaturePoints) {
    // Declining clears the drawing rather than leaving the box in editing.
    if (UserPrompts().ConfirmYes(QStringLiteral("Do you want to accept the ") +
                                 FCaptureLabelCaption + QStringLiteral(" signature?")))
      Accept(false);
    else
      Clear(false);
  } else {
    Clear(false);
  }
}

bool TfraSignatureBase::GetHasFocus() const {
  if (FFrameSelected || hasFocus()) return true;
  // Any descendant with focus counts, such as one of the buttons.
  for (const QWidget* child : findChildren<QWidget*>())
    if (child->hasFocus()) return true;
  return false;
}

void TfraSignatureBase::Entered() {
  // An already selected box does nothing, so repeated events do not reach FUpdateSelected again.
  if (FFrameSelected) return;
  // The callback runs while this box is still unselected.
  if (FUpdateSelected) FUpdateSelected(this);
  SetFrameSelected(true);
}

void TfraSignatureBase::focusInEvent(QFocusEvent* event) {
  QFrame::focusInEvent(event);
  Entered();
}

bool TfraSignatureBase::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) Entered();
  // Events are only observed, never consumed.
  return QFrame::eventFilter(watched, event);
}

QByteArray TfraSignatureBase::GetSignatureBMPStream() {
  // Uses the same threshold as Accept, so an empty or too-short drawing yields no bitmap.
  if (!FSignaturePadActive || FPad->Points() <= kMinSignaturePoints) return {};
  FPad->SetCapturing(false);
  // The last bitmap is also kept in FBMPStream.
  FBMPStream = FPad->Image();
  return FBMPStream;
}

QString TfraSignatureBase::GetBindingInformation() {
  if (!FSignaturePadActive || FExportedFile.isEmpty()) return {};
  QFile file(FExportedFile);
  if (!file.open(QIODevice::ReadOnly)) return {};
  FPad->SetCapturing(false);
  // The pad derives the binding string from the exported file's bytes; an unreadable file gives an
  // empty result.
  return FPad->Binding(file.readAll());
}
