#include "reports/operations/JuvenileStatements.h"

#include "data/KsSQLText.h"
#include "reports/framework/run/EntrySelection.h"
#include "reports/operations/JailLogStatements.h"
#include "reports/operations/SentenceReleaseStatements.h"

#include <QDateTime>

namespace JuvenileStatements {

using KsSQLText::QuotedStr;

namespace {

QString D1(const TEntrySelection& s) {
  return QuotedStr(JailLogStatements::DayText(s.DateFrom));
}
QString D2(const TEntrySelection& s) {
  return QuotedStr(JailLogStatements::DayText(s.DateTo));
}
QString F(const TEntrySelection& s) {
  return QuotedStr(s.Facility.Code.trimmed());
}

QString ActiveJoins(bool bonds) {
  return QStringLiteral(" FROM JAILBOOK A      LEFT OUTER JOIN ") +
         QStringLiteral(" (SELECT BOOKNO,ECSOID,CASENO") +
         (bonds ? QStringLiteral(",BONDLEO,BONDJUD, BONDNONE, BONDLEOAUTH,BONDJUDGEAMOUNT, "
                                 "BONDLEOAMOUNT, BONJUDNAME ")
                : QStringLiteral("  ")) +
         QStringLiteral(
             " FROM JBCASE (READUNCOMMITTED)) B ON A.BOOKNO = B.BOOKNO LEFT OUTER JOIN ") +
         QStringLiteral(" (SELECT BOOKNO,ECSOID,CASENO, FCICCODEV,FSDESC,DV") +
         (bonds ? QStringLiteral(", BONDCHARGEAMOUNT ") : QStringLiteral("  ")) +
         QStringLiteral(" FROM JBCHARGE (READUNCOMMITTED)) C ON C.CASENO = B.CASENO ") +
         QStringLiteral(" AND C.BOOKNO = A.BOOKNO AND C.ECSOID = A.ECSOID ");
}

QString ActiveWhere(const TEntrySelection& s) {
  return QStringLiteral(" WHERE (A.NAMERELEAS = 0 OR A.NAMERELEAS IS NULL) ") +
         QStringLiteral(" AND A.JUVENILE = 1 ") + QStringLiteral(" AND A.BOOKDATE >= ") + D1(s) +
         QStringLiteral(" AND A.BOOKDATE <= ") + D2(s) + QStringLiteral(" AND A.FACICODE = ") +
         F(s) + QStringLiteral(" ORDER BY A.LNAME,A.FNAME, A.BOOKNO, B.CASENO");
}

const QString kReleasedCaseColumns = QStringLiteral(
    ", B.BONDLEOAMOUNT, B.COURT, B.COURTCASENUM, B.CASENO, B.JUDGE, B.AGENCY, B.AGENCYNAME, "
    "B.STATUS, B.STATUSDESC");
const QString kReleasedChargeColumns = QStringLiteral(
    ", C.COUNTS, C.FCICCODEV, C.FSN, C.FSDESC,  C.CHRGDISPO, C.STATUSDESC AS Expr1, C.CHARGENO");

QString Inactive(const TEntrySelection& s, bool report) {
  const QString bonds = report ? QStringLiteral(
                                     ", B.BONDLEO, B.BONDJUD, B.BONDNONE, B.BONDLEOAUTH, "
                                     "B.BONDJUDGEAMOUNT, B.BONJUDNAME")
                               : QString();
  const QString charges = report ? QStringLiteral(", C.DV, C.BONDCHARGEAMOUNT") : QString();
  return QStringLiteral("SELECT ") +
         SentenceReleaseStatements::HistoryColumns(QStringLiteral("A")) + kReleasedCaseColumns +
         bonds + kReleasedChargeColumns + charges +
         QStringLiteral(
             " FROM JBHISTO A (READUNCOMMITTED) LEFT OUTER JOIN (SELECT BOOKNO, ECSOID, CASENO, "
             "BONDLEOAMOUNT, COURT, COURTCASENUM, JUDGE, AGENCY, AGENCYNAME, STATUS, STATUSDESC, "
             "BONDLEO, BONDJUD, BONDNONE, BONDLEOAUTH, BONDJUDGEAMOUNT, BONJUDNAME FROM JBCASE "
             "(READUNCOMMITTED)) B ON A.BOOKNO = B.BOOKNO LEFT OUTER JOIN (SELECT BOOKNO, ECSOID, "
             "CASENO, CHARGENO, COUNTS, FCICCODEV, FSN, FSDESC, CHRGDISPO, STATUSDESC, DV, "
             "BONDCHARGEAMOUNT FROM JBCHARGE (READUNCOMMITTED)) C ON C.CASENO = B.CASENO AND "
             "C.BOOKNO = A.BOOKNO AND C.ECSOID = A.ECSOID WHERE A.BOOKDATE >= ") +
         D1(s) +
         (report ? QStringLiteral(" AND BOOKDATE <= ") : QStringLiteral(" AND A.BOOKDATE <= ")) +
         D2(s) + QStringLiteral(" AND A.NAMERELEAS = 1 AND A.JUVENILE = 1") +
         QStringLiteral(" AND A.FACICODE = ") + F(s) +
         QStringLiteral(" ORDER BY A.LNAME, A.FNAME, A.BOOKNO, B.CASENO, C.CHARGENO");
}

}  // namespace

TStatement Local(const TEntrySelection& s) {
  TStatement statement{QStringLiteral(
      "SELECT JB.BOOKNO, JB.ECSOID, JB.LNAME, JB.FNAME, JB.MNAME, JB.TITLE, JB.CLASSCODE, "
      "JB.CLASSCODEDESC, JB.SEX, JB.RACE, JB.AGE, JB.DOB, JB.FACILITY, JB.BOOKTIME, JB.BOOKDATE, "
      "JB.CELLNO, c.CASENO, ch.FCICCODEV,ch.FSDESC,ch.DV,(SELECT COUNT(BOOKNO) from jailbook WHERE "
      "NAMERELEAS = :NAMERELEAS AND JUVENILE = :JUVENILE AND FACICODE = :FACICODE AND (BOOKDATE "
      "BETWEEN :BOOKDATE AND :BOOKDATE2)) As InmateCount FROM JAILBOOK JB (READUNCOMMITTED) LEFT "
      "OUTER JOIN (SELECT BOOKNO, ECSOID, CASENO FROM JBCASE (READUNCOMMITTED)) c on JB.BOOKNO = "
      "c.BOOKNO LEFT OUTER JOIN (SELECT BOOKNO, ECSOID, CASENO, FCICCODEV, FSDESC, DV FROM "
      "JBCHARGE (READUNCOMMITTED)) ch on ch.CASENO = c.CASENO AND ch.BOOKNO = JB.BOOKNO AND "
      "ch.ECSOID = JB.ECSOID WHERE NAMERELEAS = :NAMERELEAS AND JUVENILE = :JUVENILE AND FACICODE "
      "= :FACICODE AND (BOOKDATE BETWEEN :BOOKDATE AND :BOOKDATE2) ORDER BY JB.LNAME,JB.FNAME, "
      "JB.BOOKNO, c.CASENO")};
  statement.Bind(QStringLiteral("FACICODE"), s.Facility.Code.trimmed())
      .Bind(QStringLiteral("NAMERELEAS"), false)
      .Bind(QStringLiteral("JUVENILE"), true)
      .Bind(QStringLiteral("BOOKDATE"), QDateTime(s.DateFrom, QTime(0, 0), Qt::UTC))
      .Bind(QStringLiteral("BOOKDATE2"), QDateTime(s.DateTo, QTime(0, 0), Qt::UTC));
  return statement;
}

TStatement ActiveFile(const TEntrySelection& s) {
  return {
      QStringLiteral(
          "SELECT A.BOOKNO,A.ECSOID,A.LNAME,A.FNAME,A.MNAME,A.TITLE,  "
          "A.CLASSCODE,A.CLASSCODEDESC,A.SEX,A.RACE,A.AGE,A.DOB,A.FACILITY,A.BOOKTIME,"
          "A.BOOKDATE,  B.CASENO, C.FCICCODEV, C.FSDESC, C.DV  FROM JAILBOOK A (READUNCOMMITTED) "
          "LEFT OUTER JOIN  (SELECT BOOKNO,ECSOID,CASENO  FROM JBCASE (READUNCOMMITTED)) B ON "
          "A.BOOKNO = B.BOOKNO LEFT OUTER JOIN  (SELECT BOOKNO,ECSOID,CASENO, FCICCODEV,FSDESC,DV  "
          "FROM JBCHARGE (READUNCOMMITTED)) C ON C.CASENO = B.CASENO  AND C.BOOKNO = A.BOOKNO "
          "AND C.ECSOID = A.ECSOID  WHERE (A.NAMERELEAS = 0 OR A.NAMERELEAS IS NULL)  AND "
          "A.JUVENILE = 1  AND A.BOOKDATE >= ") +
      D1(s) + QStringLiteral(" AND A.BOOKDATE <= ") + D2(s) + QStringLiteral(" AND A.FACICODE = ") +
      F(s) + QStringLiteral(" ORDER BY A.LNAME,A.FNAME, A.BOOKNO, B.CASENO")};
}

TStatement ActiveReport(const TEntrySelection& s) {
  return {
      QStringLiteral(
          "SELECT A.BOOKNO,A.ECSOID,A.LNAME,A.FNAME,A.MNAME,A.TITLE,A.SID,  "
          "A.CLASSCODE,A.CLASSCODEDESC,A.SEX,A.RACE,A.AGE,A.DOB,A.FACILITY,A.BOOKTIME,"
          "A.BOOKDATE,  B.CASENO, B.BONDLEO,B.BONDJUD, B.BONDNONE, B.BONDLEOAUTH,"
          "B.BONDJUDGEAMOUNT, B.BONDLEOAMOUNT, B.BONJUDNAME,  C.FCICCODEV, C.FSDESC, C.DV, "
          "C.BONDCHARGEAMOUNT, (select count(*)from jailbook where juvenile = 1 and facicode = ") +
      F(s) + QStringLiteral(" AND A.BOOKDATE >= ") + D1(s) + QStringLiteral(" AND A.BOOKDATE <= ") +
      D2(s) + QStringLiteral(" and (namereleas = 0 or namereleas is Null))  as actJuvCnt ") +
      ActiveJoins(true) + ActiveWhere(s)};
}

TStatement InactiveFile(const TEntrySelection& s) {
  return {Inactive(s, false)};
}

TStatement InactiveReport(const TEntrySelection& s) {
  return {Inactive(s, true)};
}

}  // namespace JuvenileStatements
