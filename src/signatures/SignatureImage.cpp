#include "signatures/SignatureImage.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

constexpr int kMargin = 6;
constexpr int kStampHeight = 11;

}  // namespace

QByteArray SignatureBitmap(const TSignatureStrokes& strokes, const QDateTime& timeStamp) {
  QImage image(kSignatureImageWidth, kSignatureImageHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The ink keeps its proportions and fills the space above the stamp.
    const QRectF area(kMargin, kMargin, kSignatureImageWidth - 2 * kMargin,
                      kSignatureImageHeight - 2 * kMargin - kStampHeight);
    int left = kPadLogicalWidth, top = kPadLogicalHeight, right = 0, bottom = 0;
    for (const TSignatureStroke& stroke : strokes)
      for (const QPoint& p : stroke) {
        left = std::min(left, p.x());
        top = std::min(top, p.y());
        right = std::max(right, p.x());
        bottom = std::max(bottom, p.y());
      }
    if (right >= left && bottom >= top) {
      const double w = std::max(1, right - left), h = std::max(1, bottom - top);
      const double scale = std::min(area.width() / w, area.height() / h);
      const double dx = area.left() + (area.width() - w * scale) / 2;
      const double dy = area.top() + (area.height() - h * scale) / 2;
      painter.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      for (const TSignatureStroke& stroke : strokes) {
        std::vector<QPointF> points;
        for (const QPoint& p : stroke)
          points.emplace_back(dx + (p.x() - left) * scale, dy + (p.y() - top) * scale);
        if (points.size() == 1)
          painter.drawPoint(points.front());
        else
          painter.drawPolyline(points.data(), static_cast<int>(points.size()));
      }
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(8);
    painter.setFont(font);
    painter.setPen(Qt::darkGray);
    painter.drawText(QRectF(kMargin, kSignatureImageHeight - kStampHeight - 1,
                            kSignatureImageWidth - 2 * kMargin, kStampHeight),
                     Qt::AlignRight | Qt::AlignVCenter,
                     timeStamp.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return bytes;
}
