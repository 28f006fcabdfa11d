#pragma once

#include "reports/framework/run/ReportStatement.h"

#include <QString>

#include <optional>

struct TEntrySelection;

// Which incidents an incident entry prints: approved (COMPLETED true),
// unapproved (false) or both (the by-date entry), all or within the dialog's
// date/time window.
struct TIncidentFilter {
  std::optional<bool> Completed;
  bool Window = false;
};

namespace IncidentsStatements {

// The incidents of the facility, one row each. Range bounds are the quoted
// GetSQLTimeStamp literals of the dialog's start and end.
TStatement Incidents(const TIncidentFilter& filter, const QString& facility,
                     const QString& start = {}, const QString& end = {});

// The persons, charges and narratives of the incidents `Incidents` returns
// (same filter, same parameters), ordered by INCIDENTNO first so that each
// incident's rows follow one another. Charges are read through the incident
// itself, so an incident without persons keeps its charges.
TStatement Persons(const TIncidentFilter& filter, const QString& facility,
                   const QString& start = {}, const QString& end = {});
TStatement Charges(const TIncidentFilter& filter, const QString& facility,
                   const QString& start = {}, const QString& end = {});
TStatement Narratives(const TIncidentFilter& filter, const QString& facility,
                      const QString& start = {}, const QString& end = {});

// Whether any incident anywhere has a person: without one no incident
// report prints at all.
TStatement AnyPerson();

}  // namespace IncidentsStatements
