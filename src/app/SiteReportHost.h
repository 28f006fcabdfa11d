#pragma once

#include <functional>

struct TRunContext;

// The program's side of the report library: while installed, the library
// loaded by the report runner runs report files with the run context this
// gives (the window's), showing them in the program's preview. Messages go
// to the context's prompts; nothing crosses back into the library but a
// result code.
void InstallSiteReportHost(std::function<const TRunContext*()> AContext);
void RemoveSiteReportHost();

// The entry itself, for tests that call it as the library does.
extern "C" int ThSiteReportHostShow(const char* AReportFile, int ACount, const char* const* ANames,
                                    const char* const* AValues, int AFlags);
