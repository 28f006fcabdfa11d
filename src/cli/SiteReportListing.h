#pragma once

#include <QString>

class QTextStream;

// The database-driven entries the catalogue window adds to "Misc Reports"
// and "Misc Charts" (CfgReportApplicability / CfgReports of program group
// JAIL), read from the embedded database `databaseFile` or, when empty, the
// configured one. A database that cannot be read gives one line saying so.
void WriteSiteReportListing(const QString& databaseFile, QTextStream& out);
