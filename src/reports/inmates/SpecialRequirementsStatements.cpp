#include "reports/inmates/SpecialRequirementsStatements.h"

#include "data/KsSQLText.h"

namespace SpecialRequirementsStatements {

namespace {

const QString kToday = QStringLiteral(
    "dbo.JustTheDate(GETDATE ()) BETWEEN ISNULL (StartDate, dbo.JustTheDate(GETDATE())) AND "
    "ISNULL (EndDate, dbo.JustTheDate(GETDATE()))");

}  // namespace

TStatement RequirementList() {
  return TStatement{QStringLiteral(
      "SELECT UniqueKey, Description, MealService FROM CfgSpecialRequirements Where MealService "
      "= 0 Order by Description")};
}

QString DateCondition(TRequirementStatus status) {
  switch (status) {
    case TRequirementStatus::rsAll:
      return {};
    case TRequirementStatus::rsActive:
      return QStringLiteral("AND ") + kToday;
    case TRequirementStatus::rsExpired:
      return QStringLiteral("AND NOT(") + kToday + QStringLiteral(")");
  }
  return {};
}

TStatement Requirements(const QString& facility, TRequirementOrder order, const QStringList& keys,
                        TRequirementStatus status) {
  const QStringList lines = {
      QStringLiteral("USE JAIL"),
      QString(),
      QStringLiteral("SELECT"),
      QStringLiteral("Sr.FK_JBUniquekey,"),
      QStringLiteral("Sr.FK_SRUniqueKey,"),
      QStringLiteral("Sr.StartDate,"),
      QStringLiteral("Sr.EndDate,"),
      QStringLiteral("C.UniqueKey as CFG_UniqueKey,"),
      QStringLiteral("C.Description,"),
      QStringLiteral("C.MealService,"),
      QStringLiteral("JB.Uniquekey as JB_UniqueKey,"),
      QStringLiteral("JB.BOOKNO,"),
      QStringLiteral("JB.CELLNO,"),
      QStringLiteral("JB.LNAME,"),
      QStringLiteral("JB.FNAME,"),
      QStringLiteral("JB.MNAME,"),
      QStringLiteral("jb.TITLE,"),
      QStringLiteral("jb.facility,"),
      QStringLiteral("JB.SEX,"),
      QStringLiteral("JB.RACE,"),
      QStringLiteral("RTrim(LTrim(IsNull(LName, ''))) + ', ' + RTrim(LTrim(IsNull(FName, ''))) + "
                     "' ' + RTrim(LTrim(IsNull(MName, ''))) AS FullName,"),
      // Counted over the bookings the report lists: active ones of the
      // facility with a matching assignment.
      QStringLiteral("\"InmateCount\" = (SELECT Count(Distinct JB.UniqueKey) FROM VedaVavi JB WITH "
                     "(NOLOCK) LEFT OUTER JOIN  JBSpecialRequirements SR WITH (NOLOCK) ON "
                     "SR.FK_JBUniqueKey = JB.UniqueKey AND JB.FACICODE = :Facicode LEFT OUTER "
                     "JOIN cfgSpecialRequirements C WITH (NOLOCK) ON SR.FK_SRUniqueKey = "
                     "C.UniqueKey WHERE &RequirementsMacro AND Jb.FACICODE = :Facicode AND "
                     "NAMERELEAS = 0 &DateMacro)"),
      QStringLiteral("FROM VedaVavi JB WITH (NOLOCK)"),
      QStringLiteral("LEFT OUTER JOIN JBSpecialRequirements SR WITH (NOLOCK) ON JB.UniqueKey = "
                     "SR.FK_JBUniqueKey"),
      QStringLiteral("LEFT OUTER JOIN cfgSpecialRequirements C WITH (NOLOCK) ON SR.FK_SRUniqueKey "
                     "= C.UniqueKey"),
      QStringLiteral("WHERE &RequirementsMacro"),
      QStringLiteral("AND Jb.FACICODE = :Facicode"),
      QStringLiteral("AND NAMERELEAS = 0"),
      QStringLiteral("&DateMacro"),
      QStringLiteral("ORDER BY &ORDERBY"),
  };
  TStatement statement{lines.join(QLatin1Char(' '))};
  QString requirements = QStringLiteral("C.MealService = 0");
  if (!keys.isEmpty()) {
    QString references;
    for (int i = 0; i < keys.size(); ++i) references += QStringLiteral(":x%1, ").arg(i);
    references.chop(2);
    requirements = QStringLiteral("(FK_SRUniqueKey in (") + references + QStringLiteral(")) ");
  }
  statement.Macro(QStringLiteral("ORDERBY"),
                  order == TRequirementOrder::ByRequirement
                      ? QStringLiteral("C.Description, FullName, JB.BOOKNO")
                      : QStringLiteral("FullName, JB.BOOKNO, C.Description"));
  statement.Macro(QStringLiteral("RequirementsMacro"), requirements);
  statement.Macro(QStringLiteral("DateMacro"), DateCondition(status));
  statement.Bind(QStringLiteral("Facicode"), facility);
  for (int i = 0; i < keys.size(); ++i) statement.Bind(QStringLiteral("x%1").arg(i), keys.at(i));
  return statement;
}

TStatement FacilityInmates(const QString& facility) {
  return TStatement{
      QStringLiteral("SELECT JB.BOOKNO, JB.CELLNO, JB.LNAME, JB.FNAME, JB.MNAME, "
                     "jb.TITLE,jb.pod, jb.facility, JB.Uniquekey FROM JAILBOOK jb WHERE "
                     "Jb.FACICODE = :Facicode AND NAMERELEAS = 0 ORDER BY POD, lname, fname, "
                     "mname")}
      .Bind(QStringLiteral("Facicode"), facility);
}

TStatement RequirementsByDorm(const QString& facility, const QStringList& keys,
                              TRequirementStatus status) {
  using KsSQLText::QuotedStr;
  QString where;
  if (keys.size() == 1) {
    where = QStringLiteral(" and sr.FK_SRUniqueKey = ") + QuotedStr(keys.first());
  } else {
    QStringList quoted;
    for (const QString& key : keys) quoted << QuotedStr(key);
    where = QStringLiteral(" and cfg.UniqueKey in (") + quoted.join(QLatin1Char(',')) +
            QStringLiteral(")");
  }
  TStatement statement{QStringLiteral(
      "select jb.LNAME, jb.FNAME, jb.MName, jb.BookNo, jb.Sex, jb.Race, jb.CellNo, "
      "cfg.[Description], sr.StartDate, sr.EndDate, D.DormDesc from JAILBOOK jb (readuncommitted) "
      "Join JBSpecialRequirements sr (readuncommitted) on jb.UNIQUEKEY = sr.FK_JBUniqueKey Join "
      "CfgSpecialRequirements cfg (readuncommitted) on sr.FK_SRUniqueKey = cfg.UniqueKey Left "
      "Outer Join CfgCell C (readuncommitted) on jb.CellKey = C.CellKey Left Outer Join CfgDorms "
      "D (readuncommitted) on c.DormCode = d.DormCode and c.FacilityID = d.FacilityID where "
      "jb.FaciCode = :facility &DateMacro &Where ORDER BY D.DormDesc, LNAME, FName, jb.MName, "
      "cfg.[Description]")};
  statement.Macro(QStringLiteral("DateMacro"), DateCondition(status));
  statement.Macro(QStringLiteral("Where"), where);
  statement.Bind(QStringLiteral("facility"), facility);
  return statement;
}

}  // namespace SpecialRequirementsStatements
