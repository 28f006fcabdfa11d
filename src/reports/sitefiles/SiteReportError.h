#pragma once

#include "core/Exception.h"

// A report file that cannot be run as written: the message names the file,
// and the line and element where the file says so.
class ESiteReportError : public Exception {
 public:
  using Exception::Exception;
};

// "FILE, line N, <element>: text"; without a line "FILE: text".
QString SiteReportMessage(const QString& file, int line, const QString& element,
                          const QString& text);
