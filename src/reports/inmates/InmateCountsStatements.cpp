#include "reports/inmates/InmateCountsStatements.h"

#include "core/RegionalFormats.h"
#include "data/KsSQLText.h"
#include "data/utJailDateTimeLib.h"
#include "reports/framework/run/ReportRun.h"

namespace InmateCountsStatements {

namespace {

const QString kHeadCountSelect = QStringLiteral(
    "SELECT DISTINCT(c.STATUS),c.BOOKNO ,c.STATUSDESC,j.SEX,j.RACE, "
    "j.JUVENILE,j.ADULT,j.ECSOID,j.LNAME,j.FNAME,j.MNAME,j.TITLE, "
    "j.CELLNO,j.WORKRELEASE,j.WORKRELTYPE,j.TRUSTYSTATUS, "
    "j.CLASSCODE,j.CLASSCODEDESC,j.AGE,j.FACILITY FROM JBCASE c (READUNCOMMITTED) "
    "LEFT OUTER JOIN CFGCASST s (READUNCOMMITTED) ON s.CASE_STATUS_CODE = c.STATUS "
    "LEFT OUTER JOIN Jailbook j (READUNCOMMITTED) ON c.BOOKNO = j.BOOKNO "
    "WHERE (j.NAMERELEAS = 0 OR j.NAMERELEAS IS NULL) AND j.FACICODE = ");

const QString kRangeActive = QStringLiteral(
    "SELECT BOOKNO,BOOKDATE,SEX,BOOKTIME, FACILITY FROM jailbook (READUNCOMMITTED) WHERE "
    "FACICODE = ");
const QString kRangeInactive = QStringLiteral(
    "SELECT BOOKNO,BOOKDATE,SEX,BOOKTIME,FACILITY FROM jbhisto (READUNCOMMITTED) WHERE "
    "FACICODE = ");
const QString kRangeOrder = QStringLiteral(" ORDER BY BOOKDATE");

const QString kAsOfWhere = QStringLiteral(
    " WHERE FACICODE = :FACICODE AND ((BOOKDATE < :BOOKDATE) OR (BOOKDATE = :BOOKDATE AND "
    "BOOKTIME <= :BOOKTIME))");
const QString kAsOfGroupBy =
    QStringLiteral("GROUP BY BOOKNO,SEX,LNAME,FNAME,MNAME,TITLE,ECSOID,FACILITY");
const QString kAsOfSelect = QStringLiteral(
    "SELECT BOOKNO,SEX,LNAME,FNAME,MNAME,count(*) as number, TITLE,ECSOID,FACILITY FROM ");
const QString kAsOfBothSelect = QStringLiteral(
    "SELECT DISTINCT (BOOKNO),SEX,LNAME,FNAME,MNAME, TITLE,ECSOID,FACILITY,count(BOOKNO) as "
    "number FROM ");

TStatement Text(const QString& sql) {
  TStatement statement;
  statement.Sql = sql;
  return statement;
}

// A day of the date-range dialog as the date-time the statement compares
// with. The dialog lets one day stay empty; that cannot be converted.
QDateTime Midnight(const QDate& day) {
  if (!day.isValid()) throw EConvertError(QStringLiteral("'' is not a valid date and time"));
  return QDateTime(day, QTime(0, 0), Qt::UTC);
}

}  // namespace

TStatement HeadCountAsOfNow(const TEntrySelection& selection) {
  return Text(kHeadCountSelect + KsSQLText::QuotedStr(selection.Facility.Code) +
              QStringLiteral(" AND s.[LEVEL] IN (SELECT MIN(CFGCASST.[LEVEL]) FROM JBCASE "
                             "(READUNCOMMITTED)") +
              QStringLiteral(" LEFT OUTER JOIN CFGCASST (READUNCOMMITTED)") +
              QStringLiteral(" ON JBCASE.STATUS = CFGCASST.CASE_STATUS_CODE WHERE JBCASE.BOOKNO = "
                             "c.BOOKNO)") +
              QStringLiteral(" ORDER BY j.JUVENILE,c.STATUS,j.SEX,j.lname,j.fname,j.mname,j.RACE"));
}

TStatement HeadCountDateRange(const TEntrySelection& selection) {
  TStatement statement =
      Text(kHeadCountSelect +
           QStringLiteral(
               ":FACICODE AND BOOKDATE >= :DATESTART AND BOOKDATE <= :DATEEND AND s.[LEVEL] IN "
               "(SELECT MIN(CFGCASST.[LEVEL]) FROM JBCASE LEFT OUTER JOIN CFGCASST "
               "(READUNCOMMITTED) ON JBCASE.STATUS = CFGCASST.CASE_STATUS_CODE WHERE "
               "JBCASE.BOOKNO = c.BOOKNO) ORDER BY j.JUVENILE,c.STATUS,j.SEX,j.RACE"));
  statement.Bind(QStringLiteral("DATESTART"), Midnight(selection.DateFrom))
      .Bind(QStringLiteral("DATEEND"), Midnight(selection.DateTo))
      .Bind(QStringLiteral("FACICODE"), selection.Facility.Code);
  return statement;
}

TStatement HeadCountTracking() {
  // Bookings in custody, of every facility: a superset of any head count's
  // rows that needs none of its conditions, and as small as the population.
  return Text(QStringLiteral(
      "SELECT [MNINo], [BookNo], [CheckInDate], [CheckInTime], [CheckOutDate], "
      "[CheckOutTime], [Location], [NextLocation], [Status], [Exception], "
      "[CheckInOfficerNo], [CheckInOfficerName], [CheckOutOfficerNo], "
      "[CheckOutOfficerName], [Comments], [Active], [UNIQUEKEY] FROM INMATETRACKING "
      "(ReadUncommitted) WHERE ACTIVE = 1 AND BOOKNO IN (SELECT BOOKNO FROM Jailbook "
      "(READUNCOMMITTED) WHERE NAMERELEAS = 0 OR NAMERELEAS IS NULL)"));
}

TStatement RangeCount(TBookingSet set, const TEntrySelection& selection) {
  QString start, end;
  // The user has been told which bound is wrong; the statement could only fail.
  if (!selection.SqlRange(start, end)) throw EReportRunAbandoned();
  const QString filter = KsSQLText::QuotedStr(selection.Facility.Code) +
                         QStringLiteral(
                             " AND (dbo.JustTheDate(BOOKDATE) + dbo.JustTheTime(BOOKTIME) "
                             "BETWEEN ") +
                         start + QStringLiteral(" AND ") + end + QStringLiteral(")");
  switch (set) {
    case TBookingSet::bsActive:
      return Text(kRangeActive + filter + kRangeOrder);
    case TBookingSet::bsInactive:
      return Text(kRangeInactive + filter + kRangeOrder);
    case TBookingSet::bsBoth:
      break;
  }
  return Text(kRangeActive + filter + QStringLiteral(" UNION ALL ") + kRangeInactive + filter +
              kRangeOrder);
}

TStatement AsOfCount(TBookingSet set, const TEntrySelection& selection) {
  QString sql;
  switch (set) {
    case TBookingSet::bsActive:
      sql = kAsOfSelect + QStringLiteral("JAILBOOK (READUNCOMMITTED)") + kAsOfWhere +
            QStringLiteral(" ") + kAsOfGroupBy + QStringLiteral(" ORDER BY SEX,LNAME,FNAME");
      break;
    case TBookingSet::bsInactive:
      sql = kAsOfSelect + QStringLiteral("jbhisto") + kAsOfWhere + QStringLiteral(" ") +
            kAsOfGroupBy + QStringLiteral(" ORDER BY SEX,LNAME,FNAME");
      break;
    case TBookingSet::bsBoth:
      // No blank before the second GROUP BY: the closing parenthesis ends the
      // condition for the server.
      sql = QStringLiteral("(") + kAsOfBothSelect + QStringLiteral("jailbook") + kAsOfWhere +
            QStringLiteral(" ") + kAsOfGroupBy + QStringLiteral(" UNION ALL ") + kAsOfBothSelect +
            QStringLiteral("jbhisto (READUNCOMMITTED)") + kAsOfWhere + kAsOfGroupBy +
            QStringLiteral(") ORDER BY SEX,LNAME,FNAME,BOOKNO");
      break;
  }
  TStatement statement = Text(sql);
  statement.Bind(QStringLiteral("FACICODE"), selection.Facility.Code)
      .Bind(QStringLiteral("BOOKDATE"), QDateTime(selection.Date, QTime(0, 0), Qt::UTC))
      // Times of day are stored on 30 December 1899; compare on that day.
      .Bind(QStringLiteral("BOOKTIME"), SuiteTimeOfDay(selection.Time));
  return statement;
}

}  // namespace InmateCountsStatements
