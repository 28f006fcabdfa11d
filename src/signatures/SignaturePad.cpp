#include "signatures/SignaturePad.h"

#include "signatures/SignatureBinding.h"
#include "signatures/SignatureImage.h"

void TSignaturePad::Clear() {
  FStrokes.clear();
  FPoints = 0;
  FNewStroke = true;
}

bool TSignaturePad::AddSample(const QPoint& logical, bool begins) {
  if (!FCapturing) return false;
  if (begins) FNewStroke = true;
  if (logical.x() < 0 || logical.y() < 0 || logical.x() >= kPadLogicalWidth ||
      logical.y() >= kPadLogicalHeight) {
    // Outside the area: the stroke resumes where the pen comes back.
    FNewStroke = true;
    return false;
  }
  if (FNewStroke || FStrokes.empty()) FStrokes.emplace_back();
  FNewStroke = false;
  FStrokes.back().push_back(logical);
  ++FPoints;
  if (!FTimeStamp.isValid()) FTimeStamp = QDateTime::currentDateTime();
  return true;
}

QByteArray TSignaturePad::Image() {
  if (!FTimeStamp.isValid()) FTimeStamp = QDateTime::currentDateTime();
  return SignatureBitmap(FStrokes, FTimeStamp);
}

QString TSignaturePad::Binding(const QByteArray& documentBytes) const {
  return SignatureBinding::Make(FStrokes, documentBytes);
}
