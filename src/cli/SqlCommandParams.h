#pragma once

#include "data/driver/DbTypes.h"

#include <QStringList>

#include <vector>

// The values of `tallyhouse sql --param NAME[:TYPE]=VALUE ...`, typed as the
// program binds its report parameters: TYPE is text (the default), int,
// bool (true, false, 1, 0) or datetime (yyyy-mm-dd[ hh:mm[:ss]] or
// mm/dd/yyyy[ hh:mm[ AM|PM]]). A name matches the statement's :NAME without
// regard to case, as on the server, so a name given twice (in any case) is
// an error. Throws ECommandLineError naming the parameter.
std::vector<TDbParam> ParseSqlCommandParams(const QStringList& arguments);
