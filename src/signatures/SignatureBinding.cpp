#include "signatures/SignatureBinding.h"

#include <QCryptographicHash>
#include <QStringList>

namespace SignatureBinding {

namespace {

const QString kHeader = QStringLiteral("TALLYHOUSE-SIGNATURE-BINDING 1");

QString StrokeLines(const TSignatureStrokes& strokes) {
  QString text = QStringLiteral("strokes ") + QString::number(strokes.size()) + QLatin1Char('\n');
  for (const TSignatureStroke& stroke : strokes) {
    text += QStringLiteral("stroke");
    for (const QPoint& p : stroke)
      text += QLatin1Char(' ') + QString::number(p.x()) + QLatin1Char(',') + QString::number(p.y());
    text += QLatin1Char('\n');
  }
  return text;
}

QString Digest(const QString& strokeLines, const QByteArray& documentBytes) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(documentBytes);
  hash.addData(QByteArrayView("\n"));
  hash.addData(strokeLines.toUtf8());
  return QString::fromLatin1(hash.result().toHex());
}

// The stroke lines and digest of a binding of ours; false for others.
bool Split(const QString& binding, QString& strokeLines, QString& digest) {
  if (!binding.startsWith(kHeader + QLatin1Char('\n'))) return false;
  const QString body = binding.mid(kHeader.size() + 1);
  const qsizetype at = body.lastIndexOf(QStringLiteral("sha256 "));
  if (at < 0) return false;
  strokeLines = body.left(at);
  digest = body.mid(at + 7).trimmed();
  return true;
}

}  // namespace

QString Make(const TSignatureStrokes& strokes, const QByteArray& documentBytes) {
  const QString lines = StrokeLines(strokes);
  return kHeader + QLatin1Char('\n') + lines + QStringLiteral("sha256 ") +
         Digest(lines, documentBytes) + QLatin1Char('\n');
}

TCheck Verify(const QString& binding, const QByteArray& documentBytes) {
  QString lines, digest;
  if (!Split(binding, lines, digest)) return TCheck::bcForeign;
  return Digest(lines, documentBytes) == digest ? TCheck::bcValid : TCheck::bcMismatch;
}

TSignatureStrokes Strokes(const QString& binding) {
  QString lines, digest;
  TSignatureStrokes strokes;
  if (!Split(binding, lines, digest)) return strokes;
  for (const QString& line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    if (!line.startsWith(QStringLiteral("stroke ")) && line != QStringLiteral("stroke")) continue;
    TSignatureStroke stroke;
    for (const QString& pair : line.mid(6).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QStringList xy = pair.split(QLatin1Char(','));
      if (xy.size() == 2) stroke.emplace_back(xy.at(0).toInt(), xy.at(1).toInt());
    }
    strokes.push_back(stroke);
  }
  return strokes;
}

}  // namespace SignatureBinding
