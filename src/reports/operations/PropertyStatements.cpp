/*
 * Builds the SQL statements of the property, storage and disciplinary reports as TStatement
 * values. Booking, property, event and report numbers are bound as named parameters, while the
 * date window's bounds, location texts and container range are spliced into the text. Property
 * reports read a booking table (JAILBOOK for active, JBHISTO for released), JBIPROP records and
 * JBPITEMS items. The storage report joins items out to the configured containers and locations,
 * and the disciplinary statements select the JBDISPLN columns from DisciplinaryColumns. Statements
 * are only returned here, for the runner to open.
 */
#include "reports/operations/PropertyStatements.h"

#include "data/KsSQLText.h"
#include "reports/framework/run/ReportRun.h"

#include <QStringList>

namespace PropertyStatements {

namespace {

// JBDISPLN's columns in the order the disciplinary statements list them.
// The two columns whose names start with a digit are bracketed: bare, the
// server reads "24HRS_EXPIRED" as the number 24 named HRS_EXPIRED.
QString DisciplinaryColumns() {
  // Built once on first use and shared by both disciplinary statements. The space-separated list
  // becomes a comma list, e.g. "DISPLNNO EVENTNO" becomes "DISPLNNO, EVENTNO". A name added here
  // must be separated by single spaces, or split yields an empty entry and the join an empty
  // column.
  static const QString columns =
      QString::fromLatin1(
          "DISPLNNO EVENTNO BOOKNO MNINO INMATE_NAME CELLNO INCIDENT_DATE INCIDENT_TIME RULE_NUM "
          "RULE_CHARGE REPT_BY REPT_BY_PERNO DELIV_BY_OFFNAME DELIV_DATE DELIV_TIME "
          "INMATE_SIGN_DATE "
          "INMATE_SIGN_TIME INVESTIGATE_DATE_BEGAN INVESTIGATE_TIME_BEGAN INMATE_STATEMENT "
          "OTHER_FACTS INVESTIGATED_BY INVESTIGATE_DATE_COMP INVESTIGATE_TIME_COMP "
          "INMATE_CMTS_TOCOMM INMATE_PLEA_GUILTY INMATE_PLEA_NOTGUILTY INMATE_PLEA_NOCONTEST "
          "COMMITTEE_FIND_GUILTY COMMITTEE_FIND_NOTGUILTY COMMITTEE_FIND_CHARGEDISMISSED "
          "COMMITTEE_FINDINGS ACTIONS_PRIVILEGESUSP ACTIONS_PRIVILEGESUSPDAYS "
          "ACTIONS_DISCIPLCONFINEDAYS ACTIONS_DISCIPLCONFINECREDITDAYS DOJSENTINM_GAINTIMEDAYS "
          "DOJSENTINM_GAINTIME_FORTEITED ADDITIONAL_CMTS DIRECTOR_GAINTIMEFORT_APPROVED "
          "DIRECTOR_GAINTIMEFORT_NOTAPPROVED DIRECTOR_GAINTIMEFORT_CMTS SERV_DATE WAIVED UNRULY "
          "REFUSED CHAIRPERSON_DATE CHAIRPERSON_NAME COMMITTEEMEMBER_DATE COMMITTEEMEMBER_NAME "
          "COMMITTEEMEMBER2_DATE COMMITTEEMEMBER2_NAME SHIFTCOMMREVIEW_APPROVED "
          "SHIFTCOMMREVIEW_DISAPPROVED SHIFTCOMMREVIEW_MODIFIED SHIFTCOMMREVIEW_CMTS "
          "SHIFTCOMMREVIEW_DATE SHIFTCOMMREVIEW_NAME MEMBER_COMM_INVOLVED MEMBER_COMM_INVOLVED_NO "
          "[24HRS_EXPIRED] [24HRS_EXPIRED_NO] HEARING_WITHIN5 HEARING_WITHIN5_NO SIGNED_COPY "
          "SIGNED_COPY_NO REFUSAL_WITNESSED REFUSAL_WITNESSED_NO INVESTIGATE_WITHIN24HRS "
          "INVESTIGATE_WITHIN24HRS_NO ONECHARGE_PERRPT ONECHARGE_PERRPT_NO INMATE_PRESENT "
          "INMATE_PRESENT_NA CHARGE_READ_INMATE CHARGE_READ_INMATE_NO INMATE_ASSISTANCE "
          "INMATE_ASSISTANCE_NO INMATE_ASSISTANCE_WHO WITNESS_REQUESTED WITNESS_REQUESTED_NO "
          "INFO_RESTRICTED INFO_RESTRICTED_NO INFO_RESTRICTED_REASONS HEARING_POSTPONED "
          "HEARING_POSTPONED_NO HEARING_FURTHER_REVIEW HEARING_INVESTIGATION HEARING_CORRECTION "
          "HEARING_INMATE_UNAVAIL HEARING_POSTPONED_INMATE HEARING_POSTPONED_INMATE_NO "
          "HEARING_POSTPONED_INMATE_NA INMATE_SIGNED_COMPCOPY INMATE_SIGNED_COMPCOPY_NO "
          "SHIFT_COMMANDER SHIFT_COMMANDER_PERNO SIGNATURE VIC_UPDATE AGENCY INMATE_PRESENT_NO "
          "UNIQUEKEY")
          .split(QLatin1Char(' '))
          .join(QStringLiteral(", "));
  return columns;
}

QString InmateItemsSelect(bool active) {
  // Aliases here are C for the booking, A for the property record and B for the item, unlike
  // PropertyByDate's. The left outer joins keep records without items, but the callers' WHERE on
  // A.BOOKNO drops bookings without records. The text ends in a space so the caller appends its
  // WHERE directly.
  return QStringLiteral(
             "SELECT C.BOOKNO, C.ECSOID, C.LNAME, C.FNAME, C.MNAME, C.TITLE, C.FACILITY, "
             "C.FACICODE,A.PROPERTYNO, A.LOCATION AS LOCFROMPROP, A.RECDATE, A.RECTIME, "
             "A.RECOFFNAME, A.PROPRELEASE, A.RECOFFNO, A.RELEASETONAME, A.RELEASETOMNINO, "
             "A.COMMENTS AS COMMENTSFROMPROP, A.RETTIME, A.RETDATE, A.RETOFFNAME, A.RETOFFNO, "
             "B.PROPITEMNO, B.QTY, B.LOCATION AS LOCFROMITEMS, B.GROUPID, B.DESCRIPTION, B.CASH, "
             "B.CASHAMOUNT, B.COMMENTS AS COMMENTSFROMITEMS FROM ") +
         (active ? QStringLiteral("JAILBOOK") : QStringLiteral("JBHISTO")) +
         QStringLiteral(
             " C (READUNCOMMITTED) LEFT OUTER JOIN JBIPROP A (READUNCOMMITTED) ON "
             "C.BOOKNO=A.BOOKNO LEFT OUTER JOIN JBPITEMS B (READUNCOMMITTED) ON A.BOOKNO = "
             "B.BOOKNO AND A.PROPERTYNO=B.PROPERTYNO ");
}

}  // namespace

TStatement PropertyByDate(const TPropertyRange& range, const TEntrySelection& selection) {
  QString start, end;
  // The user has been told which bound is wrong; the statement could only fail.
  if (!selection.SqlRange(start, end)) throw EReportRunAbandoned();
  // Active reads JAILBOOK with NAMERELEAS 0 or NULL; inactive reads JBHISTO with NAMERELEAS 1.
  const QString table = range.Active ? QStringLiteral("JAILBOOK") : QStringLiteral("JBHISTO");
  const QString status = range.Active ? QStringLiteral("(A.NAMERELEAS = 0 OR A.NAMERELEAS IS NULL)")
                                      : QStringLiteral("A.NAMERELEAS = 1");
  // ByReceived windows on the property record's received date and time, else on the booking's.
  const QString date =
      range.ByReceived ? QStringLiteral("B.RECDATE") : QStringLiteral("A.BOOKDATE");
  const QString time =
      range.ByReceived ? QStringLiteral("B.RECTIME") : QStringLiteral("A.BOOKTIME");
  // The comma joins make this an inner join, so only bookings with a property record that has
  // items give rows, across every facility. The window is BETWEEN, inclusive at both ends, applied
  // to dbo.JustTheDate of the date column plus dbo.JustTheTime of the time column, with start and
  // end spliced in as SqlRange returns them.
  return {QStringLiteral(
              "SELECT A.TITLE, A.BOOKTIME, A.BOOKDATE, A.FNAME, A.LNAME, A.BOOKNO, A.ECSOID, "
              "A.MNAME, A.FACILITY,  B.RECTIME, B.RECDATE, B.RECOFFNO, B.RECOFFNAME, B.RETDATE, "
              "B.RETTIME, B.RETOFFNO, B.RETOFFNAME,  B.PROPRELEASE, B.RELEASETONAME, "
              "B.RELEASETOMNINO, B.LOCATIONCODE, B.COMMENTS AS COMMENTSFROMPROP,  C.PROPITEMNO, "
              "C.PROPERTYNO, C.GROUPID, C.QTY, C.DESCRIPTION, C.LOCATION, C.COMMENTS AS "
              "COMMENTSFROMITEMS, C.CASH,  C.CASHAMOUNT, C.[CHECK], C.MONEYORDER, C.CHECKNUMBER, "
              "C.MONEYORDERNUM, C.RELEASE, C.RELEASETOMNI,  C.CONTAINERID  FROM ") +
          table +
          QStringLiteral(
              " A (READUNCOMMITTED), JBIPROP B (READUNCOMMITTED),  JBPITEMS C (READUNCOMMITTED) "
              "WHERE A.BOOKNO = B.BOOKNO AND B.BOOKNO = C.BOOKNO AND B.PROPERTYNO = C.PROPERTYNO "
              "AND ") +
          status + QStringLiteral(" AND (dbo.JustTheDate(") + date +
          QStringLiteral(") + dbo.JustTheTime(") + time + QStringLiteral(") BETWEEN ") + start +
          QStringLiteral(" AND ") + end +
          QStringLiteral(") ORDER BY A.LNAME, A.FNAME, A.MNAME, B.PROPERTYNO, C.PROPITEMNO")};
}

TStatement PropertyRecords(const QString& bookNo) {
  // Ordered by PROPERTYNO so the lookup lists records in number order.
  return TStatement{
      QStringLiteral("SELECT [PROPERTYNO], [PROPERTYINT], [BOOKNO], [ECSOID], "
                     "[GROUPID],[COMMENTS], [RECDATE], [RECTIME], [RECOFFNO], "
                     "[RECOFFNAME],[RETDATE], [RETTIME], [RETOFFNO], [RETOFFNAME], "
                     "[PROPRELEASE],[RELEASETONAME], [RELEASETOMNINO], [LOCATION], "
                     "[LOCATIONCODE],[LOCKEY], [VIC_UPDATE], [UNIQUEKEY] FROM JBIPROP "
                     "(READUNCOMMITTED) WHERE BOOKNO = :BOOKNO ORDER BY PROPERTYNO")}
      .Bind(QStringLiteral("BOOKNO"), bookNo);
}

TStatement PropertyOfInmate(bool active, const QString& bookNo, const QString& propertyNo) {
  // An empty propertyNo, the default and the All Records case, lists every record of the booking.
  // Otherwise B.PROPERTYNO also filters, so a record without items gives no rows.
  if (propertyNo.isEmpty())
    return TStatement{
        InmateItemsSelect(active) +
        QStringLiteral("WHERE A.BOOKNO = :BOOKNO ORDER BY A.PROPERTYNO, B.PROPITEMNO")}
        .Bind(QStringLiteral("BOOKNO"), bookNo);
  return TStatement{InmateItemsSelect(active) +
                    QStringLiteral("WHERE A.BOOKNO =:BOOKNO and B.PROPERTYNO = :PROPERTYNO ORDER "
                                   "BY A.PROPERTYNO, B.PROPITEMNO")}
      .Bind(QStringLiteral("BOOKNO"), bookNo)
      .Bind(QStringLiteral("PROPERTYNO"), propertyNo);
}

TStatement PropertyTypes() {
  // Reads every choice in cfg.dbo.CfgChoices, unfiltered, so any ChoiceID can name an item type.
  return {QStringLiteral("SELECT ChoiceID, LongDescr FROM cfg.dbo.CfgChoices")};
}

TStatement DisciplinaryReports(const QString& bookNo) {
  // Lists with READUNCOMMITTED in EVENTNO order; the single-report statement below reads JBDISPLN
  // without that hint.
  return TStatement{QStringLiteral("SELECT ") + DisciplinaryColumns() +
                    QStringLiteral(" FROM JBDISPLN (READUNCOMMITTED) WHERE BOOKNO = :BOOKNO "
                                   "ORDER BY EVENTNO")}
      .Bind(QStringLiteral("BOOKNO"), bookNo);
}

// Two reports may share an event: the report number picks the one chosen.
TStatement DisciplinaryReport(const QString& bookNo, const QString& eventNo,
                              const QString& displnNo) {
  return TStatement{QStringLiteral("SELECT ") + DisciplinaryColumns() +
                    QStringLiteral(" FROM JBDISPLN  WHERE BOOKNO = :BOOKNO AND EVENTNO = :EVENTNO "
                                   "AND DISPLNNO = :DISPLNNO")}
      .Bind(QStringLiteral("BOOKNO"), bookNo)
      .Bind(QStringLiteral("EVENTNO"), eventNo)
      .Bind(QStringLiteral("DISPLNNO"), displnNo);
}

TStatement StorageLocations() {
  // Every configured location with all its columns, in location-code order; the runner reads
  // LOCATIONCODE and LOCATION.
  return {
      QStringLiteral("SELECT [LOCKEY], [LOCATIONCODE], [LOCATION], [ALLOW], [ONLOC], [AVAILABLE], "
                     "[DefaultLocation], [UNIQUEKEY] FROM CFGPROPL ORDER BY LOCATIONCODE")};
}

TStatement StorageContainers(const QString& locationCode) {
  // The code is trimmed and quoted into the text rather than bound; containers come back ordered
  // by name.
  return {QStringLiteral("select CONTAINERID, LOCKEY, LOCATIONCODE, CONTAINER,AVAILABLE,UNIQUEKEY "
                         "from cfgpropc where locationcode = ") +
          KsSQLText::QuotedStr(locationCode.trimmed()) + QStringLiteral(" order by Container")};
}

TStatement PropertyStorage(const TStorageRange& range) {
  using KsSQLText::QuotedStr;
  // The right outer joins keep every container and location even without items, and RELEASE = 0
  // sits in the join so released items drop out without dropping their container. Rows for empty
  // containers have NULL booking columns, which the NAMERELEAS IS NULL branch lets through.
  TStatement statement{QStringLiteral(
      " SELECT a.lname, a.fname, a.mname, a.bookno, a.ecsoid, a.facicode, a.facility, "
      "p.propertyno, p.propitemno, p.description, p.qty, p.containerid, c.container, "
      "c.locationcode, (select LongDescr from cfg.dbo.CfgChoices where ChoiceID =  p.groupid) as "
      "longdesc, l.location FROM jailbook a LEFT OUTER JOIN jbpitems p ON p.ecsoid = a.ecsoid AND "
      "P.bookno = a.bookno and P.RELEASE = 0 right OUTER JOIN cfgpropc c ON c.containerid = "
      "p.containerid right OUTER JOIN cfgpropl l ON l.lockey = c.lockey where (a.namereleas = 0 or "
      "a.namereleas is null)")};
  // With IncludeEmpty the facility clause is left out; without it, rows must have a FaciCode equal
  // to the bound facility id.
  if (!range.IncludeEmpty) {
    statement.Sql += QStringLiteral("And FaciCode = :Facicode");
    statement.Bind(QStringLiteral("Facicode"), range.FacilityId);
  }
  // The location is matched by description and the containers as text, so "A1" to "A9" also takes
  // "A10", which sorts between them.
  if (range.OneLocation)
    statement.Sql += QStringLiteral(" And l.location = ") + QuotedStr(range.Location) +
                     QStringLiteral(" And c.container between ") + QuotedStr(range.StartContainer) +
                     QStringLiteral(" and ") + QuotedStr(range.EndContainer);
  // Ordered by location code and container, then by property and item number.
  statement.Sql +=
      QStringLiteral(" ORDER BY l.LOCATIONCODE, c.CONTAINER,p.PROPERTYNO,p.PROPITEMNO");
  return statement;
}

}  // namespace PropertyStatements
