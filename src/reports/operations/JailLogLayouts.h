#pragma once

#include "session/RunContext.h"

#include <QString>

class TAgencyBlock;
class TReport;
class TReportPipeline;
struct TEntrySelection;

// What a run hands a jail log layout: the pipelines over its queries, the
// title, whether the linked inmates print, and what the heading and footer
// print. The layouts print these and their pipelines only; nothing is read
// from a dialog while pages are made.
struct TJailLogInputs {
  // The rows; a layout reads those its Build function names, the run links
  // them (master and detail) before the pages are made.
  TReportPipeline* Log = nullptr;       // dbpJailLog: log entries
  TReportPipeline* Refs = nullptr;      // ppJailLogRef: entry-to-booking links
  TReportPipeline* Bookings = nullptr;  // dbpJailBook: linked bookings
  TReportPipeline* Generic = nullptr;   // dbpGeneric: bookings joined to entries
  // The title band's title and the page header's, from the second page on.
  QString Title;
  // The linked-inmate sub-reports print (the log-number layouts always
  // print them).
  bool LinkedInmates = false;
  QString UserName;
  // The booking-number layout prints its description as the facility line.
  TRunFacility Facility;
  // The window and the dorm range, as the dialog gave them; the title band
  // prints the window's bounds as the dialog showed them (short date, long
  // time) and the dorms of the dorm layouts.
  const TEntrySelection* Range = nullptr;
  TAgencyBlock* Agency = nullptr;
};

// The layouts over the log entries (Log), grouped by dorm and by their
// order: date/time, log code, officer, log number; the Dorm layouts print the
// dorm range. The linked inmates (Refs, then Bookings) follow each entry when
// shown; the log-number layouts show them beside each entry's number.
void BuildJailLogDate(TReport& report, const TJailLogInputs& inputs);       // rptJailLogDate
void BuildJailLogCode(TReport& report, const TJailLogInputs& inputs);       // rptJailLogCode
void BuildByOfficer(TReport& report, const TJailLogInputs& inputs);         // rptByOfficer
void BuildByLogNo(TReport& report, const TJailLogInputs& inputs);           // rptByLogNo
void BuildJLDormDateByDate(TReport& report, const TJailLogInputs& inputs);  // rptJLDormDateByDate
void BuildJLDormDateByLogCode(TReport& report, const TJailLogInputs& inputs);
void BuildJLDormDateByOfficer(TReport& report, const TJailLogInputs& inputs);
void BuildJLDormDateByLogNo(TReport& report, const TJailLogInputs& inputs);

// rptByBookNo: one group per linked booking (Refs, naming the booking in
// Bookings), the booking's entries (Log) below it; the facility line is the
// facility's description.
void BuildByBookNo(TReport& report, const TJailLogInputs& inputs);

// rptJLDormDateByBookNo: bookings joined to their entries (Generic), with the
// dorm range; the facility line is left blank.
void BuildJLDormDateByBookNo(TReport& report, const TJailLogInputs& inputs);
