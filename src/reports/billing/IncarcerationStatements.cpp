/*
 * Builds the report's SQL: the distinct judge list that fills the form, and the case query. The
 * sentenced and judge filters are SQL fragments substituted as macros, while the day count and
 * facility are bound as parameters.
 */
#include "reports/billing/IncarcerationStatements.h"

#include "data/KsSQLText.h"

#include <algorithm>

namespace IncarcerationStatements {

TStatement Judges() {
  return TStatement{
      QStringLiteral("select distinct \n"
                     "c.BONJUDNAME COLLATE sql_latin1_general_cp1_ci_as as JudgeName\n"
                     "from jbcase c \n"
                     "join JAILBOOK jb on c.BOOKNO = jb.BOOKNO\n"
                     "-- nulls will be handled in code\n"
                     "where ( (NOT c.BONJUDNAME is null) and (LTRIM(RTRIM(c.BonJudName)) <> ''))\n"
                     "order by c.BONJUDNAME COLLATE sql_latin1_general_cp1_ci_as")};
}

QString SentencedClause(bool sentenced, bool unsentenced) {
  if (sentenced && unsentenced) return {};
  if (unsentenced) return QStringLiteral("AND (c.CASEGROUP = 0 OR c.CASEGROUP IS NULL)");
  if (sentenced) return QStringLiteral("AND (c.CASEGROUP > 0 AND c.CASETIMEREMAINING  > 0)");
  // Reached when neither box is set.
  return {};
}

QString JudgeClause(const std::vector<std::pair<QString, bool>>& judges) {
  // An all-checked list, or an empty one, adds no filter, so cases with no judge are kept too.
  if (std::all_of(judges.begin(), judges.end(), [](const auto& j) { return j.second; })) return {};
  QString clause = QStringLiteral("AND (");
  for (const auto& [name, checked] : judges) {
    // Unchecked judges add nothing; each checked one adds a term ending in OR, and the trailing OR
    // is chopped below.
    if (!checked) continue;
    if (name == kNoJudge)
      clause += QStringLiteral(" ((c.BONJUDNAME is null) or  (RTRIM(LTRIM(c.BONJUDNAME)) = ") +
                KsSQLText::QuotedStr(QString()) + QStringLiteral(")) OR");
    else
      clause += QStringLiteral(" (Upper(c.BONJUDNAME) = Upper(") + KsSQLText::QuotedStr(name) +
                QStringLiteral(")) OR");
  }
  // Print refuses a list with nothing checked, so at least one term comes before this chop.
  if (clause.endsWith(QLatin1String("OR"))) clause.chop(2);
  return clause + QLatin1Char(')');
}

// The day test is strict: with 90 days, an inmate booked exactly 90 days before today is left out.
TStatement Cases(int days, const QString& facility, const QString& sentencedClause,
                 const QString& judgeClause) {
  // The judge key is trimmed and never null, so no judge, a blank one and
  // an empty one make one group.
  TStatement statement{
      QStringLiteral("select\n"
                     "jb.FNAME, jb.MNAME, jb.LNAME, jb.BOOKDATE\n"
                     ",c.AttorneyName, c.BONJUDNAME, Upper(LTRIM(RTRIM(ISNULL(c.BonJudName, '')))) "
                     "HiddenUpperJudge, c.COURTCASENUM\n"
                     ",DateDiff(day, jb.BOOKDATE, GETDATE()) DaysSinceBooking\n"
                     "from JAILBOOK jb\n"
                     "join JBCASE c on jb.BOOKNO = c.BOOKNO\n"
                     "where \n"
                     "(DateDiff(day, jb.BOOKDATE, GETDATE()) > :IncarcerationDays)\n"
                     "and\n"
                     "(jb.FaciCode = :facility)\n"
                     "&SentencedClause\n"
                     "&JudgeClause\n"
                     "order by Upper(LTRIM(RTRIM(ISNULL(c.BonJudName, '')))), BOOKDATE")};
  // Days and facility are bound values rather than text pasted into the SQL.
  statement.Macro(QStringLiteral("SentencedClause"), sentencedClause)
      .Macro(QStringLiteral("JudgeClause"), judgeClause)
      .Bind(QStringLiteral("IncarcerationDays"), days)
      .Bind(QStringLiteral("facility"), facility);
  return statement;
}

}  // namespace IncarcerationStatements
