#pragma once

#include "reports/framework/run/EntrySelection.h"
#include "reports/framework/run/ReportStatement.h"

#include <QString>

// The statements of the medical reports: every member builds one statement
// from its fixed pieces, the booking table of the population, the booking
// and facility filters and the range.
namespace MedicalReportsStatements {

// One member per kind of record the medical staff keep.
enum class TMedicalMember {
  mmVisits,
  mmLabTests,
  mmServices,
  mmFollowUps,
  mmPrescriptions,
};

// The text a member's statement is built from, in the order it is sent.
struct TMemberPieces {
  QString SelectList;    // ends with FROM
  QString JoinLine;      // " JB (READUNCOMMITTED), ..." up to the first join condition
  QString RangeOpening;  // the condition the range's literals close
  QString OrderTail;     // the sort keys after the inmate's
  // " JAILBOOK " rather than " JAILBOOK": the follow-up member's spacing.
  bool PaddedTable = false;
  QString InactiveCondition = QStringLiteral(" AND JB.NAMERELEAS = 1");
  QString OrderHead = QStringLiteral(" ORDER BY JB.LNAME, JB.FNAME, JB.MNAME, JB.BOOKNO, ");
};

// The pieces of a member built from pieces (all but the prescriptions).
const TMemberPieces& MemberPieces(TMedicalMember member);

// What one run reports on besides the selection: the active or released
// population and, for follow-ups, pending or completed appointments.
struct TMedicalRun {
  TMedicalMember Member = TMedicalMember::mmVisits;
  bool Active = true;
  bool Pending = false;
};

// The member's statement for the selection's booking (empty: all), the
// facility (empty: every facility) and range (start minute :00 to end
// minute :59). Values pasted into the text are quoted. A range bound that is
// no date and time has been reported and abandons the run.
TStatement MedicalStatement(const TMedicalRun& run, const TEntrySelection& selection);

// A member's statement from `pieces`, for a member the table does not list.
TStatement PiecesStatement(const TMemberPieces& pieces, const TMedicalRun& run,
                           const TEntrySelection& selection);

// The prescription member: one line whose placeholders get the booking
// table, the filters and the released condition.
TStatement PrescriptionStatement(const TMedicalRun& run, const TEntrySelection& selection);

}  // namespace MedicalReportsStatements
