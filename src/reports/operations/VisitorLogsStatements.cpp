#include "reports/operations/VisitorLogsStatements.h"

#include "data/KsSQLText.h"
#include "reports/framework/run/EntrySelection.h"
#include "reports/operations/JailLogStatements.h"

namespace VisitorLogsStatements {

namespace {

using KsSQLText::QuotedStr;

QString BookingTable(bool active) {
  return active ? QStringLiteral("JAILBOOK") : QStringLiteral("JBHISTO");
}

TStatement WithFacility(const QString& sql, const QString& facility) {
  TStatement statement{sql};
  return statement.Bind(QStringLiteral("FACICODE"), facility);
}

QString VisitOrder(TVisitLogOrder order, bool active) {
  switch (order) {
    case TVisitLogOrder::voDateTime:
      return active ? QStringLiteral(
                          " ORDER BY L.DATE,L.ILNAME,L.IFNAME,L.IMNAME,L.VLNAME,L.VFNAME, "
                          "L.VMNAME,L.BOOKNO,L.ECSOID,L.VECSOID")
                    : QStringLiteral(
                          " ORDER BY L.DATE,L.ILNAME,L.IFNAME,L.IMNAME,L.VLNAME,L.VFNAME,"
                          "L.VMNAME,L.BOOKNO, L.ECSOID,L.VECSOID");
    case TVisitLogOrder::voVisitor:
      return active ? QStringLiteral(
                          " ORDER BY L.VLNAME,L.VFNAME,L.VMNAME,L.VECSOID, "
                          "L.ILNAME,L.IFNAME,L.IMNAME,L.BOOKNO,L.DATE")
                    : QStringLiteral(
                          " ORDER BY L.VLNAME,L.VFNAME,L.VMNAME,L.VECSOID,L.ILNAME,L.IFNAME,"
                          "L.IMNAME,L.BOOKNO, L.ECSOID,L.DATE");
    case TVisitLogOrder::voInmate:
      break;
  }
  return QStringLiteral(
      " ORDER BY L.ILNAME,L.IFNAME,L.IMNAME,L.BOOKNO,L.VLNAME,L.VFNAME, "
      "L.VMNAME,L.VECSOID,L.DATE");
}

// The joined inactive statement's select list, with the dorm as given.
QString InactiveJoinedHead(const QString& pod) {
  return QStringLiteral(
             "SELECT A.BOOKNO, A.ECSOID, A.LNAME,  A.FNAME, A.MNAME, A.TITLE, "
             "A.CELLNO, ") +
         pod +
         QStringLiteral(
             ", A.FACILITY, A.FACICODE,  B.INM_BOOKNO,B.INM_ECSOID,  "
             "B.HOUSENU,B.QUAD,B.STREET,B.CITY,B.STATE,B.ZIP,  C.VECSOID, C.VLNAME, C.VFNAME, "
             "C.VMNAME,  C.DATE, C.CELLASSIGN, C.TIMEIN, C.TIMEOUT, C.COMPLETED, C.COMMENT, "
             "s.ScheduledDateTime  FROM JBHISTO A (READUNCOMMITTED), JBVISIT B (READUNCOMMITTED), "
             "JBVSTLOG C (READUNCOMMITTED) LEFT OUTER JOIN JBVisitScheduled s (READUNCOMMITTED) "
             "ON C.UniqueKey = s.JBVSTLogFKey WHERE  A.FACICODE = ");
}

// The links of the joined inactive statements: by person, and by booking.
const QString kInactiveLinks = QStringLiteral(
    " AND B.FACICODE = A.FACICODE AND B.INM_ECSOID = A.ECSOID AND B.INM_BOOKNO = A.BOOKNO "
    " AND C.FACICODE = B.FACICODE AND C.ECSOID = B.INM_ECSOID AND C.VECSOID = B.VECSOID "
    "AND C.BOOKNO = A.BOOKNO ");

}  // namespace

QString Window(const QString& alias, const QString& start, const QString& end) {
  const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
  return QStringLiteral("(dbo.JustTheDate(") + prefix + QStringLiteral("DATE) + dbo.JustTheTime(") +
         prefix + QStringLiteral("TIMEIN) BETWEEN ") + start + QStringLiteral(" AND ") + end +
         QLatin1Char(')');
}

TStatement Inmates(TVisitLogOrder order, bool active, const QString& facility) {
  if (active && order == TVisitLogOrder::voDateTime)
    return WithFacility(QStringLiteral("SELECT ") + JailLogStatements::BookingColumnList() +
                            QStringLiteral(" FROM JAILBOOK (READUNCOMMITTED) WHERE FACICODE = "
                                           ":FACICODE ORDER BY LNAME,FNAME,MNAME,BOOKNO"),
                        facility);
  return WithFacility(
      QStringLiteral("SELECT BOOKNO,ECSOID,LNAME,FNAME,MNAME,TITLE,FACILITY FROM ") +
          BookingTable(active) +
          QStringLiteral(" (READUNCOMMITTED) WHERE FACICODE = :FACICODE ORDER BY "
                         "LNAME,FNAME,MNAME,TITLE,BOOKNO,ECSOID"),
      facility);
}

TStatement VisitorLists(TVisitLogOrder order, bool active, const QString& facility) {
  if (active && order == TVisitLogOrder::voDateTime)
    return WithFacility(
        QStringLiteral(
            "SELECT v.INM_BOOKNO,v.INM_ECSOID,v.VECSOID, v.HOUSENU,V.QUAD,v.STREET,v.CITY,"
            "v.STATE,v.ZIP FROM JBVISIT v (READUNCOMMITTED) WHERE v.FACICODE = :FACICODE AND "
            "v.INM_BOOKNO IN (SELECT J.BOOKNO FROM JAILBOOK J (READUNCOMMITTED) WHERE J.BOOKNO = "
            "v.INM_BOOKNO) ORDER BY v.VECSOID,v.INM_BOOKNO,v.INM_ECSOID"),
        facility);
  return WithFacility(
      QStringLiteral("SELECT INM_BOOKNO,INM_ECSOID,VECSOID,HOUSENU,QUAD,STREET,CITY,STATE,ZIP, "
                     "FACILITY FROM JBVISIT v (READUNCOMMITTED) WHERE v.FACICODE = :FACICODE "
                     "ORDER BY VECSOID,INM_BOOKNO,INM_ECSOID"),
      facility);
}

TStatement Visits(TVisitLogOrder order, bool active, const QString& facility, const QString& start,
                  const QString& end) {
  QString sql;
  if (active) {
    sql = QStringLiteral(
              "SELECT L.BOOKNO,L.ECSOID,L.ILNAME,L.IFNAME,L.IMNAME,L.CELLASSIGN, "
              "L.VECSOID,L.VLNAME,L.VFNAME,L.VMNAME,L.DATE,L.TIMEIN,L.TIMEOUT,L.FACILITY, "
              "L.COMPLETED,L.COMMENT, s.ScheduledDateTime FROM JBVSTLOG L (READUNCOMMITTED) LEFT "
              "OUTER JOIN JBVisitScheduled s (READUNCOMMITTED) ON ") +
          (order == TVisitLogOrder::voDateTime ? QStringLiteral("l") : QStringLiteral("L")) +
          QStringLiteral(".UniqueKey = s.JBVSTLogFKey WHERE L.FACICODE = :FACICODE AND ") +
          Window(QStringLiteral("L"), start, end) +
          QStringLiteral(
              " AND L.BOOKNO IN (SELECT J.BOOKNO FROM JAILBOOK J (READUNCOMMITTED) "
              "WHERE J.BOOKNO = L.BOOKNO)");
  } else {
    sql = QStringLiteral(
              "SELECT L.DATE,L.ILNAME,L.IFNAME,L.IMNAME,L.VLNAME,L.VFNAME,L.VMNAME,L.BOOKNO, "
              "L.ECSOID,L.VECSOID,L.CELLASSIGN,L.TIMEIN,L.TIMEOUT,L.COMPLETED,L.COMMENT, "
              "L.FACILITY, s.ScheduledDateTime FROM JBVSTLOG L (READUNCOMMITTED) LEFT OUTER JOIN "
              "JBVisitScheduled s (READUNCOMMITTED) ON L.UniqueKey = s.JBVSTLogFKey WHERE "
              "L.FACICODE = :FACICODE ") +
          (order == TVisitLogOrder::voInmate ? QStringLiteral("AND") : QStringLiteral("AND ")) +
          Window(QStringLiteral("L"), start, end) +
          QStringLiteral(
              " AND L.BOOKNO IN (SELECT H.BOOKNO FROM JBHISTO H (READUNCOMMITTED) "
              "WHERE H.BOOKNO = L.BOOKNO)");
  }
  return WithFacility(sql + VisitOrder(order, active), facility);
}

TStatement DormInmates(const QString& facility, const QString& dormFrom, const QString& dormTo) {
  return {QStringLiteral("SELECT BOOKNO,ECSOID,LNAME,FNAME,MNAME,TITLE,CELLNO,POD,FACILITY  FROM "
                         "JAILBOOK (READUNCOMMITTED) WHERE FACICODE = ") +
          QuotedStr(facility.trimmed()) + QStringLiteral(" AND POD >= ") +
          QuotedStr(dormFrom.trimmed()) + QStringLiteral(" AND POD <= ") +
          QuotedStr(dormTo.trimmed()) +
          QStringLiteral(" GROUP BY FACILITY,POD,LNAME,FNAME,MNAME,TITLE,CELLNO,BOOKNO,ECSOID") +
          QStringLiteral(" ORDER BY FACILITY,POD,LNAME,FNAME,MNAME,TITLE,CELLNO,BOOKNO,ECSOID")};
}

TStatement LoggedVisitorLists(const QString& facility) {
  return WithFacility(
      QStringLiteral(
          "SELECT V.INM_BOOKNO,V.INM_ECSOID,V.VECSOID,V.LNAME,V.FNAME,V.FACILITY, "
          "V.MNAME,V.HOUSENU,V.QUAD,V.STREET,V.CITY,V.STATE,V.ZIP FROM JBVISIT V "
          "(READUNCOMMITTED) WHERE V.FACICODE = :FACICODE AND V.VECSOID IN (SELECT L.VECSOID "
          "FROM JBVSTLOG L (READUNCOMMITTED) WHERE L.VECSOID = V.VECSOID) ORDER BY "
          "V.VECSOID,V.LNAME,V.FNAME,V.MNAME"),
      facility);
}

TStatement WindowVisits(const QString& facility, const QString& start, const QString& end) {
  return WithFacility(
      QStringLiteral(
          "SELECT DATE,ILNAME,IFNAME,IMNAME,VLNAME,VFNAME,VMNAME,BOOKNO, "
          "ECSOID,VECSOID,CELLASSIGN,TIMEIN,TIMEOUT,COMPLETED,COMMENT,FACILITY, "
          "s.ScheduledDateTime FROM JBVSTLOG l (READUNCOMMITTED) LEFT OUTER JOIN JBVisitScheduled "
          "s (READUNCOMMITTED) ON l.UniqueKey = s.JBVSTLogFKey WHERE FACICODE = :FACICODE AND ") +
          Window(QString(), start, end) +
          QStringLiteral(" ORDER BY BOOKNO,ILNAME,IFNAME,IMNAME,VLNAME,VFNAME,VMNAME,VECSOID,DATE"),
      facility);
}

TStatement ActiveByDorm(const QString& facility, const QString& start, const QString& end) {
  return WithFacility(
      QStringLiteral(
          "SELECT JB.BOOKNO,JB.ECSOID,JB.LNAME,JB.FNAME,JB.MNAME,JB.TITLE,JB.CELLNO,JB.POD,"
          "JB.FACILITY,V.VECSOID,V.LNAME AS VISLNAME,V.FNAME AS VISFNAME,V.MNAME AS "
          "VISMNAME,V.HOUSENU,V.QUAD, "
          "V.STREET,V.CITY,V.STATE,V.ZIP,VL.TIMEIN,VL.TIMEOUT,VL.COMPLETED,VL.COMMENT,VL.DATE, "
          "s.ScheduledDateTime FROM JAILBOOK JB (READUNCOMMITTED), JBVISIT V (READUNCOMMITTED), "
          "JBVSTLOG VL (READUNCOMMITTED) LEFT OUTER JOIN JBVisitScheduled s (READUNCOMMITTED) ON "
          "VL.UniqueKey = s.JBVSTLogFKey WHERE JB.FACICODE = :FACICODE AND JB.BOOKNO = "
          "V.INM_BOOKNO AND V.VECSOID = VL.VECSOID AND V.INM_BOOKNO = VL.BOOKNO AND ") +
          Window(QStringLiteral("VL"), start, end) +
          QStringLiteral(
              " ORDER BY JB.POD,JB.LNAME,JB.FNAME,JB.MNAME,JB.TITLE,V.LNAME,V.FNAME,V.MNAME"),
      facility);
}

TStatement InactiveByDorm(const QString& facility, const QString& start, const QString& end) {
  return {
      InactiveJoinedHead(QStringLiteral("A.POD")) + QuotedStr(facility.trimmed()) + kInactiveLinks +
      QStringLiteral(" AND (dbo.JustTheDate(C.DATE ) + ") +
      QStringLiteral("dbo.JustTheTime(C.TIMEIN) BETWEEN ") + start + QStringLiteral(" AND ") + end +
      QStringLiteral(")") + QStringLiteral(" ORDER BY A.POD, A.LNAME, A.FNAME, A.MNAME, ") +
      QStringLiteral(" C.VLNAME, C.VFNAME, C.VMNAME, A.FACILITY, A.BOOKNO, C.VECSOID, C.DATE,") +
      QStringLiteral(" C.TIMEIN, C.TIMEOUT, C.COMPLETED")};
}

TStatement InactiveDormRange(const TEntrySelection& selection, const QString& start,
                             const QString& end) {
  return {InactiveJoinedHead(QStringLiteral("Rtrim(ltrim(A.POD)) AS POD")) +
          QuotedStr(selection.Facility.Code.trimmed()) + QStringLiteral(" AND A.POD >= ") +
          QuotedStr(selection.DormFrom.trimmed()) + QStringLiteral(" AND A.POD <= ") +
          QuotedStr(selection.DormTo.trimmed()) + kInactiveLinks + QStringLiteral(" AND ") +
          Window(QStringLiteral("C"), start, end) +
          QStringLiteral(" ORDER BY A.POD, A.FACILITY, A.LNAME, A.FNAME, A.MNAME, A.BOOKNO, ") +
          QStringLiteral(" C.VLNAME, C.VFNAME, C.VMNAME, C.VECSOID, C.DATE,") +
          QStringLiteral(" C.TIMEIN, C.TIMEOUT, C.COMPLETED")};
}

}  // namespace VisitorLogsStatements
