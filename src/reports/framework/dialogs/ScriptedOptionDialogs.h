#pragma once

#include "reports/framework/dialogs/ReportOptionDialogs.h"

#include <QHash>
#include <QString>

// The option dialogs answered from values given under their visible labels
// ("Location:", "From Date:", "Checked Out Reasons", ...; check lists take
// their lines' texts separated by commas) or under their caption
// ("Cancel" cancels). Unanswered values keep the dialog's own. Then the
// default button is pressed once: a refused value shows the dialog's own
// message and the dialog ends, Refusal() holding the message.
class TScriptedOptionDialogs : public IReportOptionDialogs {
 public:
  // Labels compare without regard to case or surrounding blanks.
  void SetAnswer(const QString& label, const QString& value);
  bool HasAnswer(const QString& label) const;
  QString Answer(const QString& label) const;

  const QString& Refusal() const { return FRefusal; }

  bool ShowLocationContainer(TLocationContainerModel& model) override;
  void ShowCellHistory(TCellHistoryModel& model) override;
  void ShowCheckedOut(TCheckedOutModel& model) override;

 private:
  bool Cancelled(const QString& caption) const;
  // Shows the refusal as the dialog would and keeps it.
  void Refuse(const QString& message);

  QHash<QString, QString> FAnswers;
  QString FRefusal;
};
