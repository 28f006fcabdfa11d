#include "reports/inmates/OtherListsStatements.h"

#include "data/KsSQLText.h"
#include "reports/framework/run/EntrySelection.h"

namespace OtherListsStatements {

TStatement WorkRelease(const TEntrySelection& selection) {
  return TStatement{
      QStringLiteral("SELECT j.BOOKNO,j.ECSOID,j.LNAME,j.FNAME,j.MNAME,j.TITLE, "
                     "j.SEX,j.RACE,j.BOOKDATE,j.AGE,j.CELLNO,j.DOB,j.FACILITY, "
                     "j.CLASSCODE,j.CLASSCODEDESC,j.WORKRELTYPE FROM jailbook j (READUNCOMMITTED) "
                     "WHERE (j.NAMERELEAS = 0 OR j.NAMERELEAS IS NULL) AND j.FACICODE = :FACICODE "
                     "AND j.WORKRELEASE = :WORKRELEASE ORDER BY j.WORKRELTYPE,j.LNAME")}
      .Bind(QStringLiteral("FACICODE"), selection.Facility.Code)
      .Bind(QStringLiteral("WORKRELEASE"), true);
}

TStatement InmateWorkers(const TEntrySelection& selection) {
  return TStatement{
      QStringLiteral("SELECT j.BOOKNO,j.ECSOID,j.LNAME,j.FNAME, j.MNAME,j.TITLE,j.SEX,j.RACE,"
                     "j.AGE,j.CELLNO,j.FACILITY,j.CLASSCODE, j.CLASSCODEDESC,j.TRUSTYSTATUS FROM "
                     "jailbook j (READUNCOMMITTED) WHERE j.TRUSTY = 1 AND j.NAMERELEAS = 0 AND "
                     "j.FACICODE = :FACICODE  ORDER BY j.CLASSCODE, j.LNAME, j.FNAME")}
      .Bind(QStringLiteral("FACICODE"), selection.Facility.Code);
}

TStatement OnHold(const QString& heldFacilityCode) {
  return TStatement{
      QStringLiteral(
          "SELECT     A.BOOKTIME, A.BOOKDATE, A.BOOKNO, A.ECSOID, A.LNAME,  A.MNAME, A.FNAME, "
          "A.TITLE, A.CLASSCODE, A.CLASSCODEDESC, A.CELLNO,  A.SEX, A.RACE, A.AGE, A.DOB, "
          "A.FACILITY, A.RELDEMANDAGNCYDESC,  A.WORKRELTYPE, A.JURISDICTION, A.TRUSTYSTATUS, "
          "B.BONDLEOAMOUNT, B.COURT, B.COURTCASENUM,  B.ARR_DATE, B.ARR_TIME, "
          "B.CASECREDITFORTIMESERVED, B.CASESTARTTIME, B.CASEENDTIME,  B.CASETIMEPERWEEK, "
          "B.CASETIMEWORKED, B.CASETIMESERVED,  B.CASETIMECREDITED, B.CASEPARTTIMEFLAG, "
          "B.CASETIMEREMAINING, B.CASENO,  B.CASELENGTH, B.COMMENTS, B.SENTEND, B.CASEDOCFLAG, "
          "B.CASECOMPLETEFLAG, B.CASERULINGTIME, B.CASECIVILFLAG, B.CASEGCGAINTIMEFLAG, "
          "B.CASEEXTRAGAINTIMEFLAG, B.AGENCYNAME, B.STATUS, B.AGENCY, B.BONDJUDGEAMOUNT,  "
          "B.STATUSDESC, C.COUNTS, C.FCICCODEV, C.FSN, C.FSDESC,  C.CHRGDISPO, C.STATUSDESC AS "
          "Expr1, C.CHARGENO, C.BONDCHARGEAMOUNT FROM         JAILBOOK A (READUNCOMMITTED) LEFT "
          "OUTER JOIN  (SELECT     BOOKNO, SENTEND, ARR_DATE, ARR_TIME, CASECIVILFLAG, "
          "CASECOMPLETEFLAG, CASEDOCFLAG, CASENO, COMMENTS, BONDLEOAMOUNT, COURT, "
          "BONDJUDGEAMOUNT, COURTCASENUM,  CASEGCGAINTIMEFLAG, CASERULINGTIME, "
          "CASEEXTRAGAINTIMEFLAG, CASESTARTTIME, CASEPARTTIMEFLAG, CASEENDTIME, "
          "CASECREDITFORTIMESERVED,  CASETIMEPERWEEK, CASETIMEWORKED, CASETIMESERVED, "
          "CASELENGTH,  CASETIMEREMAINING, CASETIMECREDITED, AGENCYNAME, AGENCY, STATUS,  "
          "STATUSDESC FROM JBCASE (READUNCOMMITTED)) B ON A.BOOKNO = B.BOOKNO LEFT OUTER JOIN  "
          "(SELECT     BOOKNO, COUNTS, ECSOID, CASENO, FCICCODEV, FSN, FSDESC, CHRGDISPO, "
          "BONDCHARGEAMOUNT, STATUSDESC, CHARGENO   FROM          JBCHARGE (READUNCOMMITTED)) C "
          "ON C.CASENO = B.CASENO AND C.BOOKNO = A.BOOKNO AND C.ECSOID = A.ECSOID WHERE "
          "(A.NAMERELEAS = 0 OR A.NAMERELEAS IS NULL) AND A.HOLD = 1 AND A.FACICODE = ") +
      KsSQLText::QuotedStr(heldFacilityCode) +
      QStringLiteral(" ORDER BY A.LNAME, A.FNAME, A.BOOKNO, B.CASENO, C.CHARGENO")};
}

TStatement KeepFrom(const TEntrySelection& selection) {
  return TStatement{
      QStringLiteral(
          "SELECT inmate.BOOKNO Inmate_BookNo,inmate.ECSOID Inmate_EcsoId, inmate.LNAME "
          "Inmate_LName,inmate.FNAME Inmate_FName, inmate.FACILITY Inmate_Facility, inmate.MNAME "
          "Inmate_MName,inmate.TITLE Inmate_Title, inmate.CELLNO Inmate_CellNo, "
          "inmate.KPFROMCOMMENTS Inmate_KeepFromComments, inmate.NAMERELEAS Inmate_IsReleased "
          ",K.[KPF_BOOKNO] enemy_BookNo,K.[KPF_MNINO] enemy_MniNo, K.[LNAME] enemy_LName, "
          "K.[FNAME] enemy_FName, K.[MNAME] enemy_MName, K.[KPFROM_INM_PIC], "
          "K.[KPFROM_COMMENTS], K.[VIC_UPDATE], K.[UNIQUEKEY] , enemy.NAMERELEAS "
          "enemy_IsReleased, enemy.Facility enemy_Facility, enemy.CellNo enemy_CellNo FROM "
          "JAILBOOK (READUNCOMMITTED) inmate join JBKpFrom k (nolock) on inmate.BOOKNO = K.BOOKNO "
          "&JoinClause JOIN jailbook enemy (nolock) ON (K.KPF_BOOKNO = enemy.BOOKNO) AND "
          "enemy.FACICODE = :faciCode WHERE inmate.FACICODE = :faciCode AND (inmate.NAMERELEAS "
          "= 0 OR inmate.NAMERELEAS IS NULL) AND inmate.KPFROM = 1 ORDER BY "
          "inmate.LNAME,inmate.FNAME, k.LNAME,K.FNAME")}
      .Macro(QStringLiteral("JoinClause"), selection.Confirmed(kKeepFromQuestion)
                                               ? QStringLiteral("LEFT OUTER")
                                               : QStringLiteral(" "))
      .Bind(QStringLiteral("faciCode"), selection.Facility.Code);
}

}  // namespace OtherListsStatements
