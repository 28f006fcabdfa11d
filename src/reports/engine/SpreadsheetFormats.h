#pragma once

#include "reports/engine/DisplayFormat.h"

#include <QString>

// Number formats of the spreadsheet from the program's display formats, so
// a typed cell reads as the report printed it.

// A number pattern (0, #, thousands comma, decimal point, sections) as the
// spreadsheet writes it; letters and other text come out quoted. Empty for
// the spreadsheet's general format.
QString SpreadsheetNumberFormat(const QString& displayFormat);

// Money in the program's currency: symbol before the amount, its decimals,
// minus before the symbol.
QString SpreadsheetMoneyFormat(const TFormatSettings& settings = FormatSettings());

// A date-time pattern in the suite's notation (ddddd, t, c, nn, am/pm, ...)
// in the spreadsheet's notation. Without a pattern, what the engine prints
// for the value: a date, a date and time, or a time of day alone.
QString SpreadsheetDateFormat(const QString& displayFormat, double serial,
                              const TFormatSettings& settings = FormatSettings());

// The spreadsheet's serial number for a serial date (days since 30 December
// 1899); false for dates before 1 January 1900, which it cannot hold. (Its
// count runs one day behind before March 1900, where it has a 29 February
// 1900.)
bool SpreadsheetSerial(double serial, double& result);
