#include "reports/framework/dialogs/CheckListLines.h"

namespace {

QString Bare(const QString& text) {
  QString t = text.trimmed();
  if (t.startsWith(QLatin1String("- "))) t = t.mid(2).trimmed();
  return t;
}

}  // namespace

std::vector<size_t> NamedLines(const std::vector<TCheckLine>& lines, const QString& answer,
                               QStringList& unknown) {
  std::vector<size_t> named;
  for (const QString& part : answer.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QString name = part.trimmed();
    if (name.isEmpty()) continue;
    bool found = false;
    for (size_t i = 0; i < lines.size(); ++i) {
      const QString& text = lines[i].Text;
      if (text.trimmed().compare(name, Qt::CaseInsensitive) == 0 ||
          Bare(text).compare(Bare(name), Qt::CaseInsensitive) == 0) {
        named.push_back(i);
        found = true;
        break;
      }
    }
    if (!found) unknown << name;
  }
  return named;
}
