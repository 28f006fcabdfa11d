#include "signatures/SignatureCaptureArea.h"

#include "signatures/SignaturePad.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTabletEvent>
#include <QTouchEvent>

TSignatureCaptureArea::TSignatureCaptureArea(TSignaturePad& pad, QWidget* parent)
    : QWidget(parent), FPad(pad) {
  setAttribute(Qt::WA_AcceptTouchEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(120, 40);
}

QPoint TSignatureCaptureArea::Logical(const QPointF& position) const {
  const double w = std::max(1, width()), h = std::max(1, height());
  return QPoint(static_cast<int>(position.x() * kPadLogicalWidth / w),
                static_cast<int>(position.y() * kPadLogicalHeight / h));
}

void TSignatureCaptureArea::Sample(const QPointF& position, bool begins) {
  if (FPad.AddSample(Logical(position), begins)) update();
}

void TSignatureCaptureArea::tabletEvent(QTabletEvent* event) {
  switch (event->type()) {
    case QEvent::TabletPress:
      Sample(event->position(), true);
      break;
    case QEvent::TabletMove:
      if (event->buttons() != Qt::NoButton || event->pressure() > 0)
        Sample(event->position(), false);
      break;
    default:
      break;
  }
  event->accept();
}

void TSignatureCaptureArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Sample(event->position(), true);
}

void TSignatureCaptureArea::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) Sample(event->position(), false);
}

void TSignatureCaptureArea::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}

bool TSignatureCaptureArea::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
      auto* touch = static_cast<QTouchEvent*>(event);
      for (const QEventPoint& point : touch->points()) {
        if (point.state() == QEventPoint::Pressed)
          Sample(point.position(), true);
        else if (point.state() == QEventPoint::Updated)
          Sample(point.position(), false);
      }
      event->accept();
      return true;
    }
    default:
      return QWidget::event(event);
  }
}

void TSignatureCaptureArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), FPad.Capturing() ? Qt::white : QColor(245, 245, 245));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const double sx = double(width()) / kPadLogicalWidth, sy = double(height()) / kPadLogicalHeight;
  for (const TSignatureStroke& stroke : FPad.Strokes()) {
    std::vector<QPointF> points;
    points.reserve(stroke.size());
    for (const QPoint& p : stroke) points.emplace_back(p.x() * sx, p.y() * sy);
    if (points.size() == 1)
      painter.drawPoint(points.front());
    else if (!points.empty())
      painter.drawPolyline(points.data(), static_cast<int>(points.size()));
  }
}
