#include "reports/operations/FirstAppearanceStatements.h"

#include "data/KsSQLText.h"

namespace FirstAppearanceStatements {

namespace {

const QString kWhere = QStringLiteral(
    "AND (JB.NAMERELEAS = 0 OR JB.NAMERELEAS IS NULL) AND (C.FIRSTAPPEARANCEDONE = 0 OR "
    "C.FIRSTAPPEARANCEDONE IS NULL) ");

TStatement WithMacros(const QString& sql, const QString& facility, const TCutOff& cutOff) {
  TStatement statement{sql};
  // The stored design binds the parameter under this spelling.
  return statement.Macro(QStringLiteral("Where"), kWhere)
      .Macro(QStringLiteral("CutOffSubQuery"), CutOffSubQuery(cutOff))
      .Bind(QStringLiteral("FaciCode"), facility);
}

}  // namespace

QString CutOffSubQuery(const TCutOff& cutOff) {
  if (!cutOff.Used) return {};
  return QStringLiteral(
             " AND c.BookNo IN (SELECT bookno  FROM jbcase  WHERE (FIRSTAPPEARANCEDONE = 0 OR "
             "FIRSTAPPEARANCEDONE IS NULL)  GROUP BY bookno, AddDateTime  HAVING MIN "
             "(AddDateTime) <= dbo.JustTheDate(GETDATE()) + ' ' + ") +
         KsSQLText::QuotedStr(cutOff.Time) + QStringLiteral(")");
}

TStatement Bookings(const QString& facility, const TCutOff& cutOff) {
  return WithMacros(
      QStringLiteral(
          "SELECT DISTINCT jb.BookNo, jb.ECSOID, jb.BookTime, jb.LName, jb.BookDate, jb.MName, "
          "jb.FName, jb.Title, jb.ClassCode, jb.ClassCodeDesc, jb.CellNo, jb.Sex, jb.Race, "
          "jb.Age, jb.DOB, jb.Facility, jb.WorkRelType, jb.Jurisdiction, jb.TrustyStatus FROM "
          "JBCase c JOIN VedaVavi jb ON jb.BookNo = c.BookNo WHERE jb.FaciCode = :FACICODE "
          "&Where &CutOffSubQuery GROUP BY jb.BookNo, jb.ECSOID, jb.BookTime, jb.LName, "
          "jb.BookDate, jb.MName, jb.FName, jb.Title, jb.ClassCode, jb.ClassCodeDesc, jb.CellNo, "
          "jb.Sex, jb.Race, jb.Age, jb.DOB, jb.Facility, jb.WorkRelType, jb.Jurisdiction, "
          "jb.TrustyStatus ORDER BY jb.LName, jb.FName"),
      facility, cutOff);
}

TStatement Cases(const QString& facility, const TCutOff& cutOff) {
  return WithMacros(
      QStringLiteral(
          "SELECT c.CaseNo, c.BookNo, c.Arr_Date, c.Arr_Time, c.CaseCreditForTimeServed, "
          "c.CaseStartTime, c.CaseEndTime, c.AttorneyName, c.GivesUpAttorney, "
          "c.RetainPrivateAttorney, c.PublicDefenderAssigned, c.StatesUnableAffordAttor, "
          "c.NotQualifyForAttorn, c.UnDecidedOnAttorn, c.BondLeo, c.BondLeoAuth, "
          "c.BondLeoAmount, c.BondJud, c.BonJudName, c.BondJudgeAmount, c.BondNone, "
          "c.CaseTimePerWeek, c.CaseTimeWorked, c.CaseTimeServed, c.Court, c.CourtCaseNum, "
          "c.CaseTimeCredited, c.CasePartTimeFlag, c.CaseTimeRemaining, c.CaseLength, "
          "c.Comments, c.CaseDocFlag, c.CaseCompleteFlag, c.CaseRulingTime, c.CaseCivilFlag, "
          "c.CaseGCGainTimeFlag, c.CaseExtraGainTimeFlag, c.AgencyName, c.Status, c.Agency, "
          "c.StatusDesc, CASE WHEN c.Status LIKE '%HOLD%' THEN 1 ELSE 0 END AS \"HoldInmate\" "
          "FROM JBCase c JOIN VedaVavi jb ON c.BookNo = jb.BookNo WHERE jb.FaciCode = :FACICODE "
          "&Where &CutOffSubQuery ORDER BY jb.LName, jb.FName, C.CaseNo"),
      facility, cutOff);
}

TStatement Charges(const QString& facility, const TCutOff& cutOff) {
  return WithMacros(
      QStringLiteral(
          "SELECT ch.BookNo, ch.CaseNo, ch.Counts, ch.FCICCodeV, ch.FSN, ch.FSDesc, "
          "ch.ChrgDispo, ch.StatusDesc, ch.ChargeNo, ch.BondChargeAmount FROM JBCharge ch JOIN "
          "VedaVavi jb ON ch.BookNo = jb.BookNo JOIN JBCase c ON ch.BookNo = c.BookNo AND "
          "ch.CaseNo = c.CaseNo WHERE jb.FaciCode = :FACICODE &Where &CutOffSubQuery ORDER BY "
          "ChargeNo"),
      facility, cutOff);
}

}  // namespace FirstAppearanceStatements
