#pragma once

#include "reports/engine/ReportComponent.h"
#include "reports/engine/ReportDataTable.h"

#include <unordered_map>
#include <vector>

class TReport;
class TReportBand;

// Gathers a document's data table while its pages are printed. From the
// layout it takes the band that prints one detail record (the report's
// detail band, or, when that prints no field itself, the detail band of the
// sub-report it holds) and the group headers above it; each field they
// print becomes a column named after the caption the layout prints for it,
// and each printed record a row. Works on any layout: nothing here knows a
// particular report.
class TDataTableBuilder : public IBandValues {
 public:
  explicit TDataTableBuilder(const TReport& root);

  // The collector for a band about to print, or null when the band is not
  // one of the record's. Forgets what the band printed last time, so a
  // header that does not print leaves no stale values behind.
  IBandValues* BeginBand(const TReportBand* band);
  // After the band printed (or was skipped): a printed record adds a row.
  void EndBand(const TReportBand* band, bool printed);

  void Add(const TReportComponent* source, const QString& text, const QVariant& raw,
           bool rawAsPrinted) override;

  // The table: the columns that printed at least once, in the order they
  // read on the page (outer headers first, then the record, each top to
  // bottom and left to right), with captions made unique.
  TReportDataTable Finish();

 private:
  struct TSlot {
    const TReportComponent* Source = nullptr;
    int Band = 0;  // index into FBands
    int Top = 0;   // micrometres in the band
    int Left = 0;
    QString Caption;
    QString Format;
    bool Printed = false;
  };

  void FindRecordBands(const TReport& root);
  void AddSlots();
  void NameSlots();
  QString CaptionOf(const TSlot& slot) const;

  std::vector<const TReportBand*> FBands;  // group headers outer first, the record band last
  std::unordered_map<const TReportBand*, int> FBandIndex;
  std::unordered_map<const TReport*, int> FOffsetX;  // a sub-report's left edge on the page
  std::unordered_map<const TReportComponent*, int> FSlotOf;
  std::vector<TSlot> FSlots;
  std::vector<std::vector<int>> FBandSlots;  // slots of each band
  std::vector<TDataCell> FCurrent;           // what the bands printed last, by slot
  std::vector<std::vector<TDataCell>> FRows;
  int FPrintableWidth = 0;
};
