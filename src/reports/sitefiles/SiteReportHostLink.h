#pragma once

// How the report library reaches the program that loaded it: the program
// puts the address of its entry on the application object under this
// property name, so the library needs none of the program's symbols and
// works in any program that offers the entry.
#define TH_SITE_REPORT_HOST_PROPERTY "tallyhouse.siteReportHost"

// The entry: runs and shows the report file (UTF-8 path) with `count`
// parameters (UTF-8 names and values); `flags` holds the two choices below.
// Returns 1 when the report ran, 0 when it failed (the program has shown
// why).
extern "C" {
using TThSiteReportHostEntry = int (*)(const char* AReportFile, int ACount,
                                       const char* const* ANames, const char* const* AValues,
                                       int AFlags);
}

enum TThSiteReportFlags { thShowSummary = 1, thSelectPrinter = 2 };
