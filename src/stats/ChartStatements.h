#pragma once

#include "reports/framework/run/EntrySelection.h"
#include "reports/framework/run/ReportStatement.h"

#include <QString>

// The statements of the chart entries that read their rows before the
// window opens (no dialog, or the date/time dialog), from the typed
// selection of a run. The facility is pasted quoted (quotes doubled), as the
// chart statements always did, except the demographic ones, which bind it.

// Which rows a chart entry counts.
enum class TChartRows {
  crAge,
  crRace,
  crGender,
  crFeloniesAll,
  crFeloniesByDate,
  crFeloniesPretrial,
  crMisdemeanorsAll,
  crMisdemeanorsByDate,
  crMisdemeanorsPretrial,
  crCustodyByDate,
  crOffensesAll,
  crOffensesPretrial,
  crFelonyOffensesPretrial,
  crFelonyOffensesAll,
  crMisdemeanorOffensesAll,
  crMisdemeanorOffensesPretrial,
  crFeloniesReleasedByDate,
  crMisdemeanorsReleasedByDate,
};

namespace ChartStatements {

// The booking date/time window on `alias`: the days strictly between, the
// start day from the start time on, the end day up to the end time. On one
// day the connector is AND, so precedence keeps that day between the two
// times. Dates are the dialog's short-date texts, times its time texts on
// the day the suite stores times on; each quoted. `closing` ends the window.
QString BookingWindow(const QString& alias, const TEntrySelection& selection,
                      const QString& closing = QStringLiteral("))"));

// The most-serious-case condition: the case's status level is the lowest
// of its booking's cases.
QString MostSeriousCase();

TStatement Rows(TChartRows rows, const TEntrySelection& selection);

}  // namespace ChartStatements
