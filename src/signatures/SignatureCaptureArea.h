#pragma once

#include <QWidget>

class TSignaturePad;

// The on-screen pad: pen, touch and mouse samples inside the widget become
// samples of the pad in its 2000 x 600 logical area, and the ink is drawn
// as it comes. Tablet events are accepted, so no duplicate mouse events
// are synthesised from them; touch is taken likewise.
class TSignatureCaptureArea : public QWidget {
  Q_OBJECT

 public:
  explicit TSignatureCaptureArea(TSignaturePad& pad, QWidget* parent = nullptr);

  // The logical point of a position in the widget.
  QPoint Logical(const QPointF& position) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void tabletEvent(QTabletEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void Sample(const QPointF& position, bool begins);

  TSignaturePad& FPad;
};
