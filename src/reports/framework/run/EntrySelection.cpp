#include "reports/framework/run/EntrySelection.h"

#include "data/utJailDateTimeLib.h"

bool TEntrySelection::SqlRange(QString& start, QString& end) const {
  return GetSQLTimeStamp(DateFrom, TimeFrom, false, start) &&
         GetSQLTimeStamp(DateTo, TimeTo, true, end);
}
