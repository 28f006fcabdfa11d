/*
 * Builds the two statements of the billing run: the agency's AgencyBilling row by key, and the
 * per-period booking rows for one facility, jurisdiction and window. Each statement is
 * newline-joined text with every value bound by name rather than spliced into the SQL.
 */
#include "reports/billing/JurisdictionBillingStatements.h"

#include <QStringList>

namespace JurisdictionBillingStatements {

namespace {

// The statement compares whole days: the window's bounds go in as dates.
QDateTime DateOnly(const QDateTime& value) {
  // Keeps only the calendar date, at 00:00 UTC. For example, 14:30 on the 5th binds as the 5th at
  // midnight, so both window bounds lose their time of day.
  return QDateTime(value.date(), QTime(0, 0), Qt::UTC);
}

}  // namespace

TStatement AgencySettings(const QString& agencyKey) {
  TStatement statement{QStringList{QStringLiteral("Select * from AgencyBilling"),
                                   QStringLiteral("where AgencyFKey = :uniqueKey")}
                           .join(QLatin1Char('\n'))};
  // The placeholder is named :uniqueKey, though it is compared with AgencyFKey.
  statement.Bind(QStringLiteral("uniqueKey"), agencyKey);
  return statement;
}

TStatement JurisdictionBilling(const TBillingSelection& selection) {
  // OutDays comes from the database function, which is given the booking, the window, the period's
  // own dates and the check-out/check-in flags. BillableDays later subtracts it.
  const QStringList lines{
      QStringLiteral(
          "SELECT JB.BOOKNO, BOOKDATE, JB.ECSOID, INSNUMBER, LNAME, FNAME, MNAME, TITLE,"),
      QStringLiteral("CELLNO, FACILITY, DOB, SEX, JH.JURISDICTION, COUNTYNAME, "),
      QStringLiteral("STARTDATE, STARTTIME, ENDDATE, ENDTIME, RELDATE, RELTIME,"),
      QStringLiteral("Jail.dbo.fnks_CalcBillingStopForCheckOutDays (jb.BookNo, :BILLINGSTART, "
                     ":BILLINGEND, JH.StartDate, JH.EndDate, GETDATE(), :ChargeCheckOut, "
                     ":ChargeCheckIn) AS OutDays"),
      QStringLiteral("FROM     JailBook_JbHisto_View JB (READUNCOMMITTED)"),
      QStringLiteral("join  JURISDICTIONHISTORY JH (READUNCOMMITTED) on jb.BookNo = jh.BookNo"),
      QStringLiteral("WHERE "),
      QStringLiteral("FACICODE =   :FACICODE"),
      QStringLiteral("AND JH.JURISDICTION  = :JURISDICTION"),
      QStringLiteral("AND ((ISNULL(NAMERELEAS, 0) = :NAMERELEAS_active) or (NameReleas = "
                     ":NameReleas_inactive))"),
      QStringLiteral("AND STARTDATE        <=  :BILLINGEND"),
      QStringLiteral("AND ((ENDDATE >=  :BILLINGSTART) OR (ENDDATE IS NULL ))"),
      QStringLiteral("And ( ((:BillingStart <= jb.RelDate) or jb.RelDate is null) and (:BillingEnd "
                     ">= jb.BookDate))"),
      QStringLiteral("ORDER BY LNAME, FNAME, MNAME"),
  };
  TStatement statement{lines.join(QLatin1Char('\n'))};
  // The release tests work as follows. Active only binds 0 and 0, which picks a flag of 0 or null.
  // Inactive only binds 1 and 1, which picks a flag of 1. Both binds 0 and 1, which picks either.
  // Neither binds 1 and 0, which also picks either.
  statement.Bind(QStringLiteral("BILLINGSTART"), DateOnly(selection.BillingStart))
      .Bind(QStringLiteral("BILLINGEND"), DateOnly(selection.BillingEnd))
      .Bind(QStringLiteral("ChargeCheckOut"), selection.Rules.ChargeCheckOut)
      .Bind(QStringLiteral("ChargeCheckIn"), selection.Rules.ChargeCheckIn)
      .Bind(QStringLiteral("FACICODE"), selection.FacilityCode)
      .Bind(QStringLiteral("JURISDICTION"), selection.Jurisdiction)
      .Bind(QStringLiteral("NAMERELEAS_active"), selection.Active ? 0 : 1)
      .Bind(QStringLiteral("NameReleas_inactive"), selection.Inactive ? 1 : 0);
  return statement;
}

}  // namespace JurisdictionBillingStatements
