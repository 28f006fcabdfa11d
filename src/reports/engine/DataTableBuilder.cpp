#include "reports/engine/DataTableBuilder.h"

#include "reports/engine/Report.h"
#include "reports/engine/ReportGraphics.h"
#include "reports/engine/ReportRichText.h"
#include "reports/engine/ReportSubReport.h"
#include "reports/engine/ReportText.h"
#include "reports/engine/ReportVariable.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

constexpr int kLineToleranceUm = 1000;
// How far a caption may stand before its value, and a value before the
// next value it runs on into.
constexpr int kCaptionGapUm = 4000;
constexpr int kRunOnGapUm = 1500;

int Right(const QRect& r) {
  return r.x() + r.width();
}
int Bottom(const QRect& r) {
  return r.y() + r.height();
}

// A component that prints a value of the record rather than fixed text.
bool IsField(const TReportComponent& c) {
  if (dynamic_cast<const TReportSystemVariable*>(&c)) return false;
  if (const auto* label = dynamic_cast<const TReportLabel*>(&c)) return bool(label->OnGetText);
  if (const auto* memo = dynamic_cast<const TReportMemo*>(&c))
    return memo->Field.IsBound() || bool(memo->OnGetText);
  if (dynamic_cast<const TReportTextComponent*>(&c)) return true;
  if (const auto* rich = dynamic_cast<const TReportRichText*>(&c))
    return rich->Field.IsBound() || bool(rich->OnGetText);
  return dynamic_cast<const TReportCheckBox*>(&c) != nullptr;
}

bool PrintsFields(const TReportBand& band) {
  return std::any_of(band.Components().begin(), band.Components().end(),
                     [](const auto& c) { return c->Visible && IsField(*c); });
}

// A label's text as a column caption: one line, without the colon (or the
// opening bracket of a handler's addition) that joins it to its value.
// `dynamic`: a label whose handler adds to its text counts with the text
// it starts from.
QString CaptionText(const TReportComponent& c, bool dynamic) {
  const auto* label = dynamic_cast<const TReportLabel*>(&c);
  if (!label || !label->Visible || (label->OnGetText && !dynamic)) return {};
  QString text = label->Caption;
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  text = text.simplified();
  while (!text.isEmpty() && !text.back().isLetterOrNumber() && text.back() != QLatin1Char(')') &&
         text.back() != QLatin1Char('#') && text.back() != QLatin1Char('.'))
    text.chop(1);
  return text.trimmed();
}

bool SameLine(const QRect& a, const QRect& b) {
  const int overlap = std::min(Bottom(a), Bottom(b)) - std::max(a.y(), b.y());
  return overlap > 0 && overlap * 2 >= std::min(a.height(), b.height());
}

QString FieldName(const TReportComponent& c) {
  if (const auto* text = dynamic_cast<const TReportDBText*>(&c)) return text->Field.DataField;
  if (const auto* memo = dynamic_cast<const TReportMemo*>(&c)) return memo->Field.DataField;
  if (const auto* rich = dynamic_cast<const TReportRichText*>(&c)) return rich->Field.DataField;
  if (const auto* box = dynamic_cast<const TReportCheckBox*>(&c)) return box->Field.DataField;
  return {};
}

QString FormatOf(const TReportComponent& c) {
  if (const auto* text = dynamic_cast<const TReportDBText*>(&c)) return text->DisplayFormat;
  if (const auto* variable = dynamic_cast<const TReportVariable*>(&c))
    return variable->DisplayFormat;
  return {};
}

// The fixed labels of one band and its fields, and which labels caption a
// value beside them on their own line (those are no column captions).
struct TBandCaptions {
  struct TLabel {
    QRect Box;
    QString Text;
  };
  std::vector<TLabel> Labels;
  std::vector<bool> Inline;      // captions a value on its own line
  std::vector<bool> BoxCaption;  // ... namely the check box left of it
  std::vector<QRect> Fields;
  std::vector<bool> CheckBoxes;    // of Fields
  bool HasColumnCaptions = false;  // a free label stands over one of its fields
};

int Overlap(const QRect& label, int shiftX, const QRect& field) {
  return std::min(Right(label) + shiftX, Right(field)) - std::max(label.x() + shiftX, field.x());
}

// Whether a label shares enough of a field's width to be its column's caption.
bool Covers(const QRect& label, int shiftX, const QRect& field) {
  const int overlap = Overlap(label, shiftX, field);
  return overlap > 0 && overlap * 4 >= std::min(label.width(), field.width());
}

// The label just right of a check box. -1 when none.
int CheckBoxCaption(const TBandCaptions& captions, const QRect& f) {
  int best = -1;
  for (size_t i = 0; i < captions.Labels.size(); ++i) {
    const QRect& l = captions.Labels[i].Box;
    if (!SameLine(l, f) || l.x() < Right(f) - kLineToleranceUm / 2 ||
        l.x() > Right(f) + kCaptionGapUm)
      continue;
    if (best < 0 || l.x() < captions.Labels[static_cast<size_t>(best)].Box.x())
      best = static_cast<int>(i);
  }
  return best;
}

// The label just left of a field, or left of the values that run on from
// that label without a gap ("Class: CODE DESCRIPTION"); a check box's own
// caption does not count. -1 when none.
int LeftCaption(const TBandCaptions& captions, const QRect& f) {
  int left = f.x();
  for (size_t hops = 0; hops <= captions.Fields.size(); ++hops) {
    int label = -1;
    int labelRight = left - kCaptionGapUm - 1;
    for (size_t i = 0; i < captions.Labels.size(); ++i) {
      const QRect& l = captions.Labels[i].Box;
      if (captions.BoxCaption[i] || !SameLine(l, f) || Right(l) > left + kLineToleranceUm / 2 ||
          Right(l) <= labelRight)
        continue;
      labelRight = Right(l);
      label = static_cast<int>(i);
    }
    const QRect* before = nullptr;
    for (const QRect& other : captions.Fields) {
      if (other == f || !SameLine(other, f) || Right(other) > left + kLineToleranceUm / 2 ||
          Right(other) < left - kRunOnGapUm)
        continue;
      if (!before || Right(other) > Right(*before)) before = &other;
    }
    if (label >= 0 && (!before || labelRight >= Right(*before))) return label;
    if (!before) return -1;
    left = before->x();
  }
  return -1;
}

int InlineCaption(const TBandCaptions& captions, const QRect& field, bool checkBox) {
  if (checkBox) {
    const int right = CheckBoxCaption(captions, field);
    if (right >= 0) return right;
  }
  return LeftCaption(captions, field);
}

// `printsRecords`: the band is one the table's values come from. Elsewhere
// (page and column headers) a label whose handler only adds to a text of
// its own is a caption, not a value.
TBandCaptions ReadCaptions(const TReportBand& band, int maxWidth, bool printsRecords) {
  TBandCaptions captions;
  for (const auto& c : band.Components()) {
    const QString text = CaptionText(*c, !printsRecords);
    if (!text.isEmpty()) {
      captions.Labels.push_back({c->Box, text});
      continue;
    }
    if (c->Visible && IsField(*c)) {
      captions.Fields.push_back(c->Box);
      captions.CheckBoxes.push_back(dynamic_cast<const TReportCheckBox*>(c.get()) != nullptr);
    }
  }
  captions.Inline.assign(captions.Labels.size(), false);
  captions.BoxCaption.assign(captions.Labels.size(), false);
  // Check boxes take the captions on their right first, so the value after
  // such a caption is not taken for its own.
  for (size_t f = 0; f < captions.Fields.size(); ++f) {
    if (!captions.CheckBoxes[f]) continue;
    const int i = CheckBoxCaption(captions, captions.Fields[f]);
    if (i >= 0)
      captions.Inline[static_cast<size_t>(i)] = captions.BoxCaption[static_cast<size_t>(i)] = true;
  }
  for (size_t f = 0; f < captions.Fields.size(); ++f) {
    const int i = InlineCaption(captions, captions.Fields[f], captions.CheckBoxes[f]);
    if (i >= 0) captions.Inline[static_cast<size_t>(i)] = true;
  }
  for (size_t i = 0; i < captions.Labels.size() && !captions.HasColumnCaptions; ++i) {
    const QRect& l = captions.Labels[i].Box;
    if (captions.Inline[i] || l.width() > maxWidth) continue;
    for (const QRect& f : captions.Fields)
      if (Bottom(l) <= f.y() + kLineToleranceUm / 2 && Covers(l, 0, f))
        captions.HasColumnCaptions = true;
  }
  return captions;
}

// The column caption over a field: of the labels that caption no value of
// their own and are not page-wide headings, the closest one above that
// shares enough of the field's width. `above` limits the search to labels
// over the field (its own band); elsewhere only the band's last row of
// such labels counts, which is where captions sit.
const TBandCaptions::TLabel* ColumnCaption(const TBandCaptions& captions, const QRect& field,
                                           int shiftX, bool above, int maxWidth) {
  std::vector<const TBandCaptions::TLabel*> candidates;
  for (size_t i = 0; i < captions.Labels.size(); ++i) {
    const TBandCaptions::TLabel& l = captions.Labels[i];
    if (captions.Inline[i] || l.Box.width() > maxWidth) continue;
    if (above && (l.Box.y() >= field.y() || Bottom(l.Box) > field.y() + kLineToleranceUm / 2))
      continue;
    candidates.push_back(&l);
  }
  if (!above && !candidates.empty()) {
    int lowest = 0;
    for (const auto* l : candidates) lowest = std::max(lowest, Bottom(l->Box));
    std::erase_if(candidates,
                  [lowest](const auto* l) { return Bottom(l->Box) < lowest - kLineToleranceUm; });
  }
  const TBandCaptions::TLabel* best = nullptr;
  int bestOverlap = 0;
  for (const auto* l : candidates) {
    if (!Covers(l->Box, shiftX, field)) continue;
    const int overlap = Overlap(l->Box, shiftX, field);
    const bool lower = best && Bottom(l->Box) > Bottom(best->Box) + kLineToleranceUm;
    const bool sameRow = best && std::abs(Bottom(l->Box) - Bottom(best->Box)) <= kLineToleranceUm;
    if (!best || lower || (sameRow && overlap > bestOverlap)) {
      best = l;
      bestOverlap = overlap;
    }
  }
  return best;
}

// A component's name without its kind prefix: "lblLocation" is "Location".
QString ReadableName(const QString& name) {
  qsizetype i = 0;
  while (i < name.size() && name[i].isLower()) ++i;
  return i > 0 && i < name.size() && name[i].isUpper() ? name.mid(i) : name;
}

}  // namespace

TDataTableBuilder::TDataTableBuilder(const TReport& root)
    : FPrintableWidth(root.PrintableWidthUm()) {
  FindRecordBands(root);
  AddSlots();
  NameSlots();
  FCurrent.resize(FSlots.size());
}

void TDataTableBuilder::FindRecordBands(const TReport& root) {
  std::vector<const TReport*> chain;
  const TReport* report = &root;
  FOffsetX[report] = 0;
  const TReportBand* record = nullptr;
  size_t lastHeaders = 0;  // group headers of the last report that the records print under
  while (report && !record) {
    chain.push_back(report);
    const auto& groups = report->Groups();
    lastHeaders = groups.size();
    const TReportBand* detail = report->Band(TBandType::Detail);
    if (detail && PrintsFields(*detail)) {
      record = detail;
      break;
    }
    // A detail band that only holds a sub-report: the records are the
    // sub-report's.
    const TReport* child = nullptr;
    for (size_t i = 0; detail && !child && i < detail->Components().size(); ++i) {
      const auto* sub = dynamic_cast<const TReportSubReport*>(detail->Components()[i].get());
      if (!sub || !sub->Visible) continue;
      child = &sub->Child();
      FOffsetX[child] = FOffsetX[report] + sub->Box.x();
    }
    if (!child) {
      // A detail band that only counts: the report prints a line per group,
      // in the innermost group footer that prints fields.
      for (size_t level = groups.size(); level-- > 0 && !record;) {
        if (!PrintsFields(*groups[level]->Footer())) continue;
        record = groups[level]->Footer();
        lastHeaders = level + 1;
      }
    }
    report = child;
  }
  if (!record) return;
  for (const TReport* r : chain) {
    const auto& groups = r->Groups();
    const size_t count = r == chain.back() ? lastHeaders : groups.size();
    for (size_t g = 0; g < count; ++g) FBands.push_back(groups[g]->Header());
  }
  FBands.push_back(record);
  for (size_t i = 0; i < FBands.size(); ++i) FBandIndex[FBands[i]] = static_cast<int>(i);
}

void TDataTableBuilder::AddSlots() {
  FBandSlots.resize(FBands.size());
  for (size_t b = 0; b < FBands.size(); ++b) {
    const int shift = FOffsetX[FBands[b]->Report()];
    for (const auto& c : FBands[b]->Components()) {
      if (!IsField(*c)) continue;
      TSlot slot;
      slot.Source = c.get();
      slot.Band = static_cast<int>(b);
      slot.Top = c->Box.y();
      slot.Left = c->Box.x() + shift;
      slot.Format = FormatOf(*c);
      FSlotOf[c.get()] = static_cast<int>(FSlots.size());
      FBandSlots[b].push_back(static_cast<int>(FSlots.size()));
      FSlots.push_back(slot);
    }
  }
}

void TDataTableBuilder::NameSlots() {
  const int maxWidth = FPrintableWidth / 2;
  std::map<const TReportBand*, TBandCaptions> cache;
  const auto captionsOf = [&](const TReportBand* band) -> const TBandCaptions& {
    auto it = cache.find(band);
    if (it == cache.end())
      it = cache.emplace(band, ReadCaptions(*band, maxWidth, FBandIndex.contains(band))).first;
    return it->second;
  };
  for (TSlot& slot : FSlots) {
    const TReportBand* own = FBands[static_cast<size_t>(slot.Band)];
    const TBandCaptions& mine = captionsOf(own);
    const bool checkBox = dynamic_cast<const TReportCheckBox*>(slot.Source) != nullptr;
    if (const int i = InlineCaption(mine, slot.Source->Box, checkBox); i >= 0) {
      slot.Caption = mine.Labels[static_cast<size_t>(i)].Text;
      continue;
    }
    const QRect field(slot.Left, slot.Top, slot.Source->Box.width(), slot.Source->Box.height());
    const int ownShift = FOffsetX[own->Report()];
    const TBandCaptions::TLabel* found = ColumnCaption(mine, field, ownShift, true, maxWidth);
    // A band with captions of its own names its fields itself; otherwise
    // the group headers it prints under, innermost first, and the column
    // header, page header and title of its report and of the reports
    // around it.
    const bool outside = !found && !mine.HasColumnCaptions;
    for (int b = slot.Band - 1; outside && !found && b >= 0; --b) {
      const TReportBand* band = FBands[static_cast<size_t>(b)];
      found = ColumnCaption(captionsOf(band), field, FOffsetX[band->Report()], false, maxWidth);
    }
    for (const TReport* r = own->Report(); outside && !found && r; r = r->Parent()) {
      for (TBandType type : {TBandType::ColumnHeader, TBandType::PageHeader, TBandType::Title}) {
        const TReportBand* band = r->Band(type);
        if (!band || !band->Visible) continue;
        found = ColumnCaption(captionsOf(band), field, FOffsetX[r], false, maxWidth);
        if (found) break;
      }
    }
    slot.Caption = found ? found->Text : CaptionOf(slot);
  }
}

// A field the layout gives no caption: its data field, its name, or the
// field its group breaks on.
QString TDataTableBuilder::CaptionOf(const TSlot& slot) const {
  const QString field = FieldName(*slot.Source);
  if (!field.isEmpty()) return field;
  if (!slot.Source->Name.isEmpty()) return ReadableName(slot.Source->Name);
  const TReportBand* band = FBands[static_cast<size_t>(slot.Band)];
  if (const TReport* report = band->Report())
    for (const auto& group : report->Groups())
      if (group->Header() == band && !group->BreakName.isEmpty()) return group->BreakName;
  return QStringLiteral("Column");
}

IBandValues* TDataTableBuilder::BeginBand(const TReportBand* band) {
  const auto it = FBandIndex.find(band);
  if (it == FBandIndex.end()) return nullptr;
  for (int slot : FBandSlots[static_cast<size_t>(it->second)])
    FCurrent[static_cast<size_t>(slot)] = TDataCell();
  return this;
}

void TDataTableBuilder::EndBand(const TReportBand* band, bool printed) {
  if (printed && !FBands.empty() && band == FBands.back()) FRows.push_back(FCurrent);
}

void TDataTableBuilder::Add(const TReportComponent* source, const QString& text,
                            const QVariant& raw, bool rawAsPrinted) {
  const auto it = FSlotOf.find(source);
  if (it == FSlotOf.end()) return;
  TSlot& slot = FSlots[static_cast<size_t>(it->second)];
  slot.Printed = true;
  FCurrent[static_cast<size_t>(it->second)] = MakeDataCell(text, raw, rawAsPrinted, slot.Format);
}

TReportDataTable TDataTableBuilder::Finish() {
  TReportDataTable table;
  std::vector<int> order;
  for (size_t i = 0; i < FSlots.size(); ++i)
    if (FSlots[i].Printed) order.push_back(static_cast<int>(i));
  // Reading order: band, then line (a top within a millimetre of the
  // line's first one is on that line), then left to right.
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    const TSlot& x = FSlots[static_cast<size_t>(a)];
    const TSlot& y = FSlots[static_cast<size_t>(b)];
    return std::tie(x.Band, x.Top) < std::tie(y.Band, y.Top);
  });
  std::vector<int> line(FSlots.size(), 0);
  for (size_t i = 1, start = 0; i < order.size(); ++i) {
    const TSlot& first = FSlots[static_cast<size_t>(order[start])];
    const TSlot& slot = FSlots[static_cast<size_t>(order[i])];
    const bool same = slot.Band == first.Band && slot.Top - first.Top <= kLineToleranceUm;
    if (!same) start = i;
    line[static_cast<size_t>(order[i])] = line[static_cast<size_t>(order[i - 1])] + (same ? 0 : 1);
  }
  std::stable_sort(order.begin(), order.end(), [this, &line](int a, int b) {
    const TSlot& x = FSlots[static_cast<size_t>(a)];
    const TSlot& y = FSlots[static_cast<size_t>(b)];
    return std::tie(line[static_cast<size_t>(a)], x.Left) <
           std::tie(line[static_cast<size_t>(b)], y.Left);
  });
  QHash<QString, int> seen;
  for (int i : order) {
    const TSlot& slot = FSlots[static_cast<size_t>(i)];
    const int n = ++seen[slot.Caption];
    table.Columns.push_back(
        {n == 1 ? slot.Caption : QStringLiteral("%1 %2").arg(slot.Caption).arg(n), slot.Format});
  }
  table.Rows.reserve(FRows.size());
  for (std::vector<TDataCell>& row : FRows) {
    std::vector<TDataCell> cells;
    cells.reserve(order.size());
    for (int i : order) cells.push_back(std::move(row[static_cast<size_t>(i)]));
    table.Rows.push_back(std::move(cells));
    row = {};
  }
  FRows.clear();
  return table;
}
