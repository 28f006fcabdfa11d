#pragma once

// Finds the configuration and opens the jail database it names, as the
// program's modules will, then closes it again. A configuration that cannot
// reach its database fails here once, with its own message, instead of once
// in each module that reads from it; so does a database another program
// keeps locked. Throws EIniFileError or EDatabaseError.
void CheckConfiguredDatabase();
