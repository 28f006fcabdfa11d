#pragma once

#include <QDate>
#include <QString>

// The texts of the juvenile lists and the juvenile-justice files.
namespace JuvenileTexts {

// "Juvenile Report " + the day in the short date format with a blank for
// the date separator + ".txt"; the process-wide formats stay as they are.
QString FileName(const QDate& day);
// The file in the user's documents folder.
QString FilePath(const QDate& day);
// "No Description Available" for a charge without description.
QString Description(const QString& text);
// The message after a file was written.
QString WrittenMessage(const QString& path);
// The message when it could not be written.
QString NotWrittenMessage(const QString& path, const QString& reason);

}  // namespace JuvenileTexts
