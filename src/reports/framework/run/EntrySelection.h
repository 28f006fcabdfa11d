#pragma once

#include "session/RunContext.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTime>

// What one run of an entry reports on: the facility of the run context and
// the typed values its dialogs and questions gave. Dates and times stay
// values from the dialog to the statement; texts are formatted from them
// only where a report prints them.
struct TEntrySelection {
  TRunFacility Facility;

  // Range dialogs. A dialog without times leaves them invalid.
  QDate DateFrom, DateTo;
  QTime TimeFrom, TimeTo;
  QString DormFrom, DormTo;
  QString Destination;
  // The cell range dialog: the trimmed From and To boxes, or every cell.
  QString CellFrom, CellTo;
  bool AllCells = false;

  // One moment (the as-of dialog, single-date dialogs).
  QDate Date;
  QTime Time;

  // The facilities picked in the multi-facility picker, as their codes.
  QStringList Facilities;
  // The booking number the inmate picker gave.
  QString BookNo;

  // Each Yes/No question asked in this run, with whether it was answered
  // Yes; each choice asked, with the 1-based number of the choice pressed
  // (0 when dismissed).
  QHash<QString, bool> Answers;
  QHash<QString, int> Choices;

  bool Confirmed(const QString& question) const { return Answers.value(question, false); }
  int Choice(const QString& question) const { return Choices.value(question, 0); }
  bool SameDay() const { return DateFrom == DateTo; }
  // The range bounds as the quoted literals the suite's range statements
  // compare with: the start's whole minute, the end minute's 59th second.
  // False (after the message) when a bound is not a date and time.
  bool SqlRange(QString& start, QString& end) const;
};
