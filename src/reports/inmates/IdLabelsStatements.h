#pragma once

#include "reports/framework/run/ReportStatement.h"

#include <QString>

// The statements of the inmate ID labels.
namespace IdLabelsStatements {

// The booking column a configured bar-code column names, spelt as the table
// spells it; empty when it names none (it is never put into a statement).
QString BookingColumn(const QString& configured);

// The facility's inmates in custody in name order, with every column a
// label prints: the booking date and time, the ICE number and phone PIN a
// wristband may show, and the bar-code column. The facility is quoted.
TStatement Labels(const QString& facility, const QString& barcodeColumn);

// The label printer configuration, its current row first.
TStatement LabelPrinter();

}  // namespace IdLabelsStatements
