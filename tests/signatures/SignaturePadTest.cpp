#include "SignatureFixture.h"

#include "signatures/SignatureBinding.h"
#include "signatures/SignatureCaptureArea.h"
#include "signatures/SignatureImage.h"
#include "signatures/SignaturePad.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointingDevice>
#include <QPushButton>
#include <QTabletEvent>

namespace {

class SignaturePadTest : public SignatureFixture {
 public:
  void SetUp() override {
    SignatureFixture::SetUp();
    Frame = std::make_unique<TfraSignatureBase>(nullptr, 1);
    Frame->SetCaptureLabelCaption(QStringLiteral("Inmate Signature"));
  }
  void TearDown() override {
    Frame.reset();
    SignatureFixture::TearDown();
  }
  std::unique_ptr<TfraSignatureBase> Frame;
};

TEST_F(SignaturePadTest, TheFrameShowsItsCaptionButtonsAndStates) {
  EXPECT_EQ(Frame->size(), QSize(338, 168));
  EXPECT_EQ(Frame->CaptureLabelText(), QStringLiteral(" Inmate Signature signature:"));
  TfraSignatureBase plain(nullptr, 1);
  EXPECT_EQ(plain.CaptureLabelText(), QStringLiteral("Place signature here:"));
  struct TState {
    TSignatureStatus Status;
    const char* Text;
    bool Edit, Accept, Clear;
  };
  const TState states[] = {
      {TSignatureStatus::mtNotAccepted, "Not Accepted", true, false, false},
      {TSignatureStatus::mtEditing, "Editing", false, true, true},
      {TSignatureStatus::mtAccepted, "Accepted", true, false, true},
  };
  for (const TState& s : states) {
    Frame->SetStatus(s.Status);
    EXPECT_EQ(Frame->RzSignatureStatus->text(), QString::fromLatin1(s.Text));
    EXPECT_EQ(Frame->pbEditing->isEnabled(), s.Edit) << s.Text;
    EXPECT_EQ(Frame->pbAccept->isEnabled(), s.Accept) << s.Text;
    EXPECT_EQ(Frame->pbClear->isEnabled(), s.Clear) << s.Text;
  }
  EXPECT_EQ(Frame->RzConnectionStatus->text(), QStringLiteral("Connected"));
  Frame->SetFrameSelected(true);
  EXPECT_EQ(Frame->lineWidth(), 5);
}

TEST_F(SignaturePadTest, MoreThanTwentyPointsMakeASignature) {
  for (int points : {20, 21}) {
    SCOPED_TRACE(points);
    Prompts.ClearPrompts();
    Sign(*Frame, points);
    Frame->Accept();
    const bool accepted = points > kMinSignaturePoints;
    EXPECT_EQ(Frame->Status(),
              accepted ? TSignatureStatus::mtAccepted : TSignatureStatus::mtEditing);
    EXPECT_EQ(Messages(),
              accepted ? QStringList() : QStringList{"Please enter a signature to accept."});
    EXPECT_EQ(Frame->GetSignatureBMPStream().isEmpty(), !accepted);
    Frame->Clear();
    EXPECT_EQ(Frame->Pad().Points(), 0);
  }
}

TEST_F(SignaturePadTest, LeavingAnEditedBoxAsksOnlyWithASignature) {
  const QString question = QStringLiteral("Do you want to accept the Inmate Signature signature?");
  struct TCase {
    int Points;
    const char* Answer;  // null: not asked
    TSignatureStatus After;
  };
  const TCase cases[] = {
      {21, "Yes", TSignatureStatus::mtAccepted},
      {21, "No", TSignatureStatus::mtNotAccepted},
      {20, nullptr, TSignatureStatus::mtNotAccepted},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Answer ? c.Answer : "none");
    TScriptedPrompts prompts;
    TUserPromptsScope scope(prompts);
    if (c.Answer) prompts.AddAnswer(question, QString::fromLatin1(c.Answer));
    Frame->SetFrameSelected(true);
    Sign(*Frame, c.Points);
    Frame->SetFrameSelected(false);
    EXPECT_EQ(Frame->Status(), c.After);
    EXPECT_EQ(prompts.Texts(), c.Answer ? QStringList{question} : QStringList());
  }
}

TEST_F(SignaturePadTest, ADisconnectedPadCapturesNothing) {
  auto pad = std::make_unique<TSignaturePad>();
  pad->SetConnected(false);
  TfraSignatureBase frame(nullptr, 1, std::move(pad));
  EXPECT_EQ(frame.RzConnectionStatus->text(), QStringLiteral("Not Connected"));
  Sign(frame, 40);
  EXPECT_EQ(frame.Pad().Points(), 0);
  EXPECT_EQ(frame.Status(), TSignatureStatus::mtEditing);
  EXPECT_TRUE(frame.GetSignatureBMPStream().isEmpty());
  EXPECT_TRUE(frame.GetBindingInformation().isEmpty());
}

TEST_F(SignaturePadTest, PenSamplesInsideTheAreaArePointsAndTheRestIsClipped) {
  Frame->show();
  TSignatureCaptureArea& area = *Frame->CaptureArea();
  area.resize(200, 60);
  Frame->Edit();
  const QPointingDevice* pen = QPointingDevice::primaryPointingDevice();
  auto send = [&](QEvent::Type type, const QPointF& at) {
    QTabletEvent event(type, pen, at, area.mapToGlobal(at), 0.5, 0, 0, 0, 0, 0,
                       Qt::KeyboardModifiers(), Qt::LeftButton,
                       type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton);
    QApplication::sendEvent(&area, &event);
    EXPECT_TRUE(event.isAccepted());
  };
  send(QEvent::TabletPress, QPointF(5, 30));
  for (int i = 1; i < 25; ++i) send(QEvent::TabletMove, QPointF(5 + i * 7, 30 + (i % 3)));
  send(QEvent::TabletRelease, QPointF(180, 30));
  EXPECT_EQ(Frame->Pad().Points(), 25);
  // Beyond the right edge and above the top: no points.
  send(QEvent::TabletPress, QPointF(250, 30));
  send(QEvent::TabletMove, QPointF(50, -4));
  EXPECT_EQ(Frame->Pad().Points(), 25);
  // Mouse drags count the same way; input outside capture is ignored.
  Frame->Accept();
  send(QEvent::TabletPress, QPointF(20, 20));
  EXPECT_EQ(Frame->Pad().Points(), 25);
}

TEST_F(SignaturePadTest, AThousandSamplesAreTakenAndPainted) {
  Frame->show();
  Frame->Edit();
  TSignaturePad& pad = Frame->Pad();
  for (int i = 0; i < 1000; ++i) pad.AddSample(QPoint(i * 2 % 2000, 100 + i % 400), i % 100 == 0);
  EXPECT_EQ(pad.Points(), 1000);
  const QImage painted = Frame->CaptureArea()->grab().toImage();
  EXPECT_FALSE(painted.isNull());
}

TEST(SignatureImageTest, AWhiteBitmapOfTheLayoutsSizeWithTheInk) {
  const TSignatureStrokes strokes{{QPoint(100, 100), QPoint(1900, 500)}};
  const QByteArray bmp = SignatureBitmap(strokes, QDateTime(QDate(2015, 3, 5), QTime(9, 0)));
  ASSERT_TRUE(bmp.startsWith("BM"));
  const QImage image = QImage::fromData(bmp, "BMP");
  ASSERT_EQ(image.size(), QSize(422, 74));
  EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
  int dark = 0;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < 60; ++y) dark += qGray(image.pixel(x, y)) < 100;
  EXPECT_GT(dark, 100);
}

TEST(SignatureBindingTest, VerifiesTheBoundBytesOnly) {
  const TSignatureStrokes strokes{{QPoint(1, 2), QPoint(3, 4)}, {QPoint(5, 6)}};
  const QByteArray document = "%PDF-1.4 body";
  const QString binding = SignatureBinding::Make(strokes, document);
  EXPECT_TRUE(binding.startsWith("TALLYHOUSE-SIGNATURE-BINDING 1\n"));
  EXPECT_EQ(SignatureBinding::Verify(binding, document), SignatureBinding::TCheck::bcValid);
  QByteArray changed = document;
  changed[5] = 'X';
  EXPECT_EQ(SignatureBinding::Verify(binding, changed), SignatureBinding::TCheck::bcMismatch);
  QString forged = binding;
  forged.replace("stroke 5,6", "stroke 5,7");
  EXPECT_EQ(SignatureBinding::Verify(forged, document), SignatureBinding::TCheck::bcMismatch);
  EXPECT_EQ(SignatureBinding::Verify("SIGPLUS-KEYED-0A1B", document),
            SignatureBinding::TCheck::bcForeign);
  EXPECT_EQ(SignatureBinding::Strokes(binding), strokes);
}

}  // namespace
