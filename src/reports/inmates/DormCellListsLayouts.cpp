#include "reports/inmates/DormCellListsLayouts.h"

#include "reports/engine/BandRegions.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/PipelineTotals.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/ReportRowTexts.h"
#include "reports/inmates/DormCellListsStatements.h"
#include "reports/inmates/DormCellListsTexts.h"

namespace {

using namespace DormCellListsTexts;

struct TListing {
  TLayoutBuilder& B;
  const TEntryInputs& Inputs;
  TReportPipeline* Rows;
};

void Paper(TLayoutBuilder& b, TReportPipeline* rows, double bottomMm) {
  b.Letter().Portrait().Margins(6.35, 6.35, 6.35, bottomMm).TwoPass().Pipeline(rows);
}

// The agency block, the facility, the range when one was chosen, and the
// total read ahead over the whole report.
void TitleBand(const TListing& l, const QString& title, const QString& totalCaption,
               bool cellRange) {
  TBandBuilder band = l.B.TitleBand(10);
  TAgencyHeaderSettings settings = l.Inputs.Agency.HeaderSettings(title, l.Rows);
  settings.TitlePoints = 13;
  if (cellRange) {
    settings.RangeFrom = [cell = l.Inputs.Selection.CellFrom] { return cell; };
    settings.RangeTo = [cell = l.Inputs.Selection.CellTo] { return cell; };
  }
  const TAgencyHeader header = AddAgencyHeader(band, settings);
  if (header.FromCaption) header.FromCaption->Caption = QStringLiteral("From Cell:");
  if (header.ToCaption) header.ToCaption->Caption = QStringLiteral("To Cell:");
  const double y = header.BottomMm + 0.5;
  band.Label(totalCaption).Font(Arial(10, fsBold)).At(0, y, 45, 4.5);
  band.Label(QString())
      .Font(Arial(10, fsBold))
      .AutoSize(false)
      .At(45, y, 20, 4.5)
      .OnGetText([rows = l.Rows](QString& text) {
        text = QString::number(qRound(LookAheadSum(*rows, QStringLiteral("IsInmate"))));
      });
  band.Height(y + 5.5);
}

void PageHeader(const TListing& l, const QString& header, double points = 12) {
  TBandBuilder band = l.B.PageHeader(7);
  band.Label(header)
      .Font(Arial(points, fsBold))
      .AutoSize(false)
      .Center()
      .At(0, 0.5, l.B.PrintableWidthMm(), 5.5);
  band.Rule(6.5);
}

void PageFooter(const TListing& l) {
  TBandBuilder band = l.B.PageFooter(13);
  AddStandardPageFooter(band, l.Inputs.UserName);
  band.Label(kCheckedOutNote).Font(Arial(9, fsItalic)).At(0, 8.5, 150, 4.2);
  band.Height(13);
}

// "caption" with a count of `field` over the group (or report when null).
void CountLine(TBandBuilder& band, const QString& caption, const QString& field, double x, double y,
               TReportGroup* group, const QFont& font = Arial(8, fsBold)) {
  band.Label(caption).Font(font).At(x, y, 40, 4);
  auto sum =
      band.Sum(QStringLiteral("sum") + field + caption, field).Font(font).At(x + 40, y, 15, 4);
  sum.Format(QStringLiteral("0"));
  if (group) {
    sum->ResetType = TVariableReset::Group;
    sum->ResetGroup = group;
  }
}

void Counts(TBandBuilder& band, TReportGroup* group, const QString& out, const QString& in,
            double y = 0.8) {
  CountLine(band, out, QStringLiteral("IsCheckedOut"), 0, y, group);
  CountLine(band, in, QStringLiteral("IsCheckedIn"), 70, y, group);
}

void Summary(const TListing& l, const QString& inCaption) {
  TBandBuilder band = l.B.Summary(6);
  band.Rule(0.3);
  Counts(band, nullptr, QStringLiteral("Inmates Checked Out:"), inCaption, 1.2);
  CountLine(band, QStringLiteral("Total Inmates:"), QStringLiteral("IsInmate"), 140, 1.2, nullptr);
}

// The name: bold, or italic with "* " for a checked-out inmate.
void NameField(TBandBuilder& band, TReportPipeline* rows, double x, double y, double w, double h,
               double points) {
  TReportDBText* name =
      band.DBText(QStringLiteral("LNAME")).At(x, y, w, h).OnGetText([rows](QString& text) {
        text = NameLine(*rows).Text;
      });
  const QFont bold = Arial(points, fsBold);
  const QFont italic = Arial(points, fsItalic);
  band.BeforePrint(
      [name, rows, bold, italic] { name->Font = NameLine(*rows).CheckedOut ? italic : bold; });
}

TGroupBuilder DormGroup(const TListing& l) {
  TGroupBuilder group = l.B.Group(QStringLiteral("POD"));
  group.KeepTogether().NewPage(l.Inputs.Selection.Confirmed(DormCellLists::kNewPageQuestion));
  return group;
}

const auto kCell = [](QString& text) { text = ReportRowTexts::Cell(text); };

// Column captions and the detail of the dorm listings without pictures.
std::vector<TColumnCaption> DormCaptions() {
  return {{QStringLiteral("Name"), 0, 55},
          {QStringLiteral("Booking  No"), 56, 20},
          {QStringLiteral("MNI No"), 77, 16},
          {QStringLiteral("Cell Assigned"), 94, 32},
          {QStringLiteral("Classification\nDescription"), 127, 40},
          {QStringLiteral("Gender"), 168, 10},
          {QStringLiteral("Race"), 179, 8},
          {QStringLiteral("Age"), 188, 10}};
}

void DormDetail(const TListing& l, const QString& noClass) {
  TBandBuilder detail = l.B.Detail(3.6).Font(Arial(6));
  NameField(detail, l.Rows, 0, 0.3, 55, 3, 6);
  detail.DBText(QStringLiteral("BOOKNO")).At(56, 0.3, 20, 3);
  detail.DBText(QStringLiteral("ECSOID")).At(77, 0.3, 16, 3);
  detail.DBText(QStringLiteral("CELLNO")).At(94, 0.3, 32, 3).OnGetText(kCell);
  detail.DBText(QStringLiteral("CLASSCODEDESC"))
      .At(127, 0.3, 40, 3)
      .OnGetText([noClass](QString& text) {
        if (text.isEmpty()) text = noClass;
      });
  detail.DBText(QStringLiteral("SEX")).At(168, 0.3, 10, 3);
  detail.DBText(QStringLiteral("RACE")).At(179, 0.3, 8, 3);
  detail.DBText(QStringLiteral("AGE")).At(188, 0.3, 10, 3);
}

// "Cell No:" and the heading of the cell's first row.
void CellHeadingLine(TBandBuilder& band, const QString& field, double points, int styles) {
  band.Label(QStringLiteral("Cell No:")).Font(Arial(points, fsBold)).At(0, 0.5, 16, 4);
  band.DBText(field).Font(Arial(points, styles)).At(16, 0.5, 80, 4).OnGetText([](QString& text) {
    text = CellHeading(text);
  });
}

// The photograph, name, bar code and the inmate's details (dorm and cell
// listings with pictures); returns the components placed.
std::vector<TReportComponent*> PictureBlock(TBandBuilder& detail, TReportPipeline* rows,
                                            bool cellListing) {
  std::vector<TReportComponent*> placed;
  const auto add = [&placed](TReportComponent* c) { placed.push_back(c); };
  TReportDBImage* photo = detail.Image(QStringLiteral("INMPICTURE")).At(1, 1, 21, 15.6);
  photo->Stretch = true;
  photo->KeepAspect = true;
  photo->Frame = true;
  add(photo);
  add(detail.Label(QStringLiteral("Name:")).Font(Arial(8, fsBold)).At(25, 1, 11, 4));
  const size_t before = detail.Band()->Components().size();
  NameField(detail, rows, 36, 1, 100, 4, 8);
  for (size_t i = before; i < detail.Band()->Components().size(); ++i)
    add(detail.Band()->Components()[i].get());
  TReportBarcode* barcode = detail.Barcode(QStringLiteral("BOOKNO")).At(150, 0.5, 50, 8);
  barcode->PrintHumanReadable = false;
  add(barcode);
  const auto pair = [&](const QString& caption, double x, double y, double cw, const QString& field,
                        double vw) {
    add(detail.Label(caption).Font(Arial(7, fsBold)).AutoSize(false).At(x, y, cw, 3.5));
    auto value = detail.DBText(field).Font(Arial(7)).At(x + cw, y, vw, 3.5);
    add(value);
    return value;
  };
  pair(QStringLiteral("Booking No:"), 25, 5.5, 18, QStringLiteral("BOOKNO"), 30);
  pair(QStringLiteral("Gender:"), 25, 9.5, 18, QStringLiteral("SEX"), 10);
  pair(QStringLiteral("Race:"), 55, 9.5, 10, QStringLiteral("RACE"), 10);
  pair(QStringLiteral("Age:"), 78, 9.5, 8, QStringLiteral("AGE"), 10);
  pair(cellListing ? QStringLiteral("BookDate:") : QStringLiteral("Book Date:"), 25, 13.5, 18,
       QStringLiteral("BOOKDATE"), 30)
      .Format(QStringLiteral("ddddd"))
      .OnGetText([rows](QString& text) {
        if (!PrintsBookDate(rows->GetFieldValue(QStringLiteral("BOOKDATE")).toDate())) text.clear();
      });
  pair(cellListing ? QStringLiteral("Cell Assigned:") : QStringLiteral("Cell Assigned"), 95, 5.5,
       22, QStringLiteral("CELLNO"), 50)
      .OnGetText(kCell);
  if (cellListing) {
    pair(QStringLiteral("Classification:"), 95, 9.5, 22, QStringLiteral("CLASSCODE"), 20)
        .OnGetText([](QString& text) { text = ReportRowTexts::OrNotAssigned(text); });
  } else {
    pair(QStringLiteral("Classification Code/Description: "), 95, 9.5, 45,
         QStringLiteral("CLASSCODE"), 15)
        .OnGetText([rows](QString& text) {
          if (rows->GetFieldValue(QStringLiteral("CLASSCODEDESC")).isNull())
            text = QStringLiteral("Not Applicable");
        });
  }
  add(detail.DBText(QStringLiteral("CLASSCODEDESC"))
          .Font(Arial(7))
          .At(cellListing ? 137 : 157, 9.5, cellListing ? 60 : 45, 3.5));
  add(detail.Rule(18.3, TLineStyle::Dotted, 0.5));
  return placed;
}

// The frame both dorm lists share: paper, title band, page header, the
// dorm group with its "Dorm:" heading (a band `headerMm` high, returned for
// what the list adds to it) and its footer counts.
TBandBuilder DormListFrame(const TListing& l, double headerMm) {
  Paper(l.B, l.Rows, 19.05);
  TitleBand(l, l.Inputs.Title, QStringLiteral("Total Inmates In Jail:"), false);
  PageHeader(l, l.Inputs.Title);
  TGroupBuilder dorm = DormGroup(l);
  TBandBuilder dormHeader = dorm.Header(headerMm);
  dormHeader.Label(QStringLiteral("Dorm:")).Font(Arial(9, fsBold)).At(0, 0.5, 12, 4.2);
  dormHeader.DBText(QStringLiteral("POD")).Font(Arial(9, fsBold)).At(12, 0.5, 60, 4.2);
  TBandBuilder dormFooter = dorm.Footer(6);
  Counts(dormFooter, dorm.Group(), QStringLiteral("Inmates Checked Out:"),
         QStringLiteral("Inmates In Dorm:"));
  return dormHeader;
}

}  // namespace

void BuildDormList(TReport& layout, const TEntryInputs& inputs) {
  TLayoutBuilder b(layout);
  const TListing l{b, inputs, inputs.Pipeline};
  DormListFrame(l, 5);
  TGroupBuilder cell = b.Group(QStringLiteral("CELLKEY"));
  cell.KeepTogether();
  TBandBuilder cellHeader = cell.Header(12);
  CellHeadingLine(cellHeader, QStringLiteral("CELLNO"), 8, fsBold | fsItalic | fsUnderline);
  AddColumnCaptions(cellHeader, 5, DormCaptions());
  cellHeader.Rule(11.5, TLineStyle::Solid, 0.5);
  DormDetail(l, QStringLiteral("N/A"));
  Summary(l, QStringLiteral("Inmates In Cell:"));
  PageFooter(l);
}

void BuildDormListNoCell(TReport& layout, const TEntryInputs& inputs) {
  TLayoutBuilder b(layout);
  const TListing l{b, inputs, inputs.Pipeline};
  TBandBuilder dormHeader = DormListFrame(l, 12);
  AddColumnCaptions(dormHeader, 5, DormCaptions());
  dormHeader.Rule(11.5, TLineStyle::Solid, 0.5);
  DormDetail(l, QStringLiteral("Not Applicable"));
  Summary(l, QStringLiteral("Inmates In Cell:"));
  PageFooter(l);
}

void BuildDormListPictures(TReport& layout, const TEntryInputs& inputs) {
  TLayoutBuilder b(layout);
  const TListing l{b, inputs, inputs.Pipeline};
  Paper(b, l.Rows, 6.35);
  const QString title = QStringLiteral("Inmate Listing by Dorm");
  TitleBand(l, title, QStringLiteral("Total Inmates:"), false);
  PageHeader(l, title);
  TGroupBuilder dorm = DormGroup(l);
  TBandBuilder dormHeader = dorm.Header(5);
  dormHeader.Label(QStringLiteral("Dorm: ")).Font(Arial(9, fsBold)).At(0, 0.5, 12, 4.2);
  dormHeader.DBText(QStringLiteral("POD")).Font(Arial(9, fsBold)).At(12, 0.5, 60, 4.2);
  TBandBuilder dormFooter = dorm.Footer(6);
  Counts(dormFooter, dorm.Group(), QStringLiteral("Inmates Checked Out of Dorm:"),
         QStringLiteral("Inmates In Dorm:"));
  TGroupBuilder cell = b.Group(QStringLiteral("CELLKEY"));
  cell.KeepTogether();
  TBandBuilder cellHeader = cell.Header(5);
  CellHeadingLine(cellHeader, QStringLiteral("CELLNO"), 9, fsBold | fsUnderline);
  TBandBuilder cellFooter = cell.Footer(5.5);
  Counts(cellFooter, cell.Group(), QStringLiteral("Inmates Checked Out of Cell:"),
         QStringLiteral("Inmates In Cell:"));
  b.Group(QStringLiteral("BOOKNO"));
  TBandBuilder detail = b.Detail(18.8);
  PictureBlock(detail, l.Rows, false);
  Summary(l, QStringLiteral("Inmates In Cell:"));
  PageFooter(l);
}

namespace {

void CellTitles(const TListing& l, bool pictures, bool emptyBeds) {
  const bool allCells = l.Inputs.Selection.AllCells;
  const TCellTitles titles = CellListingTitles(allCells, emptyBeds, pictures);
  l.B.Report().Title = titles.Title;
  TitleBand(l, titles.Title, QStringLiteral("Total Inmates:"), !allCells);
  PageHeader(l, titles.Header);
}

}  // namespace

void BuildCellListing(TReport& layout, const TEntryInputs& inputs, bool emptyBeds) {
  TLayoutBuilder b(layout);
  const TListing l{b, inputs, inputs.Pipeline};
  Paper(b, l.Rows, 19.05);
  CellTitles(l, false, emptyBeds);
  TGroupBuilder pod = b.Group(QStringLiteral("Pod"));
  pod.KeepTogether();
  TBandBuilder podHeader = pod.Header(5);
  podHeader.Label(QStringLiteral("POD:")).Font(Arial(9, fsBold)).At(0, 0.5, 12, 4.2);
  podHeader.DBText(QStringLiteral("Pod")).Font(Arial(9, fsBold)).At(12, 0.5, 60, 4.2);
  TBandBuilder podFooter = pod.Footer(6);
  Counts(podFooter, pod.Group(), QStringLiteral("Inmates Checked Out:"),
         QStringLiteral("Inmates In Pod:"));
  TGroupBuilder cell = b.Group(QStringLiteral("CELLKEY"));
  cell.KeepTogether();
  TBandBuilder cellHeader = cell.Header(12);
  cellHeader.Label(QStringLiteral("Cell No:")).Font(Arial(8, fsBold)).At(0, 0.5, 16, 4);
  cellHeader.DBText(QStringLiteral("CellMinusBed"))
      .Font(Arial(8, fsBold))
      .At(16, 0.5, 80, 4)
      .OnGetText([rows = l.Rows](QString& text) {
        if (rows->GetFieldAsString(QStringLiteral("CellNo")).isEmpty())
          text = QStringLiteral("Cell not assigned.");
      });
  AddColumnCaptions(cellHeader, 5,
                    {{QStringLiteral("Name"), 0, 50},
                     {QStringLiteral("Booking  No"), 51, 18},
                     {QStringLiteral("Cell Assigned"), 70, 34},
                     {QStringLiteral("Classification Code/Description"), 105, 55},
                     {QStringLiteral("Gender"), 161, 10},
                     {QStringLiteral("Race"), 172, 8},
                     {QStringLiteral("Age"), 181, 7},
                     {QStringLiteral("Book Date"), 189, 14}});
  cellHeader.Rule(11.5, TLineStyle::Solid, 0.5);
  TBandBuilder cellFooter = cell.Footer(5);
  Counts(cellFooter, cell.Group(), QStringLiteral("Inmates Checked Out:"),
         QStringLiteral("Inmates In Cell:"), 0.5);

  TBandBuilder detail = b.Detail(3.6).Font(Arial(6));
  NameField(detail, l.Rows, 0, 0.3, 50, 3, 6);
  detail.DBText(QStringLiteral("BookNo")).At(51, 0.3, 18, 3);
  TReportDBText* cellNo = detail.DBText(QStringLiteral("CellNo")).At(70, 0.3, 34, 3);
  TReportPipeline* rows = l.Rows;
  detail.BeforePrint([previous = detail->BeforePrint, cellNo, rows] {
    if (previous) previous();
    const bool inmate = rows->GetFieldValue(QStringLiteral("IsInmate")).toInt() == 1;
    cellNo->Font = Arial(6, inmate ? fsBold : fsNone);
    cellNo->OnGetText = [inmate](QString& text) {
      if (inmate) text = ReportRowTexts::Cell(text);
    };
  });
  detail.DBText(QStringLiteral("ClassCode")).At(105, 0.3, 12, 3);
  detail.DBText(QStringLiteral("ClassCodeDesc")).At(118, 0.3, 42, 3);
  detail.DBText(QStringLiteral("Sex")).At(161, 0.3, 10, 3);
  detail.DBText(QStringLiteral("Race")).At(172, 0.3, 8, 3);
  detail.DBText(QStringLiteral("Age")).At(181, 0.3, 7, 3);
  detail.DBText(QStringLiteral("BookDate"))
      .At(189, 0.3, 14, 3)
      .Format(QStringLiteral("ddddd"))
      .OnGetText([rows](QString& text) {
        if (!PrintsBookDate(rows->GetFieldValue(QStringLiteral("BookDate")).toDate())) text.clear();
      });
  Summary(l, QStringLiteral("Inmates In Cell:"));
  PageFooter(l);
}

void BuildCellListingPictures(TReport& layout, const TEntryInputs& inputs, bool emptyBeds) {
  TLayoutBuilder b(layout);
  const TListing l{b, inputs, inputs.Pipeline};
  Paper(b, l.Rows, 6.35);
  CellTitles(l, true, emptyBeds);
  TGroupBuilder cell = b.Group(QStringLiteral("CELLKEY"));
  cell.KeepTogether();
  TBandBuilder cellHeader = cell.Header(5);
  cellHeader.Label(QStringLiteral("Cell No:")).Font(Arial(9, fsBold)).At(0, 0.5, 16, 4);
  cellHeader.DBText(QStringLiteral("CellMinusBed"))
      .Font(Arial(9, fsBold | fsUnderline))
      .At(16, 0.5, 80, 4);
  TBandBuilder cellFooter = cell.Footer(5.5);
  Counts(cellFooter, cell.Group(), QStringLiteral("Inmates Checked Out:"),
         QStringLiteral("Inmates In Cell:"));
  b.Group(QStringLiteral("Pod"));
  b.Group(QStringLiteral("BookNo"));

  TBandBuilder detail = b.Detail(18.8);
  TReportPipeline* rows = l.Rows;
  std::vector<TReportComponent*> inmate = PictureBlock(detail, rows, true);
  std::vector<TReportComponent*> emptyBed{
      detail.Label(QStringLiteral("Cell Not Assigned: "))
          .Font(Arial(8, fsBold))
          .At(25, 0.5, 30, 4)
          .Get(),
      detail.DBText(QStringLiteral("CellNo")).Font(Arial(8)).At(55, 0.5, 80, 4).Get(),
      detail.Rule(4.8, TLineStyle::Dotted, 0.5).Get()};
  SetAlternativeRegions(
      *detail.Band(),
      {{inmate, 18.8, [rows] { return !rows->GetFieldValue(QStringLiteral("BookNo")).isNull(); }},
       {emptyBed, 5.3}});
  Summary(l, QStringLiteral("Inmates In Cell:"));
  PageFooter(l);
}
