#include "reports/inmates/RostersByNameStatements.h"

#include "config/dmJAILCFG.h"

#include <QStringList>

using namespace RostersByName;

namespace {

// The design texts are kept as the lines the suite adds them in.
QString Lines(const QStringList& lines) {
  return lines.join(QLatin1Char('\n'));
}

// The picked facilities as the picker's condition; none picked: no filter.
QString PickedFacilities(const TEntrySelection& selection) {
  return selection.Facilities.isEmpty() ? QString()
                                        : TdtmJAILCFG::FacilityCondition(selection.Facilities);
}

bool IncludesCheckedOut(const TEntrySelection& selection) {
  return selection.Confirmed(kCheckedOutQuestion);
}

// --- Short rosters ---

const QString kShortColumns = QStringLiteral(
    "SELECT j.BOOKNO, j.ECSOID, j.LNAME, FACICODE,  j.FNAME, j.MNAME, j.TITLE, j.CELLNO, "
    "j.CLASSCODEDESC, j.SEX, j.CLASSCODE, j.RACE, j.DOB, J.TRUSTYSTATUS, J.TRUSTY, "
    "j.WORKRELTYPE, dbo.JustTheDate(j.BOOKDATE) as BOOKDATE, j.FACILITY,  "
    "J.RELDEMANDAGNCYDESC, J.HOLD, J.WORKRELEASE, (SELECT COUNT(BOOKNO) ");
const QString kShortOrder = QStringLiteral(" ORDER BY FACICODE, LNAME, FNAME, MNAME, TITLE");

// --- Long rosters: fixed texts whose macros the run fills in ---

QString LongRows(const QString& table, const QString& caseMacro, const QString& rowFilter) {
  return QStringLiteral(
             "SELECT JB.Bookno, JB.ECSOID, JB.LName, JB.MName, JB.FName, JB.Title, JB.OCA_ID, "
             "JB.Hold, JB.FaciCode, JB.Sex, JB.Race, JB.Age, JB.DOB, JB.SSN, JB.Classcode, "
             "JB.ClasscodeDesc, JB.CellNo, JB.Facility, JB.WorkRelType, JB.Jurisdiction, "
             "JB.TrustyStatus, dbo.JustTheDate(JB.Bookdate) AS Bookdate, "
             "dbo.JustTheTime(JB.Booktime) AS BookTime, JB.InmateTimeServed, sq.CaseNo, "
             "sq.CourtCaseNum, sq.Active, sq.AgencyName, sq.Status, sq.Agency, sq.StatusDesc, "
             "sq.BondNone, sq.BondLeo, sq.BondLeoAuth, sq.BondLeoAmount, sq.BondJud, "
             "sq.BondChargeAmount, 'custodylevel' = CASE WHEN CLOSEOBSERVATION = 1 THEN 'MEDIUM' "
             "WHEN HIGHOBSERVATION = 1 THEN 'MAXIMUM' WHEN LOWOBSERVATION = 1 THEN 'MINIMUM' ELSE "
             "'' END ,sq.BonJudName, sq.BondJudgeAmount,sq.AttorneyName, sq.GivesUpAttorney, "
             "sq.RetainPrivateAttorney, sq.PublicDefenderAssigned,sq.StatesUnableAffordAttor, "
             "sq.NotQualifyForAttorn, sq.UnDecidedOnAttorn, sq.FCICCODEV, sq.FSN, sq.FSDESC, "
             "sq.ChrgDispo, sq.StatusDesc AS Expr1, sq.ChargeNo ,sq.Seal FROM ") +
         table +
         QStringLiteral(
             " JB (READUNCOMMITTED) LEFT OUTER JOIN ( SELECT C.BookNo ,C.CaseNo ,C.CourtCaseNum "
             ",C.Active ,C.AgencyName ,C.STATUS ,C.Agency ,C.StatusDesc ,C.BondNone ,C.BondLeo "
             ",C.BondLeoAuth ,C.BondLeoAmount ,C.BondJud ,CH.BondChargeAmount ,C.BonJudName "
             ",C.BondJudgeAmount ,C.AttorneyName ,C.GivesUpAttorney ,C.RetainPrivateAttorney "
             ",C.PublicDefenderAssigned ,C.StatesUnableAffordAttor ,C.NotQualifyForAttorn "
             ",C.UnDecidedOnAttorn ,CH.FCICCODEV ,CH.FSN ,CH.FSDESC ,CH.ChrgDispo ,CH.StatusDesc "
             "AS Expr1 ,CH.ChargeNo ,c.Seal FROM JBCASE C(READUNCOMMITTED) LEFT OUTER JOIN "
             "JBCHARGE CH(READUNCOMMITTED) ON CH.CaseNo = C.CaseNo AND CH.Bookno = C.Bookno WHERE "
             "1 = 1 &") +
         caseMacro + QStringLiteral(" ) sq on sq.BOOKNO = jb.BOOKNO ") + rowFilter +
         QStringLiteral(
             " ORDER BY JB.faciCode, JB.LName, JB.FName, JB.MName, JB.Bookno, JB.ECSOID, "
             "sq.CaseNo, sq.ChargeNo");
}

QString LongCounts(const QString& table, const QString& joinTail) {
  return QStringLiteral("SELECT A.FACICODE, Count(distinct c.bookno) AS InmCount FROM ") + table +
         QStringLiteral(
             " A (READUNCOMMITTED) inner JOIN (SELECT BOOKNO, CASENO, AGENCYNAME, ACTIVE, AGENCY, "
             "STATUS, STATUSDESC FROM JBCASE (READUNCOMMITTED) where 1=1 &MacroSealed) C ON "
             "A.BOOKNO = C.BOOKNO ") +
         joinTail + QStringLiteral(" GROUP BY a.FACICODE");
}

// The case filter the answer to the case question chose; all cases when
// the dialog was dismissed.
QString CaseFilter(const TEntrySelection& selection) {
  switch (selection.Choice(kCaseQuestion)) {
    case ccOpen:
      return QStringLiteral(" AND C.Active = 1 ");
    case ccClosed:
      return QStringLiteral(" AND C.Active = 0 ");
    default:
      return QString();
  }
}

QString NameReleas(const TEntrySelection& selection) {
  return IncludesCheckedOut(selection)
             ? QString()
             : QStringLiteral("AND (NAMERELEAS = 0 or NAMERELEAS IS NULL)");
}

// --- Picture rosters ---

const QString kNotCheckedOut = QStringLiteral(" AND (NAMERELEAS = 0 or NAMERELEAS IS NULL) ");
const QString kActivePictureFrom = QStringLiteral(" FROM JAILBOOK  (READUNCOMMITTED) WHERE 1 = 1 ");

QString BookedBetween(const QString& start, const QString& end) {
  return QStringLiteral(" AND (dbo.JustTheDate(BOOKDATE) + dbo.JustTheTime(BOOKTIME) BETWEEN ") +
         start + QStringLiteral(" AND ") + end + QStringLiteral(")");
}

// --- The roster of one day ---

// The day runs from its midnight up to the next one, so an absence that
// lasts past midnight counts every minute it lies within the day.
const QStringList kRosterForDay = {
    QStringLiteral("DECLARE @endTmpDate as DateTime = DateAdd(day, 1, :reportDate);"),
    QStringLiteral("DECLARE @startTmpDate as DateTime = DateAdd(second, 1, DateAdd(second, -1, "
                   ":reportDate));"),
    QStringLiteral("with all_inmates as"),
    QStringLiteral("("),
    QStringLiteral("select "),
    QStringLiteral("jb.BOOKNO, jb.LNAME, jb.FNAME, jb.MNAME, jb.BOOKDATE, jb.RELDATE, jb.EcsoId, "),
    QStringLiteral("jb.CellNo, jb.DOB, jb.Race, jb.Sex "),
    QStringLiteral("from JailBook_JBHisto_View jb"),
    QStringLiteral("where "),
    QStringLiteral("("),
    QStringLiteral("(:reportDate between jb.BOOKDATE and jb.RELDATE) OR "),
    QStringLiteral("(jb.RelDate is null and jb.BOOKDATE < :reportDate)"),
    QStringLiteral(") AND"),
    QStringLiteral("jb.FaciCode = :facility"),
    QStringLiteral("),"),
    QStringLiteral("all_inmates_all_checkins as"),
    QStringLiteral("("),
    QStringLiteral(
        "select ai.* , f.CheckInReasonCode, f.CheckOutReasonCode, f.CheckInTime, f.CheckOutTime"),
    QStringLiteral("from all_inmates ai"),
    QStringLiteral("outer apply fnks_CheckInOutOnSameRow(ai.bookno) f"),
    QStringLiteral("where :reportDate between dbo.JustTheDate(f.CheckOutTime) and "
                   "dbo.JustTheDate(f.CheckInTime)"),
    QStringLiteral("and f.CheckInReasonCode > 0 and f.CheckOutReasonCode > 0"),
    QStringLiteral(")"),
    QStringLiteral("select ai.BOOKNO, ai.LNAME, ai.FNAME, ai.MNAME, ai.BOOKDATE, ai.RELDATE, "
                   "ai.EcsoId, "),
    QStringLiteral("ai.CellNo, ai.DOB, ai.Race, ai.Sex,"),
    QStringLiteral("Sum(case when aiac.CheckInTime IS null then 0 else"),
    QStringLiteral("DATEDIFF(mi, "),
    QStringLiteral(
        "(Case when CheckOutTime > @startTmpDate then CheckOutTime else @startTmpDate end),"),
    QStringLiteral(
        "Case when CheckInTime < @endTmpDate then CheckInTime else @endTmpDate end) end) as "
        "outTotal"),
    QStringLiteral(
        "from all_inmates ai left outer join all_inmates_all_checkins aiac on ai.BookNo = "
        "aiac.BookNo"),
    QStringLiteral("group by"),
    QStringLiteral("ai.BOOKNO, ai.LNAME, ai.FNAME, ai.MNAME, ai.BOOKDATE, ai.RELDATE, ai.EcsoId, "),
    QStringLiteral("ai.CellNo, ai.DOB, ai.Race, ai.Sex "),
    QStringLiteral("order by ai.LName, ai.FName, ai.MName, ai.BookNo"),
};

}  // namespace

TStatement ActiveShortRoster(const TEntrySelection& selection) {
  // InmCount counts the rows of the facility that the roster itself lists.
  QStringList lines = {kShortColumns, QStringLiteral(" FROM JAILBOOK (READUNCOMMITTED) WHERE ")};
  const bool onlyInJail = !IncludesCheckedOut(selection);
  if (onlyInJail) lines << QStringLiteral(" (NAMERELEAS = 0 or NAMERELEAS IS NULL) AND ");
  lines << QStringLiteral(" FACICODE = J.FACICODE ) As InmCount ")
        << QStringLiteral(" FROM JAILBOOK j (READUNCOMMITTED) WHERE 1 = 1 ");
  if (onlyInJail) lines << QStringLiteral(" AND (j.NAMERELEAS = 0 or j.NAMERELEAS IS NULL) ");
  lines << PickedFacilities(selection) << kShortOrder;
  return {Lines(lines)};
}

TStatement InactiveShortRoster(const TEntrySelection& selection) {
  return {Lines({kShortColumns,
                 QStringLiteral(" FROM JBHISTO (READUNCOMMITTED) WHERE (NAMERELEAS = 1) AND "
                                "FACICODE = J.FACICODE ) As InmCount "),
                 QStringLiteral(" FROM JBHISTO j (READUNCOMMITTED) WHERE (j.NAMERELEAS = 1)"),
                 PickedFacilities(selection), kShortOrder})};
}

TStatement ActiveLongRoster(const TEntrySelection& selection) {
  return TStatement{LongRows(QStringLiteral("JAILBOOK"), QStringLiteral("MacroActiveCases"),
                             QStringLiteral("WHERE 1 = 1 &MacroNameReleas &MacroFacilityString"))}
      .Macro(QStringLiteral("MacroActiveCases"), CaseFilter(selection))
      .Macro(QStringLiteral("MacroNameReleas"), NameReleas(selection))
      .Macro(QStringLiteral("MacroFacilityString"), PickedFacilities(selection));
}

TStatement ActiveLongRosterCounts(const TEntrySelection& selection) {
  return TStatement{
      LongCounts(QStringLiteral("JAILBOOK"), QStringLiteral("&MacroFacilityString &MacroNameReleas "
                                                            "&MacroActiveCases"))}
      .Macro(QStringLiteral("MacroSealed"), QString())
      .Macro(QStringLiteral("MacroFacilityString"), PickedFacilities(selection))
      .Macro(QStringLiteral("MacroNameReleas"), NameReleas(selection))
      .Macro(QStringLiteral("MacroActiveCases"), CaseFilter(selection));
}

TStatement InactiveLongRoster(const TEntrySelection& selection) {
  return TStatement{LongRows(QStringLiteral("JBHISTO"), QStringLiteral("MacroInactiveActiveCases"),
                             QStringLiteral("WHERE (JB.NAMERELEAS = 1 ) &MacroFacilityString"))}
      .Macro(QStringLiteral("MacroInactiveActiveCases"), CaseFilter(selection))
      .Macro(QStringLiteral("MacroFacilityString"), PickedFacilities(selection));
}

TStatement InactiveLongRosterCounts(const TEntrySelection& selection) {
  return TStatement{LongCounts(QStringLiteral("JBHISTO"),
                               QStringLiteral("AND (A.NAMERELEAS = 1) &MacroFacilityString "
                                              "&MacroInactiveActiveCases"))}
      .Macro(QStringLiteral("MacroSealed"), QString())
      .Macro(QStringLiteral("MacroFacilityString"), PickedFacilities(selection))
      .Macro(QStringLiteral("MacroInactiveActiveCases"), CaseFilter(selection));
}

TStatement ActivePictureRoster(const TEntrySelection& selection, const QString& start,
                               const QString& end) {
  QStringList lines = {
      QStringLiteral("SELECT LName, FName, MName, Title, BookNo, ECSOID, BookDate, BookTime, "
                     "CellKey, Facicode,  DOB,TrustyStatus, ClassCode, CellNo, "
                     "RelDemandAgncyDesc, Facility, Hold, InmPicture"),
      kActivePictureFrom};
  if (!IncludesCheckedOut(selection)) lines << kNotCheckedOut;
  lines << PickedFacilities(selection)
        << BookedBetween(start, end) +
               QStringLiteral(" ORDER BY FACICODE, BOOKDATE,LNAME,FNAME,MNAME");
  return {Lines(lines)};
}

TStatement ActivePictureRosterCounts(const TEntrySelection& selection, const QString& start,
                                     const QString& end) {
  // Counted over every facility; the layout shows the one being printed.
  QStringList lines = {QStringLiteral("SELECT FaciCode, Count(*) As InmCount"), kActivePictureFrom};
  if (!IncludesCheckedOut(selection)) lines << kNotCheckedOut;
  lines << BookedBetween(start, end) + QStringLiteral(" GROUP BY FACICODE");
  return {Lines(lines)};
}

TStatement InactivePictureRoster(const TEntrySelection& selection, const QString& start,
                                 const QString& end) {
  return {
      Lines({QStringLiteral("SELECT LName, FName, MName, Title, BookNo, ECSOID, BookDate, "
                            "BookTime, CellKey,FaciCode, DOB,TrustyStatus, ClassCode, CellNo, "
                            "RelDemandAgncyDesc, Facility, Hold, InmPicture FROM JBHISTO "
                            "WHERE NAMERELEAS = 1"),
             PickedFacilities(selection),
             BookedBetween(start, end) + QStringLiteral(" ORDER BY BOOKDATE,LNAME,FNAME,MNAME")})};
}

TStatement RosterForDay(const TEntrySelection& selection) {
  return TStatement{Lines(kRosterForDay)}
      .Bind(QStringLiteral("reportDate"), QDateTime(selection.Date, QTime(0, 0), Qt::UTC))
      .Bind(QStringLiteral("facility"), selection.Facility.Code);
}
