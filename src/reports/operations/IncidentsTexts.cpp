#include "reports/operations/IncidentsTexts.h"

#include <QStringList>

namespace IncidentsTexts {

QString NarrativeType(const QString& code) {
  if (code == QLatin1String("I")) return QStringLiteral("INITIAL");
  if (code == QLatin1String("S")) return QStringLiteral("SUPPLEMENT");
  return QStringLiteral("UNKNOWN");
}

QString RichTextOrMissing(const QVariant& stored, const QString& missing) {
  if (stored.isNull()) return missing;
  QString text = stored.toString();
  if (!text.trimmed().startsWith(QLatin1String("{\\rtf"))) return text + QStringLiteral("\n\n");
  // Inside the document's closing brace; a document cut short gets them at
  // its end, after whatever could be read.
  const qsizetype close = text.lastIndexOf(QLatin1Char('}'));
  const bool closed = close >= 0 && text.mid(close + 1).trimmed().isEmpty();
  if (closed) return text.insert(close, QStringLiteral("\\par\\par "));
  return text + QStringLiteral("\\par\\par ");
}

QString TextOrMissing(const QVariant& stored, const QString& missing) {
  return stored.isNull() ? missing : stored.toString();
}

QString PersonKey(const QString& last, const QString& first, const QString& middle,
                  const QString& mniNo) {
  return QStringList{last.trimmed(), first.trimmed(), middle.trimmed(), mniNo.trimmed()}.join(
      QChar(0x1f));
}

}  // namespace IncidentsTexts
