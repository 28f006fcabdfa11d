#include "reports/operations/MovesStatements.h"

#include "data/KsSQLText.h"
#include "reports/framework/run/EntrySelection.h"
#include "reports/framework/run/ReportRun.h"

#include <QDateTime>

namespace MovesStatements {

namespace {

const QString kOpen = QStringLiteral(
    "((m.COMPLETE = 0 AND m.CANCELED = 0) or (m.COMPLETE IS NULL AND m.CANCELED IS NULL))");

// The scheduled moment within the window's bound literals, as the suite
// compares it.
QString Window(const QString& alias, const TEntrySelection& selection) {
  QString start, end;
  // The user has been told which bound is wrong; the statement could only fail.
  if (!selection.SqlRange(start, end)) throw EReportRunAbandoned();
  return QStringLiteral(
             "(dbo.JustTheDate(%1.SCHMOVDATE) + dbo.JustTheTime(%1.SCHMOVTIME) "
             "BETWEEN ")
             .arg(alias) +
         start + QStringLiteral(" AND ") + end + QStringLiteral(")");
}

const QString kMoveColumns = QStringLiteral(
    "SELECT m.BOOKNO,m.ECSOID,j.LNAME,j.FNAME,j.MNAME, j.TITLE,m.DEST,m.COURT,m.MOVENO,"
    "m.COMMENTS,m.COMPLETE,m.CANCELED,m.SCHMOVTIME, m.SCHMOVDATE,m.FACILITY,m.JUDGE,m.CITY,"
    "m.STATE,m.VEHICLE,m.FIRSTAPPEAR,m.TRANSREQ, j.CELLNO");

// One booking's moves stay together under a name two bookings share.
const QString kMoveOrder =
    QStringLiteral(" ORDER BY m.SCHMOVDATE,j.LNAME,j.FNAME,j.MNAME,m.BOOKNO,m.MOVENO");

QString ActiveMoves(bool byDestination, const QString& window) {
  return kMoveColumns + (byDestination ? QString() : QStringLiteral(", j.NAMERELEAS")) +
         QStringLiteral(
             " FROM JBMOVE m, JAILBOOK j (READUNCOMMITTED) WHERE (j.NAMERELEAS = 0 OR "
             "j.NAMERELEAS IS NULL) AND m.FACICODE = :FACICODE AND m.BOOKNO = j.BOOKNO AND ") +
         (byDestination ? QStringLiteral("m.DEST = :DEST AND ") : QString()) + kOpen +
         QStringLiteral(" AND ") + window + kMoveOrder;
}

QString InactiveMoves(bool byDestination, const QString& window) {
  if (!byDestination)
    return kMoveColumns +
           QStringLiteral(
               " FROM JBMOVE m (READUNCOMMITTED), JBHISTO j (READUNCOMMITTED) WHERE j.NAMERELEAS "
               "= 1 AND m.FACICODE = :FACICODE AND m.BOOKNO = j.BOOKNO AND ") +
           kOpen + QStringLiteral(" AND ") + window + kMoveOrder;
  return QStringLiteral(
             "SELECT m.BOOKNO,m.ECSOID,j.LNAME,j.FNAME,j.MNAME, j.TITLE,m.DEST,m.MOVENO,"
             "m.COMMENTS,m.COMPLETE,m.CANCELED,m.SCHMOVTIME,m.COURT, m.SCHMOVDATE,m.FACILITY,"
             "m.JUDGE,m.CITY,m.STATE,m.VEHICLE,m.FIRSTAPPEAR,m.TRANSREQ, j.CELLNO FROM JBMOVE m, "
             "JBHISTO j (READUNCOMMITTED) WHERE j.NAMERELEAS = 1 AND m.FACICODE = :FACICODE AND "
             "DEST = :DEST AND m.BOOKNO = j.BOOKNO AND ") +
         kOpen + QStringLiteral(" AND ") + window + kMoveOrder;
}

}  // namespace

TStatement MovesInWindow(bool active, bool byDestination, const TEntrySelection& selection) {
  const QString window = Window(QStringLiteral("m"), selection);
  TStatement statement{active ? ActiveMoves(byDestination, window)
                              : InactiveMoves(byDestination, window)};
  statement.Bind(QStringLiteral("FACICODE"), selection.Facility.Code.trimmed());
  if (byDestination) statement.Bind(QStringLiteral("DEST"), selection.Destination.trimmed());
  return statement;
}

TStatement UnscheduledMoves(const QString& facility) {
  TStatement statement{QStringLiteral(
      "SELECT m.BOOKNO,m.ECSOID,j.LNAME,j.FNAME,j.MNAME, j.TITLE,m.DEST,m.TRANSREQ,m.COMMENTS,"
      "m.TIME,m.SCHMOVDATE,m.FACILITY,m.DATE,m.MOVENO FROM JBMOVE m (READUNCOMMITTED), JAILBOOK "
      "j (READUNCOMMITTED) WHERE (j.NAMERELEAS = 0 OR j.NAMERELEAS IS NULL) AND m.BOOKNO = "
      "j.BOOKNO AND m.FACICODE = :FACICODE AND ((m.COMPLETE = 0 AND m.CANCELED = 0) or "
      "(m.COMPLETE IS NULL AND m.CANCELED IS NULL)) AND m.SCHMOVDATE IS NULL ORDER BY "
      "j.LNAME,j.FNAME,j.MNAME")};
  return statement.Bind(QStringLiteral("FACICODE"), facility.trimmed());
}

TStatement TodaysFirstAppearances(bool byCourt, const QString& facility, const QDate& today) {
  TStatement statement{
      QStringLiteral(
          "SELECT m.BOOKNO,m.ECSOID,j.LNAME,j.FNAME,j.MNAME,j.TITLE,m.DEST,m.COURT, "
          "m.SCHMOVTIME,m.SCHMOVDATE,m.FACILITY FROM JBMOVE m (READUNCOMMITTED), JAILBOOK j "
          "(READUNCOMMITTED) WHERE m.BOOKNO = J.BOOKNO AND (j.NAMERELEAS = 0 OR j.NAMERELEAS IS "
          "NULL) AND ((m.COMPLETE = 0 AND m.CANCELED = 0) or (m.COMPLETE IS NULL AND m.CANCELED "
          "IS NULL)) AND m.FIRSTAPPEAR = 1 AND m.FACICODE = :FACICODE AND m.SCHMOVDATE = "
          ":SCHMOVDATE") +
      (byCourt ? QStringLiteral(" ORDER BY m.COURT,j.LNAME,j.FNAME,j.MNAME")
               : QStringLiteral(" ORDER BY m.DEST,j.LNAME,j.FNAME,j.MNAME"))};
  // The date alone: a scheduled date carrying a time part is not today's.
  return statement.Bind(QStringLiteral("FACICODE"), facility.trimmed())
      .Bind(QStringLiteral("SCHMOVDATE"), QDateTime(today, QTime(0, 0)));
}

TStatement FirstAppearancesInWindow(bool active, bool byCourt, const TEntrySelection& selection) {
  const QString facility = selection.Facility.Code.trimmed();
  if (!active) {
    TStatement statement{
        QStringLiteral(
            "SELECT m.BOOKNO,m.ECSOID,j.LNAME,j.FNAME,j.MNAME,j.TITLE,m.DEST,m.COURT, "
            "m.SCHMOVTIME,m.SCHMOVDATE,m.FACILITY FROM JBMOVE m (READUNCOMMITTED), JBHISTO j "
            "(READUNCOMMITTED) WHERE m.BOOKNO = J.BOOKNO AND m.FIRSTAPPEAR = :FIRSTAPPEAR AND "
            "m.FACICODE = :FACICODE AND ") +
        kOpen + QStringLiteral(" AND ") + Window(QStringLiteral("m"), selection) +
        (byCourt ? QStringLiteral(" ORDER BY m.SCHMOVDATE,m.COURT,j.LNAME,j.FNAME,j.MNAME")
                 : QStringLiteral(" ORDER BY m.SCHMOVDATE,m.DEST,j.LNAME,j.FNAME,j.MNAME"))};
    return statement.Bind(QStringLiteral("FIRSTAPPEAR"), true)
        .Bind(QStringLiteral("FACICODE"), facility);
  }
  if (byCourt) {
    TStatement statement{
        QStringLiteral(
            "SELECT M.BOOKNO,M.ECSOID,j.LNAME,j.FNAME, j.MNAME,j.TITLE,M.DEST,M.COURT,M.FACILITY, "
            "M.SCHMOVTIME,M.SCHMOVDATE FROM JBMOVE M (READUNCOMMITTED) , JAILBOOK j "
            "(READUNCOMMITTED) WHERE m.BOOKNO = J.BOOKNO AND (j.NAMERELEAS = 0 OR j.NAMERELEAS IS "
            "NULL) AND M.FACICODE = :FACICODE AND ((COMPLETE = 0 AND CANCELED = 0) or (COMPLETE "
            "IS NULL AND CANCELED IS NULL)) AND M.FIRSTAPPEAR = 1 AND ") +
        Window(QStringLiteral("M"), selection) +
        QStringLiteral(" ORDER BY M.SCHMOVDATE,M.COURT,j.LNAME,j.FNAME,j.MNAME")};
    return statement.Bind(QStringLiteral("FACICODE"), facility);
  }
  TStatement statement{
      QStringLiteral(
          "SELECT m.BOOKNO,m.ECSOID,j.LNAME,j.FNAME,j.MNAME,j.TITLE,m.DEST,m.COURT,m.FACILITY, "
          "m.SCHMOVTIME,m.SCHMOVDATE FROM JBMOVE m (READUNCOMMITTED), JAILBOOK j "
          "(READUNCOMMITTED) WHERE m.BOOKNO = J.BOOKNO AND (j.NAMERELEAS = 0 OR j.NAMERELEAS IS "
          "NULL) AND ") +
      kOpen + QStringLiteral(" AND m.FIRSTAPPEAR = 1 AND ") +
      Window(QStringLiteral("m"), selection) +
      QStringLiteral(" AND m.FACICODE = :FACICODE ORDER BY m.SCHMOVDATE,m.DEST,j.LNAME,j.FNAME,"
                     "j.MNAME")};
  return statement.Bind(QStringLiteral("FACICODE"), facility);
}

TStatement CurrentLocation(const QString& bookNo) {
  return {QStringLiteral("SELECT STATUS, CHECKOUTDATE, CHECKOUTTIME, NEXTLOCATION, CHECKINDATE, "
                         "CHECKINTIME, LOCATION FROM INMATETRACKING (READUNCOMMITTED) WHERE "
                         "BOOKNO = ") +
          KsSQLText::QuotedStr(bookNo) + QStringLiteral(" AND ACTIVE = 1")};
}

}  // namespace MovesStatements
