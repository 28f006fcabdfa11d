#include "reports/inmates/ReleaseDatesStatements.h"

#include <QStringList>

namespace {

QString Lines(const QStringList& lines) {
  return lines.join(QLatin1Char('\n'));
}

// A dialog time left empty reads as midnight, as the server reads the date
// with a blank after it.
QDateTime Moment(const QDate& day, const QTime& time) {
  return QDateTime(day, time.isValid() ? time : QTime(0, 0), Qt::UTC);
}

// The range as a date/time is compared: the end bound is the start of the
// end minute (the dialog's times have no seconds).
TStatement ReleasedBetweenMoments(const QString& sql, const TEntrySelection& selection) {
  const QTime endMinute = selection.TimeTo.isValid()
                              ? QTime(selection.TimeTo.hour(), selection.TimeTo.minute())
                              : QTime();
  return TStatement{sql}
      .Bind(QStringLiteral("FaciCode"), selection.Facility.Code)
      .Bind(QStringLiteral("InmateReleaseTime"), Moment(selection.DateFrom, selection.TimeFrom))
      .Bind(QStringLiteral("InmateReleaseTime2"), Moment(selection.DateTo, endMinute));
}

// RelDate holds a date alone: compared with the range's two days, so a
// start time after midnight cannot drop the whole start day.
TStatement ReleasedBetweenDays(const QString& sql, const TEntrySelection& selection) {
  return TStatement{sql}
      .Bind(QStringLiteral("FaciCode"), selection.Facility.Code)
      .Bind(QStringLiteral("InmateReleaseTime"), Moment(selection.DateFrom, QTime()))
      .Bind(QStringLiteral("InmateReleaseTime2"), Moment(selection.DateTo, QTime()));
}

const QString kReleasedColumns = QStringLiteral(
    "SELECT FName, LName, MName, Title, JBHISTO.BookNo, BookDate, RelDate, CellNo, "
    "InmateReleaseTime, Sex, Height, Weight, Hair, Juvenile, InmPicture, "
    "cfg.dbo.JustTheDate(InmateReleaseTime) As InmateReleaseDate,");

const QString kReleasedInRange = QStringLiteral(
    " WHERE FaciCode = :FaciCode AND NameReleas = 1 AND "
    "cfg.dbo.JustTheDate(RelDate)+cfg.dbo.JustTheTime1900(RelTime) Between :InmateReleaseTime AND "
    ":InmateReleaseTime2");

// The case columns of the long lists. CaseNo is the case's own, so a case
// without charges is still a case.
const QString kCaseColumns = QStringLiteral(
    " JBCASE.CaseNo, CourtCaseNum, CaseStartTime, CaseEndTime, CaseEstimatedEndTime, Facility, "
    "%1.ECSOID, CellNo, ClassCodeDesc, BookTime, Race, DOB, Age, FCICCodev, FSDESC,   "
    "JBCASE.BondLeo, JBCASE.BondLeoAuth, JBCASE.BondLeoAmount, JBCASE.BondJud, "
    "JBCASE.BonJudName, JBCASE.BondJudgeAmount, JBCASE.BondNone, JBCASE.%2, "
    "JBCHARGE.BONDCHARGEAMOUNT");

const QString kCaseJoins = QStringLiteral(
    "LEFT OUTER JOIN JBCASE (READUNCOMMITTED) ON  %1.BookNo = JBCASE.BookNo) LEFT OUTER JOIN "
    "JBCHARGE ON JBCASE.BOOKNO = JBCHARGE.BOOKNO AND JBCASE.CASENO = JBCHARGE.CASENO");

const QString kJurisdictionColumns = QStringLiteral(
    "SELECT FName, LName, MName, Title, J.BookNo, BookDate, RelDate, CellNo, InmateReleaseTime, "
    "Sex, Height, Weight, Hair, Juvenile, InmPicture, dbo.JustTheDate(InmateReleaseTime) As "
    "InmateReleaseDate, Jurisdiction,");

const QString kJurisdictionRange = QStringLiteral(
    " WHERE FaciCode = :FaciCode AND NameReleas = 1 AND Adult = 1 AND RelDate Between "
    ":InmateReleaseTime AND :InmateReleaseTime2");

// The latest estimated end of the outer booking's cases.
const QString kLatestEstimate = QStringLiteral(
    "( SELECT MAX(CaseEstimatedEndTime) FROM jbcase WHERE VedaVavi.bookno=jbcase.bookno )");

QString DueByEstimate(const QString& extraColumns, const QString& facilityParam) {
  return QStringLiteral(
             "SELECT FName, LName, MName, Title, VedaVavi.BookNo, BookDate, CellNo, "
             "InmateReleaseTime, Race, Sex, DOB, Height, Weight, Hair, VedaVavi.Facicode, "
             "NameReleas, Juvenile, InmPicture, CaseNo, CourtCaseNum, CaseStartTime, "
             "CaseEndTime, CaseEstimatedEndTime, ") +
         extraColumns + kLatestEstimate +
         QStringLiteral(
             " AS Maximum FROM VedaVavi LEFT OUTER JOIN JBCase ON VedaVavi.BookNo = "
             "JBCase.BookNo WHERE FaciCode = :") +
         facilityParam +
         QStringLiteral(" AND (NameReleas = 0 OR NameReleas IS NULL) AND dbo.JustTheDate(") +
         kLatestEstimate +
         // Two bookings due at the same moment must not interleave.
         QStringLiteral(") BETWEEN :MaxDate and :MaxDate2 ORDER BY Maximum, VedaVavi.BookNo");
}

TStatement DueBetweenEstimates(const QString& sql, const QString& facilityParam,
                               const TEntrySelection& selection) {
  return TStatement{sql}
      .Bind(facilityParam, selection.Facility.Code)
      .Bind(QStringLiteral("MaxDate"), Moment(selection.DateFrom, QTime()))
      .Bind(QStringLiteral("MaxDate2"), Moment(selection.DateTo, QTime()));
}

}  // namespace

TStatement ReleasedShort(const TEntrySelection& selection) {
  return ReleasedBetweenMoments(
      Lines({kReleasedColumns,
             QStringLiteral(" Facility, JBHISTO.ECSOID, CellNo, ClassCodeDesc, BookTime, Race, "
                            "DOB, Age FROM JBHISTO (READUNCOMMITTED)") +
                 kReleasedInRange + QStringLiteral(" ORDER BY RelDate, LName, FName")}),
      selection);
}

TStatement ReleasedLong(const TEntrySelection& selection) {
  return ReleasedBetweenMoments(
      Lines({kReleasedColumns,
             kCaseColumns.arg(QStringLiteral("JBHISTO"), QStringLiteral("SEAL")) +
                 QStringLiteral("  FROM (JBHISTO (READUNCOMMITTED) ") +
                 kCaseJoins.arg(QStringLiteral("JBHISTO")) + kReleasedInRange +
                 // Two bookings of one name must not interleave.
                 QStringLiteral(" ORDER BY RelDate, LName, FName, JBHISTO.BookNo, JBCASE.CaseNo")}),
      selection);
}

TStatement ReleasedByJurisdictionShort(const TEntrySelection& selection) {
  return ReleasedBetweenDays(
      kJurisdictionColumns +
          QStringLiteral(" Facility, J.ECSOID, CellNo, ClassCodeDesc, BookTime, Race, DOB, Age "
                         "FROM JBHISTO J (READUNCOMMITTED)") +
          kJurisdictionRange + QStringLiteral(" ORDER BY Jurisdiction, RelDate, LName, FName"),
      selection);
}

TStatement ReleasedByJurisdictionLong(const TEntrySelection& selection) {
  // Each row counts the releases of its own jurisdiction on its day (the
  // bookings without one are a jurisdiction of their own).
  return ReleasedBetweenDays(
      kJurisdictionColumns + kCaseColumns.arg(QStringLiteral("J"), QStringLiteral("Seal")) +
          QStringLiteral(
              ",  (select TOP 1 COUNT(reldate) FROM jbhisto WHERE facicode = :FaciCode AND "
              "namereleas = 1 AND adult = 1 AND reldate = j.RELDATE AND (JURISDICTION = "
              "J.JURISDICTION or (JURISDICTION IS NULL AND J.JURISDICTION IS NULL)) GROUP BY "
              "jurisdiction, reldate ORDER BY jurisdiction, reldate) As TotalInmates FROM "
              "(JBHISTO J (READUNCOMMITTED) ") +
          kCaseJoins.arg(QStringLiteral("J")) + kJurisdictionRange +
          QStringLiteral(" ORDER BY Jurisdiction, RelDate, LName, FName, J.BookNo, JBCASE.CaseNo"),
      selection);
}

TStatement DueShort(const TEntrySelection& selection) {
  // The end day counts whole: the bound is the next day's midnight.
  return TStatement{
      QStringLiteral(
          "SELECT FName,LName, MName, Title, Race, Sex, DOB, BookNo, BookDate, CellNo, "
          "InmateReleaseTime, dbo.JustTheDate(InmateReleaseTime) As InmateReleaseDate FROM "
          "VedaVavi WHERE FaciCode = :FaciCode AND ( NameReleas = 0 OR NameReleas IS NULL ) AND "
          "InmateReleaseTime >= :InmateReleaseTime AND InmateReleaseTime < :InmateReleaseTime2 "
          "ORDER BY InmateReleaseDate, LNAME, FNAME")}
      .Bind(QStringLiteral("FaciCode"), selection.Facility.Code)
      .Bind(QStringLiteral("InmateReleaseTime"), Moment(selection.DateFrom, QTime()))
      .Bind(QStringLiteral("InmateReleaseTime2"), Moment(selection.DateTo.addDays(1), QTime()));
}

TStatement DueLong(const TEntrySelection& selection) {
  return TStatement{
      QStringLiteral(
          "SELECT FName, LName, MName, Title, VedaVavi.BookNo, BookDate, CellNo, "
          "InmateReleaseTime, Sex, Height, Weight, Hair, Juvenile, InmPicture, "
          "dbo.JustTheDate(InmateReleaseTime) As InmateReleaseDate, CaseNo, CourtCaseNum, "
          "CaseStartTime, CaseEndTime, CaseEstimatedEndTime, Seal FROM VedaVavi LEFT OUTER JOIN "
          "JBCase ON VedaVavi.BookNo = JBCase.BookNo WHERE FaciCode = :FaciCode AND ( "
          "NameReleas = 0 OR NameReleas IS NULL ) AND Adult = 1 AND "
          "dbo.JustTheDate(InmateReleaseTime) >= :InmateReleaseTime AND "
          "dbo.JustTheDate(InmateReleaseTime) <= :InmateReleaseTime2 ORDER BY "
          // Two bookings of one name must not interleave.
          "InmateReleaseDate, LName, FName, VedaVavi.BookNo, CaseNo")}
      .Bind(QStringLiteral("FaciCode"), selection.Facility.Code)
      .Bind(QStringLiteral("InmateReleaseTime"), Moment(selection.DateFrom, QTime()))
      .Bind(QStringLiteral("InmateReleaseTime2"), Moment(selection.DateTo, QTime()));
}

TStatement DueByEstimateShort(const TEntrySelection& selection) {
  return DueBetweenEstimates(DueByEstimate(QString(), QStringLiteral("FaciCode")),
                             QStringLiteral("FaciCode"), selection);
}

TStatement DueByEstimateLong(const TEntrySelection& selection) {
  return DueBetweenEstimates(
      DueByEstimate(
          QStringLiteral("Seal, dbo.JustTheDate(InmateReleaseTime) As InmateReleaseDate, "),
          QStringLiteral("Facicode")),
      QStringLiteral("Facicode"), selection);
}
