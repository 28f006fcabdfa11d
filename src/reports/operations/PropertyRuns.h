#pragma once

#include "reports/framework/run/ReportEntry.h"

// How a property, storage or disciplinary entry runs.
enum class TPropertyFlow {
  pfByDate,         // a date-and-time window over every facility's bookings
  pfInmate,         // one inmate's records: all, or one picked
  pfDisciplinary,   // one inmate's disciplinary reports: all, or one picked
  pfAllLocations,   // the storage report over every location
  pfLocationRange,  // the storage report for a location and container range
};

struct TPropertyEntry {
  TPropertyFlow Flow = TPropertyFlow::pfByDate;
  bool Active = true;
  bool ByReceived = false;
};

// The questions the entries ask, as the command line answers them.
namespace PropertyQuestions {
QString PropertyChoice();
QString DisciplinaryChoice();
QStringList ChoiceButtons();  // " Cancel ", " All Records ", " Specific Record "
QString PropertyPicker();     // the property lookup's caption
QString ReportPicker();       // the disciplinary lookup's caption
QString IncludeEmpty();       // "Include empty containers?"
}  // namespace PropertyQuestions

void RunPropertyEntry(const TRunContext& context, const TEntryRow& row,
                      const TPropertyEntry& entry);
