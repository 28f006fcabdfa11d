#include "reports/operations/IncidentsStatements.h"

namespace IncidentsStatements {

namespace {

const QString kIncidentColumns = QStringLiteral(
    "SELECT I.INCDATE,I.INCTIME,I.INCIDENTNO,I.SUPAPPROVE,I.COMPLETED, "
    "I.INMATELNAME,I.INMATEFNAME,I.INMATEMNAME,I.REPTONDATE,I.REPORTONTIME, "
    "I.SHORTDESC,I.INCDATE2,I.INCTIMETO,I.REPOFFICERALLNAME,I.OFFPERNO, CASE WHEN FK_CFGMOVE IS "
    "NULL OR FK_CFGMOVE = '' THEN I.INCLOCATION ELSE CM.DESCRIPT END AS INCLOCATION, "
    "I.REPTSUPALLNAME,I.SUPPERNO,I.CONTRABAND,I.ATTACHED,I.SO_CONTACTED, "
    "I.VICTIMWILLCHARGE,I.WITNESS1,I.WITNESS2, I.SECURITYSGTALLNAME, FK_IncidentType, "
    "T.Description, I.SHIFTCOMMANDERALLNAME,I.SHIFTCOMMANDERPERNO,I.SECURITYSGTPERNO, "
    "I.DISCIPLINARYHEARING,I.APPROVEDBYALLNAME,I.CASENO,I.FACILITY FROM JBINCIDE I "
    "(READUNCOMMITTED)  LEFT OUTER JOIN CfgIncidentTypes T (READUNCOMMITTED) ON T.UNIQUEKEY = "
    "I.FK_IncidentType LEFT OUTER JOIN CFGMOVE CM ON I.FK_CFGMOVE = CM.UNIQUEKEY ");

QString WindowTest(const QString& start, const QString& end) {
  return QStringLiteral("(dbo.JustTheDate(I.INCDATE) + dbo.JustTheTime(I.INCTIME) BETWEEN ") +
         start + QStringLiteral(" AND ") + end + QLatin1Char(')');
}

// The incident's conditions on alias I, as the incident statement states
// them; the detail statements repeat them in their IN subquery.
QString Conditions(const TIncidentFilter& filter, const QString& start, const QString& end) {
  QString where = QStringLiteral("I.FACICODE = :FACICODE");
  if (filter.Completed) where += QStringLiteral(" AND I.COMPLETED = :COMPLETED");
  if (filter.Window)
    where += (filter.Completed ? QStringLiteral(" AND ") : QStringLiteral(" AND")) +
             WindowTest(start, end);
  return where;
}

TStatement Bound(const QString& sql, const TIncidentFilter& filter, const QString& facility) {
  TStatement statement{sql};
  statement.Bind(QStringLiteral("FACICODE"), facility.trimmed());
  if (filter.Completed) statement.Bind(QStringLiteral("COMPLETED"), *filter.Completed);
  return statement;
}

// "… WHERE <alias>.INCIDENTNO IN (SELECT I.INCIDENTNO FROM JBINCIDE I …
// WHERE I.INCIDENTNO = <alias>.INCIDENTNO AND <the incident's conditions>)".
QString OfPrintedIncidents(const QString& alias, const TIncidentFilter& filter,
                           const QString& start, const QString& end) {
  return QStringLiteral(" WHERE ") + alias +
         QStringLiteral(
             ".INCIDENTNO IN (SELECT I.INCIDENTNO FROM JBINCIDE I (READUNCOMMITTED) WHERE "
             "I.INCIDENTNO = ") +
         alias + QStringLiteral(".INCIDENTNO AND ") + Conditions(filter, start, end) +
         QStringLiteral(") ");
}

}  // namespace

TStatement Incidents(const TIncidentFilter& filter, const QString& facility, const QString& start,
                     const QString& end) {
  QString order = QStringLiteral("ORDER BY I.INCIDENTNO,I.INMATELNAME,I.INMATEFNAME");
  if (filter.Window)
    order = filter.Completed
                ? QStringLiteral(" ORDER BY I.INCDATE,I.INCIDENTNO,I.INMATELNAME,I.INMATEFNAME")
                : QStringLiteral(
                      " ORDER BY I.INCDATE,I.INCIDENTNO,I.INMATELNAME,I.INMATEFNAME,I.INMATEMNAME");
  QString where = QStringLiteral("WHERE ") + Conditions(filter, start, end);
  if (!filter.Window) where += QLatin1Char(' ');
  return Bound(kIncidentColumns + where + order, filter, facility);
}

TStatement Persons(const TIncidentFilter& filter, const QString& facility, const QString& start,
                   const QString& end) {
  const bool byDate = filter.Window && !filter.Completed;
  return Bound(QStringLiteral("SELECT P.INCIDENTNO,P.LNAME,P.FNAME,P.MNAME,P.PERECSOID, "
                              "P.PERSONTYPE,P.ST_DATE,P.ST_TIME,P.STATEMENT,P.HAIR,P.EYES, "
                              "P.SEX,P.RACE,P.HEIGHT,P.WEIGHT FROM JBINCPER P (READUNCOMMITTED)") +
                   OfPrintedIncidents(QStringLiteral("P"), filter, start, end) +
                   (byDate ? QStringLiteral("ORDER BY P.INCIDENTNO,P.LNAME,P.FNAME,P.MNAME")
                           : QStringLiteral("ORDER BY P.INCIDENTNO,P.LNAME,P.FNAME")),
               filter, facility);
}

TStatement Charges(const TIncidentFilter& filter, const QString& facility, const QString& start,
                   const QString& end) {
  return Bound(QStringLiteral("SELECT C.INCIDENTNO,C.TYPEOFCHARGE,C.SHORTDESCRIPTION, "
                              "C.COMMENTS,C.PENALTY FROM JBINCCHG C (READUNCOMMITTED)") +
                   OfPrintedIncidents(QStringLiteral("C"), filter, start, end) +
                   QStringLiteral("ORDER BY C.INCIDENTNO,C.TYPEOFCHARGE"),
               filter, facility);
}

TStatement Narratives(const TIncidentFilter& filter, const QString& facility, const QString& start,
                      const QString& end) {
  return Bound(QStringLiteral("SELECT N.INCIDENTNO, N.ADDDATE, N.ADDTIME, N.EDITDATE, "
                              "N.EDITTIME, N.OFFICERNAME, N.REPTAKER, N.TYPE, N.NARRATIVE FROM "
                              "JBINC_NAR N (READUNCOMMITTED)") +
                   OfPrintedIncidents(QStringLiteral("N"), filter, start, end) +
                   QStringLiteral("ORDER BY N.INCIDENTNO,N.ADDDATE, N.ADDTIME, N.TYPE"),
               filter, facility);
}

TStatement AnyPerson() {
  return {QStringLiteral("SELECT TOP 1 P.INCIDENTNO FROM JBINCPER P (READUNCOMMITTED)")};
}

}  // namespace IncidentsStatements
