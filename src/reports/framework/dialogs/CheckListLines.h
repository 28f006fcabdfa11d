#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// One line of an option dialog's check list: its text, the value it stands
// for, whether it heads the lines after it (a dorm over its cells) and
// whether it is ticked.
struct TCheckLine {
  QString Text;
  QVariant Key;
  bool IsGroup = false;
  bool Checked = false;
};

// The lines an answer names: line texts separated by commas, compared
// without regard to case or surrounding blanks (a leading "- " of an
// indented line may be left out). `unknown` gets the names that match no
// line.
std::vector<size_t> NamedLines(const std::vector<TCheckLine>& lines, const QString& answer,
                               QStringList& unknown);
