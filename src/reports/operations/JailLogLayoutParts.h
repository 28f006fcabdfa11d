#pragma once

#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/operations/JailLogLayouts.h"

#include <QString>

#include <vector>

// The parts the jail log layouts are made of.

// The height of one line of captioned values, and their fonts.
inline constexpr double kLogLineMm = 4;
QFont LogCaptionFont();
QFont LogValueFont();

// The captioned values a line of a log entry shows, left to right.
enum class TLogItem {
  liDate,
  liTime,
  liUsername,
  liOfficer,
  liPersonnelNo,
  liPriority,
  liLogCode,
  liDorm,
};
using TLogLine = std::vector<TLogItem>;

// What an entry prints in place of its text when it has none.
enum class TEmptyEntry {
  eeNoComments,  // empty or NULL: "No Comments"
  eeNoLogEntry,  // NULL: "No Log Entry available."
  eeNoEntry,     // NULL: "No entry is available."
};

// The title band: agency, logos, title, facility, the run's window (and its
// dorm range for the dorm layouts). The facility comes from the rows when
// given, otherwise from a label the layout fills (pplblFacility).
TAgencyHeader AddLogTitleBand(TLayoutBuilder& b, const TJailLogInputs& inputs, const QString& title,
                              TReportPipeline* facilityRows, bool dorm,
                              TReportLabel** facilityLabel = nullptr);
// The title again at the top of every page after the first.
TReportLabel* AddLogPageHeader(TLayoutBuilder& b, const QString& title);
void AddLogPageFooter(TLayoutBuilder& b, const TJailLogInputs& inputs);

// One line of captioned values at y; returns the height used.
double AddLogLine(TBandBuilder& band, TReportPipeline* rows, const TLogLine& line, double yMm);
// The lines of an entry, then "Entry:" with its rich text, which grows.
void AddEntryLines(TBandBuilder& band, TReportPipeline* rows, const std::vector<TLogLine>& lines,
                   TEmptyEntry empty);
// The text an entry prints: the stored rich text, or the caption for none.
QString EntryText(const TReportPipeline& rows, const QString& stored, TEmptyEntry empty);

// The bookings linked to the current entry, one line each: "Booking No/
// Inmate Name:", the booking number, the name and the active mark. The
// outer sub-report walks the entry's links, the inner one the booking each
// names, so a link to a booking of another facility prints nothing.
struct TLinkedInmates {
  TReportSubReport* Links = nullptr;
  TReportSubReport* Inmates = nullptr;
};
TLinkedInmates AddLinkedInmates(TBandBuilder& band, const TJailLogInputs& inputs,
                                const QString& linksName, const QString& inmatesName, double xMm,
                                double yMm, double widthMm);

// A check box ticked while the booking is not released, and "Active".
struct TActiveMark {
  TReportCheckBox* Box = nullptr;
  TReportLabel* Caption = nullptr;
};
TActiveMark AddActiveMark(TBandBuilder& band, TReportPipeline* bookings, double xMm, double yMm);
