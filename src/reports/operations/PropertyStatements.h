#pragma once

#include "reports/framework/run/EntrySelection.h"
#include "reports/framework/run/ReportStatement.h"

#include <QString>

// The statements of the property, property storage and disciplinary
// reports: the documented texts, values bound where the text allows.
namespace PropertyStatements {

// Which bookings a property report reads and by which date it is windowed.
struct TPropertyRange {
  bool Active = true;       // JAILBOOK, else the released bookings of JBHISTO
  bool ByReceived = false;  // the property's received date, else the booking date
};

// Every item of every property record of the bookings whose date falls in
// the selection's window, any facility.
TStatement PropertyByDate(const TPropertyRange& range, const TEntrySelection& selection);
// The property records of one booking (the picker's list and the check
// that there is any).
TStatement PropertyRecords(const QString& bookNo);
// The records of one booking with their items; one record when
// `propertyNo` is given.
TStatement PropertyOfInmate(bool active, const QString& bookNo, const QString& propertyNo = {});
// The configured item types: ChoiceID and LongDescr.
TStatement PropertyTypes();

// Every disciplinary report of a booking, in event order.
TStatement DisciplinaryReports(const QString& bookNo);
// One disciplinary report: its booking, event and report number.
TStatement DisciplinaryReport(const QString& bookNo, const QString& eventNo,
                              const QString& displnNo);

// The storage locations, and one location's containers.
TStatement StorageLocations();
TStatement StorageContainers(const QString& locationCode);

// What the storage report lists: every location, or one location (by its
// description) and a range of its containers (compared as text).
struct TStorageRange {
  bool IncludeEmpty = false;  // "Include empty containers?": no facility clause
  QString FacilityId;         // bound untrimmed, as the session holds it
  bool OneLocation = false;
  QString Location, StartContainer, EndContainer;
};
TStatement PropertyStorage(const TStorageRange& range);

}  // namespace PropertyStatements
