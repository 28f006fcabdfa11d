#include "reports/operations/VisitorListsStatements.h"

#include <QDateTime>

namespace VisitorListsStatements {

namespace {

QString BookingTable(bool active) {
  return active ? QStringLiteral("JAILBOOK") : QStringLiteral("JBHISTO");
}

// Midnight of the day, as the suite's date pickers hand it over.
QDateTime Midnight(const QDate& day) {
  return QDateTime(day, QTime(0, 0), Qt::UTC);
}

}  // namespace

TStatement BookingKeys(bool active) {
  return {QStringLiteral("SELECT BOOKNO FROM ") + BookingTable(active)};
}

TStatement VisitorsByInmate(bool active, const QString& facility) {
  TStatement statement{
      QStringLiteral(
          "SELECT JB.BOOKNO, JB.ECSOID, JB.LNAME AS IM_LNAME, JB.FNAME AS IM_FNAME, JB.MNAME AS "
          "IM_MNAME, JB.TITLE AS IM_TITLE, JB.ALLOWVISIT, JB.FACILITY, JB.CELLNO, JV.INM_BOOKNO, "
          "JV.VECSOID, JV.LNAME, JV.FNAME, JV.MNAME, JV.ALLOWED, JV.DOB, JV.SSN, JV.RACE, JV.SEX, "
          "JV.WEIGHT, JV.HEIGHT, JV.EYES, JV.COMMENT, JV.AGE, JV.HOUSENU, JV.QUAD, JV.STREET, "
          "JV.CITY, JV.STATE, JV.ZIP, JV.PHONENUMBER, JV.CITIZENSHIP, JV.DRIVERLICENSENO, "
          "M.WARACT AS WARRANT FROM ") +
      BookingTable(active) +
      QStringLiteral(
          " AS JB (READUNCOMMITTED), JBVISIT AS JV (READUNCOMMITTED) LEFT OUTER JOIN MNI..MNI M "
          "(READUNCOMMITTED) ON M.ECSOID = JV.VECSOID WHERE JB.FACICODE = :FACICODE AND "
          "JV.FACICODE = :FACICODE AND JB.BOOKNO = JV.INM_BOOKNO ORDER BY JB.LNAME, JB.FNAME, "
          "JB.MNAME, JB.TITLE, JB.BOOKNO, JB.ECSOID, JB.CELLNO, JV.LNAME")};
  return statement.Bind(QStringLiteral("FACICODE"), facility);
}

TStatement VisitorsByDorm(bool active, const QString& facility) {
  TStatement statement{QStringLiteral(
      "SELECT JB.BOOKNO, JB.ECSOID, JB.LNAME AS IM_LNAME, JB.FNAME AS IM_FNAME, JB.MNAME AS "
      "IM_MNAME, JB.TITLE AS IM_TITLE, JB.FACILITY, JB.CELLNO, JB.POD, JB.ALLOWVISIT, "
      "JV.VECSOID, JV.LNAME, JV.FNAME, JV.MNAME, JV.ALLOWED, JV.DOB, JV.SSN, JV.RACE, JV.SEX, "
      "JV.WEIGHT, JV.HEIGHT, JV.EYES, JV.COMMENT, JV.AGE, JV.HOUSENU, JV.QUAD, JV.STREET, "
      "JV.CITY, JV.STATE, JV.ZIP, JV.PHONENUMBER, JV.CITIZENSHIP, JV.DRIVERLICENSENO, M.WARACT "
      "AS WARRANT FROM &TableName AS JB (READUNCOMMITTED), JBVISIT AS JV (READUNCOMMITTED) LEFT "
      "OUTER JOIN MNI..MNI M (READUNCOMMITTED) ON M.ECSOID = JV.VECSOID WHERE JB.FACICODE = "
      ":FACICODE AND JV.FACICODE = :FACICODE AND JB.BOOKNO = JV.INM_BOOKNO ORDER BY JB.POD, "
      "JB.LNAME, JB.MNAME, JB.TITLE, JB.FNAME, JB.BOOKNO, JV.LNAME")};
  return statement.Macro(QStringLiteral("TableName"), BookingTable(active))
      .Bind(QStringLiteral("FACICODE"), facility);
}

TStatement DormRangeInmates(bool active, const QString& facility, const QString& dormFrom,
                            const QString& dormTo) {
  TStatement statement{
      QStringLiteral("SELECT j.BOOKNO,j.ECSOID,j.LNAME,j.FNAME,j.MNAME,j.TITLE, "
                     "j.CELLNO,j.POD,j.FACILITY FROM ") +
      BookingTable(active) +
      QStringLiteral(
          " j (READUNCOMMITTED) WHERE j.FACICODE = :FACICODE AND j.POD >= :POD AND j.POD <= "
          ":POD2 AND j.BOOKNO IN (SELECT v.INM_BOOKNO FROM JBVISIT v (READUNCOMMITTED) WHERE "
          "v.INM_BOOKNO = j.BOOKNO) ORDER BY j.POD,j.LNAME,j.FNAME,j.MNAME,j.BOOKNO")};
  return statement.Bind(QStringLiteral("FACICODE"), facility.trimmed())
      .Bind(QStringLiteral("POD"), dormFrom.trimmed())
      .Bind(QStringLiteral("POD2"), dormTo.trimmed());
}

TStatement DormRangeVisitors(bool active) {
  return {QStringLiteral("SELECT V.INM_BOOKNO,V.INM_ECSOID,V.ALLOWED,V.LNAME,V.FNAME, "
                         "V.MNAME,V.VECSOID,V.SSN,V.DOB,V.DRIVERLICENSENO,V.SEX, "
                         "V.CITIZENSHIP,V.RACE,V.EYES,V.WEIGHT,V.HEIGHT,V.AGE,") +
          (active ? QStringLiteral("V.HOUSENU, V.QUAD") : QStringLiteral("V.HOUSENU,V.QUAD")) +
          QStringLiteral(
              ", V.STREET,V.CITY,V.STATE,V.ZIP,V.PHONENUMBER,V.COMMENT, M.WARACT AS WARRANT "
              "FROM JBVISIT V (READUNCOMMITTED) LEFT OUTER JOIN MNI..MNI M (READUNCOMMITTED) ON "
              "M.ECSOID = V.VECSOID WHERE V.INM_BOOKNO IN (SELECT J.BOOKNO FROM ") +
          BookingTable(active) +
          QStringLiteral(" J (READUNCOMMITTED) WHERE J.BOOKNO = V.INM_BOOKNO) ORDER BY "
                         "V.INM_BOOKNO,V.LNAME,V.FNAME,V.MNAME")};
}

TStatement BannedVisitors(TBannedReport report, const QString& facility, const QDate& start,
                          const QDate& end) {
  QString sql = QStringLiteral(
      " SELECT V.VECSOID, V.LNAME, V.FNAME, V.MNAME, V.INM_ECSOID, V.INM_BOOKNO, "
      "V.RELATIONSHIP, dbo.JustTheDate(V.DATE) AS StartDate, V.ACTIVE, V.ALLOWED, V.FACICODE, "
      "V.VPICTURE,V.COMPLETED, V.DLIMAGE, V.VISITNO, V.PRIORITY, V.DOB, V.SSN, V.RACE, V.SEX, "
      "V.WEIGHT,V.CELLASSIGN, V.HEIGHT, V.EYES, V.HAIR, V.AGE, V.HOUSENU, V.STREET, "
      "V.CITY,V.PLACEOFBIRTH,V.CITIZENSHIP, "
      "V.DRIVERLICENSENO,V.SID,V.FBI_ID,V.OCA_ID,V.PRINTS,V.STATE_ID,V.HENRY,V.CELLKEY, "
      "V.PHYSICALADDRESS,V.ZIP,V.STATE, V.PHONENUMBER, V.COMMENT, V.UNIQUEKEY, V.TIME, "
      "V.TIMEIN, V.TIMEOUT, V.VIC_UPDATE, V.FACILITY, J.JUVENILE, M.WARACT AS WARRANT, "
      "V.STATUS, dbo.JustTheDate(V.EXPIRED)As ExpireDate, V.PERMANENTBAN, V.BANCOMMENT, "
      "V.USERNAME FROM JBVISIT V LEFT OUTER JOIN MNI..MNI M ON M.ECSOID = V.VECSOID LEFT "
      "OUTER JOIN JAILBOOK J ON J.BOOKNO = V.INM_BOOKNO WHERE V. FACICODE = :Facicode AND "
      "V.STATUS = 2");
  if (report == TBannedReport::brByEntryDate)
    sql += QStringLiteral(" And Date Between :StartDate and :EndDate");
  if (report == TBannedReport::brByExpirationDate)
    sql += QStringLiteral(" And Expired Between :StartDate and :EndDate");
  sql += report == TBannedReport::brByEntryDate
             ? QStringLiteral(" ORDER BY StartDate, V.LNAME, V.FNAME, V.MNAME, V.VECSOID")
             : QStringLiteral(" ORDER BY V.LNAME, V.FNAME, V.MNAME, V.VECSOID");
  TStatement statement{sql};
  statement.Bind(QStringLiteral("Facicode"), facility);
  if (report != TBannedReport::brAll)
    statement.Bind(QStringLiteral("StartDate"), Midnight(start))
        .Bind(QStringLiteral("EndDate"), Midnight(end));
  return statement;
}

}  // namespace VisitorListsStatements
