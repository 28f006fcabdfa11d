#include "reports/medical/DispenseLogStatements.h"

#include "data/KsSQLText.h"
#include "reports/framework/run/ReportRun.h"

#include <QDateTime>

using KsSQLText::QuotedStr;

namespace DispenseLogStatements {

namespace {

// Replaces the first occurrence of `from`, ignoring case, in the whole text.
void ReplaceFirst(QStringList& lines, const QString& from, const QString& to) {
  for (QString& line : lines) {
    const int at = line.indexOf(from, 0, Qt::CaseInsensitive);
    if (at < 0) continue;
    line.replace(at, from.size(), to);
    return;
  }
}

QDateTime Moment(const QDate& day, const QTime& time) {
  if (!day.isValid() || !time.isValid())
    throw EReportRunError(QStringLiteral("The date/time selected is not a valid date/time."));
  return QDateTime(day, time, Qt::UTC);
}

QString Clause(const char* column, const QString& value) {
  if (value.isEmpty()) return {};
  return QStringLiteral("AND ") + QLatin1String(column) + QStringLiteral(" = ") + QuotedStr(value) +
         QLatin1Char(' ');
}

}  // namespace

const QStringList& DesignLines() {
  static const QStringList kLines{
      QStringLiteral("SELECT"),
      QStringLiteral("J.LNAME, J.FNAME, J.MNAME, J.TITLE, J.BOOKNO, J.ECSOID,"),
      QStringLiteral("V.[MEDVISIT NO], V.[MEDVISIT DATE], V.[MEDVISIT TIME], V.[VISIT REASON],"),
      QStringLiteral(
          "P.PRESCRPTNO, P.PRESCRIPDATE, P.PRESCRIPTIME, P.[PRESCRIBED BY], P.PRESCRIPTOTAL,"),
      QStringLiteral(
          "I.PRESITEM_NO, I.MEDICATION_NAME, I.DATEFILLED, I.REFILLS, I.FILLEDBY, I.COST,"),
      QStringLiteral("D.DISPENSENO, D.DATEDISP, D.TIMEDISP, D.QTYDISP, D.DISP_BY, D.DISPCMTS"),
      QString(),
      QStringLiteral("FROM"),
      QStringLiteral("JAILBOOK J (READUNCOMMITTED), JBMEDVIS V (READUNCOMMITTED), JBMEDS P "
                     "(READUNCOMMITTED), "),
      QStringLiteral("JBPMITEM I (READUNCOMMITTED), JBMDLOG D (READUNCOMMITTED)"),
      QString(),
      QStringLiteral("WHERE"),
      QStringLiteral("    J.BOOKNO = V.BOOKNO"),
      QStringLiteral("--BOOKNO_CLAUSE"),
      QStringLiteral("--FACILITY_CLAUSE"),
      QStringLiteral("AND J.NAMERELEAS <> 1"),
      QStringLiteral("AND (J.NAMERELEAS = 0 OR J.NAMERELEAS IS NULL)"),
      QStringLiteral("AND P.BOOKNO = V.BOOKNO AND P.[MEDVISIT NO] = V.[MEDVISIT NO]"),
      QStringLiteral("AND I.PRESCRPTNO = P.PRESCRPTNO AND I.[MEDVISIT NO] = P.[MEDVISIT NO]"),
      QStringLiteral("AND D.PRESITEM_NO = I.PRESITEM_NO AND D.[MEDVISIT NO] = P.[MEDVISIT NO]"),
      QStringLiteral("AND I.PRESCRPTNO = D.PRESCRPTNO"),
      QString(),
      QStringLiteral("AND"),
      QStringLiteral("  (dbo.JustTheDate(D.DATEDISP) + dbo.JustTheTime(D.TIMEDISP) BETWEEN "
                     ":StartDateTime AND :EndDateTime)"),
      QString(),
      QStringLiteral("ORDER BY"),
      QStringLiteral("J.BOOKNO, V.[MEDVISIT NO], P.PRESCRPTNO, I.PRESITEM_NO, D.DISPENSENO"),
  };
  return kLines;
}

TStatement DispenseStatement(bool active, const TEntrySelection& selection) {
  const QDateTime start = Moment(selection.DateFrom, selection.TimeFrom);
  const QDateTime end = Moment(selection.DateTo, selection.TimeTo);
  QStringList lines = DesignLines();
  // "<> 1" would drop the bookings whose flag is NULL, which the next line
  // counts as active; released runs drop it anyway.
  ReplaceFirst(lines, QStringLiteral("AND J.NAMERELEAS <> 1"), QString());
  if (!active) {
    ReplaceFirst(lines, QStringLiteral("JAILBOOK J"), QStringLiteral("JBHISTO J"));
    ReplaceFirst(lines, QStringLiteral("J.NAMERELEAS = 0"), QStringLiteral("J.NAMERELEAS = 1"));
  }
  ReplaceFirst(lines, QStringLiteral("--FACILITY_CLAUSE"),
               Clause("J.FACICODE", selection.Facility.Code.trimmed()));
  ReplaceFirst(lines, QStringLiteral("--BOOKNO_CLAUSE"),
               Clause("J.BOOKNO", selection.BookNo.trimmed()));
  TStatement statement{lines.join(QLatin1Char('\n'))};
  statement.Bind(QStringLiteral("StartDateTime"), start).Bind(QStringLiteral("EndDateTime"), end);
  return statement;
}

}  // namespace DispenseLogStatements
