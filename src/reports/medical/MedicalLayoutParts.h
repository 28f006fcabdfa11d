#pragma once

#include "reports/engine/LayoutBuilder.h"
#include "reports/framework/run/ReportEntry.h"

#include <QString>

#include <functional>
#include <vector>

// The parts the medical and dispense-log layouts are made of.

// Where the title band's items stand, by whether the run has a facility
// code: without one the facility line is hidden and the range rows and the
// closing line move up. Inches, as the layouts were drawn.
struct TMedicalTitleGeometry {
  double BandHeightIn;
  bool FacilityVisible;
  double LogoTopIn;
  double FromTopIn;
  double ToTopIn;
  double ClosingLineTopIn;
};
const TMedicalTitleGeometry& MedicalTitleGeometry(bool hasFacilityCode);

// What the title band prints besides the agency block and the range.
struct TMedicalTitle {
  QString Title;
  // The line under the title; empty: none. With `SecondLineText` the text
  // is read when the band prints (the first row's inmate).
  QString SecondLine;
  std::function<QString()> SecondLineText{};
  // The facility line: the rows' FACILITY, or this text when not empty.
  QString FacilityText{};
};

// Agency name, logos (TitleImage1/2), title, second line, facility
// (TitleFacilityName), the entered range (TitleLabelFrom, TitleFromDate,
// TitleFromTime, TitleLabelTo, TitleToDate, TitleToTime) and the closing
// line (TitleLine2), placed by MedicalTitleGeometry.
void AddMedicalTitleBand(TLayoutBuilder& b, const TEntryInputs& inputs, const TMedicalTitle& title);
// The title and second line again on every page after the first.
void AddMedicalPageHeader(TLayoutBuilder& b, const QString& title, const QString& secondLine);
void AddMedicalPageFooter(TLayoutBuilder& b, const QString& userName);

// The inmate's lines at the head of a booking group: a line; "Name:" and
// the name (unless hidden); "Booking No:", "MNI No:" and, with a caption,
// the cell. Returns the height used, millimetres.
struct TInmateHeading {
  bool ShowName = true;
  QString CellCaption{};  // empty: no cell
};
double AddInmateHeading(TBandBuilder& band, TReportPipeline* rows, const TInmateHeading& heading);

// A caption and the field after it on one line.
struct TCaptionedField {
  QString Caption;
  QString Field;
  double XMm;
  double CaptionMm;
  double FieldMm;
  QString Format{};
};
void AddCaptionedFields(TBandBuilder& band, TReportPipeline* rows, double yMm,
                        const std::vector<TCaptionedField>& fields, const QFont& captionFont,
                        const QFont& valueFont);

// A column of a detail line and its caption above it in the group header.
struct TMedicalColumn {
  QString Caption;
  QString Field;
  double XMm;
  double WidthMm;
  QString Format{};
  bool Right = false;
  enum TText {
    ctPlain,
    ctGrows,     // wraps and grows with its text
    ctComments,  // a stretching memo, "No comments available." when NULL
  } Text = ctPlain;
};
void AddColumnCaptionRow(TBandBuilder& band, double yMm, const std::vector<TMedicalColumn>& columns,
                         bool underlined);
void AddColumnValues(TBandBuilder& band, TReportPipeline* rows, double yMm,
                     const std::vector<TMedicalColumn>& columns);

// Money as the medical layouts print it.
inline const QString kMoneyFormat = QStringLiteral("$#,0.00;-$#,0.00");
