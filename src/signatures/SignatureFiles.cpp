#include "signatures/SignatureFiles.h"

#include <QFile>
#include <QTextStream>

namespace SignatureFiles {

namespace {

QString SafeName(QString name) {
  for (QChar& c : name) {
    const ushort u = c.unicode();
    if (u < 0x20 || u == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
  }
  while (name.contains(QStringLiteral("..")))
    name.replace(QStringLiteral(".."), QStringLiteral("_"));
  return name;
}

}  // namespace

QString Extension(TksExportFileType type) {
  switch (type) {
    case TksExportFileType::eftRTF:
      return QStringLiteral("rtf");
    case TksExportFileType::eftXLS:
      return QStringLiteral("xls");
    case TksExportFileType::eftPDF:
      break;
  }
  return QStringLiteral("pdf");
}

QString ExportFileName(const QString& reportName, const QDateTime& moment, TksExportFileType type) {
  const QString name =
      (reportName + QStringLiteral(" Signed ") + moment.toString(QStringLiteral("yyMMddhhmmss")))
          .trimmed();
  return SafeName(name) + QLatin1Char('.') + Extension(type);
}

bool ReadStrokeFile(const QString& fileName, TSignatureStrokes& strokes, QString& error) {
  strokes.clear();
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    error = QStringLiteral("The stroke file %1 cannot be read.").arg(fileName);
    return false;
  }
  QTextStream in(&file);
  TSignatureStroke stroke;
  int lineNo = 0;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    ++lineNo;
    if (line.isEmpty()) {
      if (!stroke.empty()) strokes.push_back(stroke);
      stroke.clear();
      continue;
    }
    const QStringList xy = line.split(QLatin1Char(','));
    bool okX = false, okY = false;
    const int x = xy.size() == 2 ? xy.at(0).trimmed().toInt(&okX) : 0;
    const int y = xy.size() == 2 ? xy.at(1).trimmed().toInt(&okY) : 0;
    if (!okX || !okY) {
      error = QStringLiteral("Line %1 of the stroke file %2 is not \"x,y\": %3")
                  .arg(lineNo)
                  .arg(fileName, line);
      return false;
    }
    stroke.emplace_back(x, y);
  }
  if (!stroke.empty()) strokes.push_back(stroke);
  if (strokes.empty()) {
    error = QStringLiteral("The stroke file %1 holds no point.").arg(fileName);
    return false;
  }
  return true;
}

}  // namespace SignatureFiles
