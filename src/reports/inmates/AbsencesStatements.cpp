#include "reports/inmates/AbsencesStatements.h"

#include "data/KsSQLText.h"
#include "reports/framework/run/EntrySelection.h"
#include "reports/framework/run/ReportRun.h"
#include "reports/operations/JailLogStatements.h"

namespace AbsencesStatements {

QString AbsenceTitle(TAbsentees absentees) {
  switch (absentees) {
    case TAbsentees::Weekenders:
      return QStringLiteral("Weekender Absence Report");
    case TAbsentees::StraightTimers:
      return QStringLiteral("Straight Timer's Absence Report");
    case TAbsentees::All:
      break;
  }
  return QStringLiteral("All Inmates Absence Report");
}

QString WeekenderTitle(TWeekenderBookings bookings) {
  switch (bookings) {
    case TWeekenderBookings::Active:
      return QStringLiteral("Active Weekenders");
    case TWeekenderBookings::Inactive:
      return QStringLiteral("Inactive Weekenders");
    case TWeekenderBookings::Both:
      break;
  }
  return QStringLiteral("Active/Inactive Weekenders");
}

TStatement Absences(const TEntrySelection& selection, TAbsentees absentees) {
  QString t;
  switch (absentees) {
    case TAbsentees::Weekenders:
      t = QStringLiteral(" AND NameReleas = 1 AND Weekener = 1");
      break;
    case TAbsentees::StraightTimers:
      t = QStringLiteral(" AND NameReleas = 1 AND Weekener = 0");
      break;
    case TAbsentees::All:
      t = QStringLiteral(" AND NameReleas = 1");
      break;
  }
  t += QStringLiteral(" AND JB.FaciCode = ") + KsSQLText::QuotedStr(selection.Facility.Code);
  const QStringList lines = {
      QStringLiteral("SELECT jb.BookNo, jb.LName, jb.FName, jb.MName, jb.Title,"),
      QStringLiteral(" jb.CellNo, jb.Facility, cio.CheckOutTime AS LatestTime,"),
      QStringLiteral(" cio.CheckOutOfficerName, cio.CheckOutOfficerNumber,"),
      QStringLiteral(" c.CheckInOutReasonString"),
      QStringLiteral(" FROM VedaVavi jb (READUNCOMMITTED)"),
      QStringLiteral(" INNER JOIN (SELECT jb.BookNo, MAX(CheckOutTime) AS MaxCOTime FROM VedaVavi "
                     "jb (READUNCOMMITTED), CheckInOut cio (READUNCOMMITTED)"),
      QStringLiteral("   WHERE jb.BookNo = cio.BookNo ") + t +
          QStringLiteral(" GROUP BY jb.BookNo) mcio ON jb.BookNo = mcio.BookNo"),
      QStringLiteral(" INNER JOIN CheckInOut cio (READUNCOMMITTED) ON jb.BookNo = cio.BookNo AND "
                     "cio.CheckOutTime = mcio.MaxCOTime"),
      QStringLiteral(" LEFT OUTER JOIN CFGCheckInOutReasons c (READUNCOMMITTED) ON "
                     "cio.CheckOutReasonCode = c.CheckInOutReasonCode"),
      QStringLiteral(" WHERE jb.BookNo = mcio.BookNo") + t,
      QStringLiteral(" ORDER BY LatestTime"),
  };
  return TStatement{lines.join(QLatin1Char('\n'))};
}

TStatement Weekenders(const TEntrySelection& selection, TWeekenderBookings bookings) {
  QString s, e;
  // The user has been told which bound is wrong; the statement could only fail.
  if (!selection.SqlRange(s, e)) throw EReportRunAbandoned();
  const QString range =
      QStringLiteral("dbo.JustTheDate(BOOKDATE) + dbo.JustTheTime(BOOKTIME) between ") + s +
      QStringLiteral(" AND ") + e;
  QString sql;
  switch (bookings) {
    case TWeekenderBookings::Active:
      sql = QStringLiteral("Select ") + JailLogStatements::BookingColumnList() +
            QStringLiteral(" from VedaVavi  Where WEEKENER = 1 AND FACICODE = :FACICODE AND ") +
            range + QStringLiteral(" order by lname, fname, mname ");
      break;
    case TWeekenderBookings::Inactive:
      sql = QStringLiteral(
                "Select * from JBHISTO  Where WEEKENER = 1 AND FACICODE = :FACICODE AND ") +
            range + QStringLiteral(" order by lname, fname, mname ");
      break;
    case TWeekenderBookings::Both: {
      const QString columns = QStringLiteral(
          "Select TITLE, lname, fname, mname, BOOKNO, ECSOID, CELLNO, HOLD, RELDEMANDAGNCYDESC, "
          "DOB, CLASSCODE, BOOKDATE, CHECKEDIN, FACILITY from ");
      sql = QStringLiteral("(") + columns +
            QStringLiteral("VedaVavi Where WEEKENER = 1  AND FACICODE = :FACICODE AND ") + range +
            QStringLiteral(" ) ") + QStringLiteral(" union ") + QStringLiteral(" (") + columns +
            QStringLiteral("JBHISTO") + QStringLiteral(" Where WEEKENER = 1 ") +
            QStringLiteral(" AND FACICODE = :FACICODE") + QStringLiteral(" AND ") + range +
            QStringLiteral(") ") + QStringLiteral("order by lname, fname, mname ");
      break;
    }
  }
  return TStatement{sql}.Bind(QStringLiteral("FACICODE"), selection.Facility.Code);
}

}  // namespace AbsencesStatements
