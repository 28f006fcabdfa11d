#include "reports/operations/JuvenileTexts.h"

#include "core/RegionalFormats.h"

#include <QDir>
#include <QStandardPaths>

namespace JuvenileTexts {

QString FileName(const QDate& day) {
  TRegionalFormats formats = RegionalFormats();
  formats.DateSeparator = QLatin1Char(' ');
  return QStringLiteral("Juvenile Report ") +
         FormatDateTime(QStringLiteral("ddddd"), QDateTime(day, QTime(0, 0)), formats) +
         QStringLiteral(".txt");
}

QString FilePath(const QDate& day) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(folder).filePath(FileName(day));
}

QString Description(const QString& text) {
  return text.isEmpty() ? QStringLiteral("No Description Available") : text;
}

QString WrittenMessage(const QString& path) {
  return QStringLiteral("The file was written to \"%1\".").arg(QDir::toNativeSeparators(path));
}

QString NotWrittenMessage(const QString& path, const QString& reason) {
  return QStringLiteral("The file \"%1\" could not be written: %2")
      .arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace JuvenileTexts
