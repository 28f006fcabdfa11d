#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QPoint>
#include <QString>

#include <vector>

// A signature as the pad holds it: strokes of points in the pad's logical
// area, 2000 wide and 600 high.
using TSignatureStroke = std::vector<QPoint>;
using TSignatureStrokes = std::vector<TSignatureStroke>;

inline constexpr int kPadLogicalWidth = 2000;
inline constexpr int kPadLogicalHeight = 600;

// The seam between a signature box and its pad: whether a pad answers,
// capturing on and off, clearing, the points held, and the signature as a
// bitmap and as a binding string over the exported document. The on-screen
// pad is the implementation; tests may make it "not connected".
class ISignaturePad {
 public:
  virtual ~ISignaturePad() = default;
  virtual bool Connected() const = 0;
  virtual void SetCapturing(bool on) = 0;
  virtual bool Capturing() const = 0;
  virtual void Clear() = 0;
  virtual int Points() const = 0;
  virtual const TSignatureStrokes& Strokes() const = 0;
  // A 422 x 74 white bitmap ("BM...") with the ink and a time stamp.
  virtual QByteArray Image() = 0;
  // The binding string over the document's bytes and the strokes.
  virtual QString Binding(const QByteArray& documentBytes) const = 0;
};

// The on-screen pad's model: samples from the capture widget (or a stroke
// file) become points while capturing; a point is one pressed sample
// inside the logical area.
class TSignaturePad : public ISignaturePad {
 public:
  bool Connected() const override { return FConnected; }
  void SetConnected(bool connected) { FConnected = connected; }
  void SetCapturing(bool on) override { FCapturing = on && FConnected; }
  bool Capturing() const override { return FCapturing; }
  void Clear() override;
  int Points() const override { return FPoints; }
  const TSignatureStrokes& Strokes() const override { return FStrokes; }
  QByteArray Image() override;
  QString Binding(const QByteArray& documentBytes) const override;

  // A pen, touch or mouse sample in logical units. `begins` starts a new
  // stroke. Returns whether it became a point.
  bool AddSample(const QPoint& logical, bool begins);
  // The time printed on the image; the capture moment by default.
  void SetTimeStamp(const QDateTime& moment) { FTimeStamp = moment; }
  const QDateTime& TimeStamp() const { return FTimeStamp; }

 private:
  bool FConnected = true;
  bool FCapturing = false;
  bool FNewStroke = true;
  int FPoints = 0;
  TSignatureStrokes FStrokes;
  QDateTime FTimeStamp;
};
