/*
 * Holds the SQL texts of the DOC population report: the call of the summary procedure, the full
 * summary select, the primary agency lookup and the facility list.
 */
#include "reports/billing/DocPopulationStatements.h"

#include <QStringList>

namespace DocPopulationStatements {

// The named parameters match the ParamByName names RunProcedure sets, RETURN_VALUE included;
// renaming one here needs the same change there.
QString ProcedureCall() {
  return QStringLiteral(
      "{:RETURN_VALUE = CALL JAIL.dbo.spks_jbDocSummary;1(:RptBeginingDate, :RptEndingDate, "
      ":Agency, :FacilityIds)}");
}

// Sorts adults first, then by juvenile, sex descending (so "M" before "F"), case level and line
// number. The form's groups and the CSV's section breaks follow this order.
TStatement Summary() {
  return TStatement{QStringLiteral(
      "SELECT [PrtLineNo],[Agency],[Case_Level_Type],[Status], "
      "[StatusDesc],[Adult],[Juvenile],[Sex],[ScanDate],[UniqueKey], "
      "[Day1],[Day2],[Day3],[Day4],[Day5],[Day6],[Day7],[Day8],[Day9],[Day10],[Day11],[Day12],"
      "[Day13],[Day14],[Day15], "
      "[Day16],[Day17],[Day18],[Day19],[Day20],[Day21],[Day22],[Day23],[Day24],[Day25],[Day26],"
      "[Day27],[Day28],[Day29] ,[Day30], [Day31],[StatusTotal],[StatusAvg] FROM [JBDOCSUMMARY] "
      "ORDER BY Adult desc, juvenile,sex DESC ,case_level_type,prtlineno")};
}

// The agency statement reads only rows whose Primary flag is 1. Heading uses just the first row it
// gets.
TStatement PrimaryAgency() {
  const QStringList lines{
      QStringLiteral("SELECT [BEGIN]"),      QStringLiteral("      ,[ORG]"),
      QStringLiteral("      ,[ORG_ABBREV]"), QStringLiteral("      ,[ORG_HEAD]"),
      QStringLiteral("      ,[ORG_TITLE]"),  QStringLiteral("      ,[ORG_PHONE]"),
      QStringLiteral("      ,[ORG_MADD]"),   QStringLiteral("      ,[ORG_MCITY]"),
      QStringLiteral("      ,[ORG_MSTATE]"), QStringLiteral("      ,[ORG_MZIP]"),
      QStringLiteral("      ,[UNIQUEKEY]"),  QStringLiteral("  FROM [CFG].[dbo].[CFGAGNCY]"),
      QStringLiteral("where [Primary] = 1")};
  return TStatement{lines.join(QLatin1Char('\n'))};
}

TStatement Facilities() {
  const QStringList lines{
      QStringLiteral("SELECT "),           QStringLiteral("  [FACILITYID],"),
      QStringLiteral("  [FACILITYDESC],"), QStringLiteral("  [UNIQUEKEY]"),
      QStringLiteral("FROM CfgFaci"),      QStringLiteral("Order by FACILITYDESC")};
  return TStatement{lines.join(QLatin1Char('\n'))};
}

}  // namespace DocPopulationStatements
