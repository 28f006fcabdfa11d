#include "reports/medical/MedicalReportsStatements.h"

#include "data/KsSQLText.h"
#include "reports/framework/run/ReportRun.h"

#include <QStringList>

using KsSQLText::QuotedStr;

namespace MedicalReportsStatements {

namespace {

const QString kActiveCondition =
    QStringLiteral(" AND (JB.NAMERELEAS = 0 OR JB.NAMERELEAS IS NULL)");

TMemberPieces Visits() {
  TMemberPieces p;
  p.SelectList = QStringLiteral(
      "SELECT JB.LNAME, JB.MNAME, JB.FNAME, JB.TITLE, JB.BOOKNO, JB.ECSOID, JB.FACILITY, "
      "MV.[MEDVISIT NO], MV.[MEDVISIT DATE], MV.[MEDVISIT TIME], MV.[VISIT REASON] FROM");
  p.JoinLine = QStringLiteral(
      " JB (READUNCOMMITTED), JBMEDVIS MV (READUNCOMMITTED) WHERE JB.BOOKNO = MV.BOOKNO");
  p.RangeOpening = QStringLiteral(
      " AND(dbo.JustTheDate(MV.[MEDVISIT DATE]) + dbo.JustTheTime(MV.[MEDVISIT TIME]) BETWEEN ");
  p.OrderTail = QStringLiteral(" MV.[MEDVISIT DATE], MV.[MEDVISIT TIME]");
  return p;
}

TMemberPieces LabTests() {
  TMemberPieces p;
  p.SelectList = QStringLiteral(
      "SELECT JB.LNAME, JB.FNAME, JB.MNAME, JB.TITLE, JB.BOOKNO, JB.ECSOID, JB.FACILITY, "
      "JB.CELLNO, MV.[MEDVISIT NO], MV.[MEDVISIT DATE], MV.[MEDVISIT TIME], MV.[VISIT REASON], "
      "ML.LABTESTNO, ML.[LABTEST DATE], ML.[LABTEST TIME], ML.LABCODE, ML.[TYPE LABTEST], "
      "ML.LABCMTS FROM");
  p.JoinLine = QStringLiteral(
      " JB (READUNCOMMITTED), JBMEDVIS MV (READUNCOMMITTED), JBMEDLAB ML (READUNCOMMITTED) "
      "WHERE JB.BOOKNO = MV.BOOKNO");
  p.RangeOpening = QStringLiteral(
      " AND ML.BOOKNO = MV.BOOKNO AND ML.[MEDVISIT NO] = MV.[MEDVISIT NO] "
      "AND(dbo.JustTheDate(ML.[LABTEST DATE]) + dbo.JustTheTime(ML.[LABTEST TIME]) BETWEEN ");
  p.OrderTail = QStringLiteral(" ML.[MEDVISIT NO], ML.[LABTEST DATE], ML.[LABTEST TIME]");
  return p;
}

TMemberPieces Services() {
  TMemberPieces p;
  p.SelectList = QStringLiteral(
      "SELECT JB.LNAME, JB.FNAME, JB.MNAME, JB.TITLE, JB.BOOKNO, JB.ECSOID, JB.FACILITY,  "
      "MV.[MEDVISIT NO], MV.[MEDVISIT DATE],  MV.[MEDVISIT TIME], MV.[VISIT REASON],  "
      "MS.MEDSVCNO, MS.[SVC DATE], MS.[SVC TIME], MS.[SVCCODE],  MS.[TYPE SVC], MS.[SVC LOC], "
      "MS.[SVC COST],  MS.[SVC CMTS]  FROM ");
  p.JoinLine = QStringLiteral(
      " JB (READUNCOMMITTED), JBMEDVIS MV (READUNCOMMITTED), JBMEDSVC MS (READUNCOMMITTED) "
      "WHERE JB.BOOKNO = MV.BOOKNO");
  p.RangeOpening = QStringLiteral(
      " AND MS.BOOKNO = MV.BOOKNO AND MS.[MEDVISIT NO] = MV.[MEDVISIT NO] "
      "AND (dbo.JustTheDate(MS.[SVC DATE]) + dbo.JustTheTime(MS.[SVC TIME]) BETWEEN ");
  p.OrderTail = QStringLiteral(" MS.[MEDVISIT NO], MS.[SVC DATE], MS.[SVC TIME]");
  return p;
}

TMemberPieces FollowUps() {
  TMemberPieces p;
  p.SelectList = QStringLiteral(
      "SELECT JB.LNAME, JB.MNAME, JB.FNAME, JB.TITLE, JB.ECSOID, JB.BOOKNO, JB.FACILITY, "
      "JB.CELLNO, MA.[MEDVISIT NO], MA.FOLLOWUPNO, MA.[FOLLOWUP APPT DATE], "
      "MA.[FOLLOWUP APPT TIME], MA.[FOLLOWUP APPT LOC], MA.[FOLLOWUP APPT CMTS], MA.[COMPLETED] "
      "FROM");
  p.JoinLine = QStringLiteral(
      " JB (READUNCOMMITTED), JBMEDAPT MA (READUNCOMMITTED) WHERE JB.BOOKNO = MA.BOOKNO");
  p.RangeOpening = QStringLiteral(
      " AND (dbo.JustTheDate(MA.[FOLLOWUP APPT DATE]) + dbo.JustTheTime(MA.[FOLLOWUP APPT TIME]) "
      "BETWEEN ");
  p.OrderTail = QStringLiteral(" MA.[MEDVISIT NO]");
  p.PaddedTable = true;
  return p;
}

// The range's literals; a bound that is no date and time ends the run after
// its message.
void RangeLiterals(const TEntrySelection& selection, QString& start, QString& end) {
  if (!selection.SqlRange(start, end)) throw EReportRunAbandoned();
}

// " AND <column> = 'value'" for a value given, else nothing.
QString Filter(const char* column, const QString& value) {
  if (value.isEmpty()) return {};
  return QStringLiteral(" AND ") + QLatin1String(column) + QStringLiteral(" = ") + QuotedStr(value);
}

}  // namespace

const TMemberPieces& MemberPieces(TMedicalMember member) {
  static const TMemberPieces kVisits = Visits();
  static const TMemberPieces kLabTests = LabTests();
  static const TMemberPieces kServices = Services();
  static const TMemberPieces kFollowUps = FollowUps();
  switch (member) {
    case TMedicalMember::mmLabTests:
      return kLabTests;
    case TMedicalMember::mmServices:
      return kServices;
    case TMedicalMember::mmFollowUps:
      return kFollowUps;
    case TMedicalMember::mmVisits:
    case TMedicalMember::mmPrescriptions:
      break;
  }
  return kVisits;
}

TStatement PiecesStatement(const TMemberPieces& pieces, const TMedicalRun& run,
                           const TEntrySelection& selection) {
  QString start, end;
  RangeLiterals(selection, start, end);
  QStringList lines;
  lines << pieces.SelectList;
  const QString table = run.Active ? QStringLiteral("JAILBOOK") : QStringLiteral("JBHISTO");
  lines << QLatin1Char(' ') + table + (pieces.PaddedTable ? QStringLiteral(" ") : QString());
  lines << pieces.JoinLine;
  const QString bookNo = selection.BookNo.trimmed();
  const QString facility = selection.Facility.Code.trimmed();
  if (!bookNo.isEmpty()) lines << Filter("JB.BOOKNO", bookNo);
  if (!facility.isEmpty()) lines << Filter("JB.FACICODE", facility);
  lines << (run.Active ? kActiveCondition : pieces.InactiveCondition);
  if (run.Member == TMedicalMember::mmFollowUps)
    lines << (run.Pending ? QStringLiteral(" AND (MA.COMPLETED = 0 OR MA.COMPLETED IS NULL)")
                          : QStringLiteral(" AND MA.COMPLETED = 1"));
  lines << pieces.RangeOpening + start + QStringLiteral(" AND ") + end + QStringLiteral(")") +
               pieces.OrderHead + pieces.OrderTail;
  return {lines.join(QLatin1Char('\n'))};
}

TStatement PrescriptionStatement(const TMedicalRun& run, const TEntrySelection& selection) {
  QString start, end;
  RangeLiterals(selection, start, end);
  TStatement statement{
      QStringLiteral(
          "SELECT JB.LNAME, JB.FNAME, JB.MNAME, JB.TITLE, JB.BOOKNO, JB.ECSOID, JB.FACILITY, "
          "MV.[MEDVISIT NO], MV.[MEDVISIT DATE], MV.[MEDVISIT TIME], MV.[VISIT REASON], "
          "MD.PRESCRPTNO, MD.PRESCRIPDATE, MD.PRESCRIPTIME, MD.[PRESCRIBED BY], MD.PRESCRIPTOTAL, "
          "I.PRESITEM_NO, I.MEDICATION_NAME, I.DATEFILLED, I.REFILLS, I.FILLEDBY, I.COST FROM "
          "&TableName JBMEDVIS MV (READUNCOMMITTED), JBMEDS MD (READUNCOMMITTED), JBPMITEM I "
          "(READUNCOMMITTED) WHERE JB.BOOKNO = MV.BOOKNO &DynamicBookNoCondition "
          "&DynamicFaciCodeCondition AND &DynamicTableCondition AND MD.BOOKNO = MV.BOOKNO AND "
          "MD.[MEDVISIT NO] = MV.[MEDVISIT NO] AND I.PRESCRPTNO = MD.PRESCRPTNO AND I.[MEDVISIT "
          "NO] = MD.[MEDVISIT NO] AND (dbo.JustTheDate(MD.PRESCRIPDATE) + "
          "dbo.JustTheTime(MD.PRESCRIPTIME) BETWEEN ") +
      start + QStringLiteral(" AND ") + end + QStringLiteral(")") +
      QStringLiteral(" ORDER BY JB.LNAME, JB.FNAME, JB.MNAME, JB.BOOKNO, ") +
      QStringLiteral(" MD.[MEDVISIT NO], MD.PRESCRIPDATE, MD.PRESCRIPTIME, I.DATEFILLED")};
  statement
      .Macro(QStringLiteral("TableName"), run.Active
                                              ? QStringLiteral("JAILBOOK JB (READUNCOMMITTED),")
                                              : QStringLiteral("JBHISTO JB (READUNCOMMITTED),"))
      .Macro(QStringLiteral("DynamicBookNoCondition"),
             Filter("JB.BOOKNO", selection.BookNo.trimmed()))
      .Macro(QStringLiteral("DynamicFaciCodeCondition"),
             Filter("JB.FACICODE", selection.Facility.Code.trimmed()))
      .Macro(QStringLiteral("DynamicTableCondition"),
             run.Active ? QStringLiteral(" (JB.NAMERELEAS = 0 OR JB.NAMERELEAS IS NULL)")
                        : QStringLiteral(" JB.NAMERELEAS = 1"));
  return statement;
}

TStatement MedicalStatement(const TMedicalRun& run, const TEntrySelection& selection) {
  if (run.Member == TMedicalMember::mmPrescriptions) return PrescriptionStatement(run, selection);
  return PiecesStatement(MemberPieces(run.Member), run, selection);
}

}  // namespace MedicalReportsStatements
