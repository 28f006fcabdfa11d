#include "reports/inmates/InmateCountsLayouts.h"

#include "core/RegionalFormats.h"
#include "data/KsDataSet.h"
#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/StandardBlocks.h"
#include "reports/framework/run/AgencyBlock.h"
#include "reports/framework/run/ReportRowTexts.h"
#include "reports/inmates/InmateCountsTexts.h"

#include <array>

namespace {

// ---- rptHeadCount ----

constexpr double kTotalLineMm = 6;

// A count that prints "<caption> <value>" in a group footer, above a rule.
void AddCountFooter(TBandBuilder footer, const QString& caption, const TReportVariable* counter,
                    const QFont& font, TLineStyle rule, double widthMm) {
  footer.Label(caption).Font(font).AutoSize(false).At(0, 0.5, 30, 4.5);
  footer.Label(QString())
      .Font(font)
      .AutoSize(false)
      .At(31, 0.5, 25, 4.5)
      .OnGetText([counter](QString& text) { text = counter->Value().toString(); });
  footer.Rule(5.3, rule, 0.75, 0, widthMm);
  footer.Height(6.2);
}

// The counters of the head count: each counts detail rows; the group
// footers print and reset the first three, the page footer prints the last.
struct THeadCounters {
  TReportVariable* varHDAgeCount = nullptr;
  TReportVariable* varHDStatusCount = nullptr;
  TReportVariable* varHDSexCount = nullptr;
  TReportVariable* varHDTotalInmates = nullptr;
};

void BuildHeadCountTitle(TLayoutBuilder& b, const TEntryInputs& inputs) {
  TAgencyHeaderSettings settings = inputs.Agency.HeaderSettings(inputs.Title, inputs.Pipeline);
  settings.TitlePoints = 14;
  const TEntrySelection& selection = inputs.Selection;
  const bool ranged = selection.DateFrom.isValid();
  const QString from = ranged ? DateToStr(selection.DateFrom) : QString();
  const QString to = ranged ? DateToStr(selection.DateTo) : QString();
  settings.RangeFrom = [from] { return from; };
  settings.RangeTo = [to] { return to; };
  TBandBuilder band = b.TitleBand(10);
  const TAgencyHeader header = AddAgencyHeader(band, settings);
  header.Title->Name = QStringLiteral("pplblTitle");
  for (TReportLabel* item :
       {header.FromCaption, header.FromValue, header.ToCaption, header.ToValue})
    item->Visible = ranged;

  TBandBuilder page = b.PageHeader(7);
  page.Label(QStringLiteral("Head Count Report"))
      .Font(Arial(12, fsBold))
      .AutoSize(false)
      .Center()
      .At(0, 0, b.PrintableWidthMm(), 5.5);
  page.Rule(6, TLineStyle::Solid, 0.75, 0, b.PrintableWidthMm());
}

THeadCounters BuildHeadCountDetail(TLayoutBuilder& b, TReportPipeline* rows,
                                   const THeadCountLocations& locations) {
  const double width = b.PrintableWidthMm();
  TBandBuilder d = b.Detail(13.2).Font(Arial(8));
  const auto counter = [&](const char* name) {
    return d.Count(QString::fromLatin1(name)).Visible(false).At(0, 0, 1, 1).Get();
  };
  THeadCounters counters;
  counters.varHDAgeCount = counter("varHDAgeCount");
  counters.varHDStatusCount = counter("varHDStatusCount");
  counters.varHDSexCount = counter("varHDSexCount");
  counters.varHDTotalInmates = counter("varHDTotalInmates");

  const auto caption = [&](const char* text, double x, double y, double w) {
    d.Label(QString::fromLatin1(text)).Font(Arial(8, fsBold)).AutoSize(false).At(x, y, w, 3.8);
  };
  const auto field = [&](const char* name, double x, double y, double w) {
    return d.DBText(QString::fromLatin1(name)).AutoSize(false).At(x, y, w, 3.8);
  };
  double y = 0.5;
  caption("Book No:", 0, y, 14);
  field("BOOKNO", 14, y, 24);
  caption("MNI No:", 40, y, 13);
  field("ECSOID", 53, y, 22);
  caption("Name:", 77, y, 10);
  d.Label(QString()).AutoSize(false).At(87, y, 55, 3.8).OnGetText([rows](QString& text) {
    text = ReportRowTexts::InmateNameWithoutTitle(*rows);
  });
  caption("Age:", 143, y, 8);
  field("AGE", 151, y, 8);
  caption("Sex:", 161, y, 8);
  field("SEX", 169, y, 6);
  caption("Race:", 177, y, 9);
  field("RACE", 186, y, 10);

  y = 4.5;
  caption("Cell No:", 0, y, 14);
  field("CELLNO", 14, y, 40).OnGetText([](QString& text) { text = ReportRowTexts::Cell(text); });
  caption("Class:", 56, y, 10);
  field("CLASSCODE", 66, y, 15);
  field("CLASSCODEDESC", 82, y, 45);
  caption("Trusty:", 128, y, 12);
  field("TRUSTYSTATUS", 140, y, 22).OnGetText([](QString& text) {
    text = ReportRowTexts::OrNotApplicable(text);
  });
  d.CheckBox(QStringLiteral("WORKRELEASE")).At(164, y + 0.2, 3.4, 3.4);
  d.Label(QStringLiteral("Work Release")).AutoSize(false).At(168.5, y, 19, 3.8);
  field("WORKRELTYPE", 188, y, width - 188);

  y = 8.5;
  d.Label(InmateCountsTexts::BareLocationLine())
      .AutoSize(false)
      .At(0, y, width, 3.8)
      .Name(QStringLiteral("lblLocation"))
      .OnGetText([rows, locations](QString& text) {
        text = locations.value(
            InmateCountsTexts::BookingKey(rows->GetFieldAsString(QStringLiteral("BOOKNO"))),
            InmateCountsTexts::BareLocationLine());
      });
  d.Rule(12.6, TLineStyle::Dotted, 0.5, 0, width);
  return counters;
}

void BuildHeadCountGroups(TLayoutBuilder& b, TReportPipeline* rows, const THeadCounters& counters) {
  const double width = b.PrintableWidthMm();

  TGroupBuilder age = b.Group(QStringLiteral("JUVENILE"));
  age.KeepTogether();
  TBandBuilder ageHeader = age.Header(6);
  ageHeader.Label(QString())
      .Font(Arial(10, fsBold))
      .AutoSize(false)
      .At(0, 0.5, 60, 4.5)
      .OnGetText([rows](QString& text) {
        text = InmateCountsTexts::AgeGroupHeading(rows->GetFieldValue(QStringLiteral("JUVENILE")));
      });
  ageHeader.Rule(5.3, TLineStyle::Solid, 0.75, 0, width);
  AddCountFooter(age.Footer(6), QStringLiteral("Total Count:"), counters.varHDAgeCount,
                 Arial(10, fsBold), TLineStyle::Solid, width);

  TGroupBuilder status = b.Group(QStringLiteral("STATUS"));
  TBandBuilder statusHeader = status.Header(5.5).Font(Arial(8, fsBold | fsItalic));
  statusHeader.Label(QStringLiteral("Status:")).AutoSize(false).At(0, 0.5, 12, 4);
  statusHeader.DBText(QStringLiteral("STATUS")).AutoSize(false).At(12, 0.5, 14, 4);
  statusHeader.DBText(QStringLiteral("STATUSDESC")).AutoSize(false).At(27, 0.5, 80, 4);
  statusHeader.Rule(4.8, TLineStyle::Solid, 0.5, 0, width);
  AddCountFooter(status.Footer(6), QStringLiteral("Status Count:"), counters.varHDStatusCount,
                 Arial(8, fsBold), TLineStyle::Dashed, width);

  TGroupBuilder sex = b.Group(QStringLiteral("SEX"));
  AddCountFooter(sex.Footer(6), QStringLiteral("Gender Count:"), counters.varHDSexCount,
                 Arial(8, fsBold), TLineStyle::DashDot, width);

  counters.varHDAgeCount->ResetType = TVariableReset::Group;
  counters.varHDAgeCount->ResetGroup = age.Group();
  counters.varHDStatusCount->ResetType = TVariableReset::Group;
  counters.varHDStatusCount->ResetGroup = status.Group();
  counters.varHDSexCount->ResetType = TVariableReset::Group;
  counters.varHDSexCount->ResetGroup = sex.Group();
  // varHDTotalInmates runs on over the whole run.
}

void BuildHeadCountPageFooter(TLayoutBuilder& b, const QString& userName,
                              const TReportVariable* total) {
  TBandBuilder footer = b.PageFooter(kTotalLineMm);
  footer.Label(QStringLiteral("Total Inmate Count:"))
      .Font(Arial(10, fsBold))
      .AutoSize(false)
      .At(0, 0.5, 38, 4.5);
  footer.Label(QString())
      .Font(Arial(10, fsBold))
      .AutoSize(false)
      .At(38, 0.5, 30, 4.5)
      .Name(QStringLiteral("lblTotalInmates"))
      .OnGetText([total](QString& text) { text = total->Value().toString(); });
  // The standard footer goes below the total line.
  const size_t before = footer->Components().size();
  AddStandardPageFooter(footer, userName);
  const auto& components = footer->Components();
  for (size_t i = before; i < components.size(); ++i)
    components[i]->Box.translate(0, Um::FromMm(kTotalLineMm));
  footer->Height += Um::FromMm(kTotalLineMm);
}

// ---- rptInmateCount ----

// The grid: booking date, number booked, then males, females and unknown.
struct TGridColumn {
  double X;
  double W;
};
constexpr std::array<TGridColumn, 5> kGrid = {
    {{40, 36}, {76, 30}, {106, 20}, {126, 20}, {146, 20}}};
constexpr double kGridRowMm = 5;

// One ruled line of the grid; its cells' labels, left to right.
std::array<TReportLabel*, 5> AddGridRow(TBandBuilder band, const QFont& font) {
  std::array<TReportLabel*, 5> cells{};
  for (size_t i = 0; i < kGrid.size(); ++i) {
    band.Shape().At(kGrid[i].X, 0, kGrid[i].W, kGridRowMm);
    cells[i] = band.Label(QString()).Font(font).AutoSize(false).Center().At(
        kGrid[i].X + 0.5, 0.8, kGrid[i].W - 1, kGridRowMm - 1.2);
  }
  band.Height(kGridRowMm);
  return cells;
}

QString ValueText(const TReportVariable* variable) {
  return variable->Value().toString();
}

void ShowValue(TReportLabel* label, const TReportVariable* variable) {
  label->OnGetText = [variable](QString& text) { text = ValueText(variable); };
}

bool IsMale(const QString& sex) {
  return sex == QLatin1String("M");
}
bool IsFemale(const QString& sex) {
  return sex == QLatin1String("F");
}
// Any other code, or none.
bool IsUnknown(const QString& sex) {
  return !IsMale(sex) && !IsFemale(sex);
}

// The counts of rptInmateCount: rows and sex tallies per booking date and
// over the run.
struct TInmateTallies {
  TReportVariable* FDateCount = nullptr;
  TReportVariable* FRunCount = nullptr;
  TReportVariable* ppvarMaleCount = nullptr;
  TReportVariable* ppvarFemaleCount = nullptr;
  TReportVariable* ppvarUnknownCount = nullptr;
  TReportVariable* ppVarMaleCountTOtal = nullptr;
  TReportVariable* ppVarFemaleCountTotal = nullptr;
  TReportVariable* ppvarUnknownCountTotal = nullptr;
};

// A tally of the rows whose sex `counts` accepts, per date or over the run.
TReportVariable* Tally(TReport& report, TReportPipeline* rows, const QString& name,
                       bool (*counts)(const QString& sex), TReportGroup* perDate) {
  TBandBuilder detail(report.DetailBand(), rows);
  TReportVariable* tally = detail.Variable(name).Visible(false).At(0, 0, 1, 1);
  tally->OnCalc = [rows, counts](QVariant& value) {
    if (counts(rows->GetFieldAsString(QStringLiteral("SEX")).trimmed()))
      value = value.toLongLong() + 1;
  };
  if (perDate) {
    tally->ResetType = TVariableReset::Group;
    tally->ResetGroup = perDate;
  }
  return tally;
}

TInmateTallies BuildInmateTallies(TReport& report, TReportPipeline* rows, TReportGroup* date) {
  // No line per booking: the detail band only counts.
  report.DetailBand()->Height = 0;
  TBandBuilder detail(report.DetailBand(), rows);
  TInmateTallies t;
  t.FDateCount = detail.Count(QStringLiteral("varDateCount")).Visible(false).At(0, 0, 1, 1);
  t.FDateCount->ResetType = TVariableReset::Group;
  t.FDateCount->ResetGroup = date;
  t.FRunCount = detail.Count(QStringLiteral("varRunCount")).Visible(false).At(0, 0, 1, 1);
  t.ppvarMaleCount = Tally(report, rows, QStringLiteral("ppvarMaleCount"), IsMale, date);
  t.ppvarFemaleCount = Tally(report, rows, QStringLiteral("ppvarFemaleCount"), IsFemale, date);
  t.ppvarUnknownCount = Tally(report, rows, QStringLiteral("ppvarUnknownCount"), IsUnknown, date);
  t.ppVarMaleCountTOtal = Tally(report, rows, QStringLiteral("ppVarMaleCountTOtal"), IsMale, {});
  t.ppVarFemaleCountTotal =
      Tally(report, rows, QStringLiteral("ppVarFemaleCountTotal"), IsFemale, {});
  t.ppvarUnknownCountTotal =
      Tally(report, rows, QStringLiteral("ppvarUnknownCountTotal"), IsUnknown, {});
  return t;
}

// The run's totals in the title band, filled in by the column footer.
struct TTitleTotals {
  TReportLabel* pplblTitleMale = nullptr;
  TReportLabel* pplblTitleFemale = nullptr;
  TReportLabel* pplblTitleUnknown = nullptr;
};

TTitleTotals BuildInmateCountTitle(TLayoutBuilder& b, const TEntryInputs& inputs) {
  TAgencyHeaderSettings settings = inputs.Agency.HeaderSettings(inputs.Title, inputs.Pipeline);
  settings.TitlePoints = 13;
  const TEntrySelection& selection = inputs.Selection;
  const QString from = InmateCountsTexts::RangeBoundText(selection.DateFrom, selection.TimeFrom);
  const QString to = InmateCountsTexts::RangeBoundText(selection.DateTo, selection.TimeTo);
  settings.RangeFrom = [from] { return from; };
  settings.RangeTo = [to] { return to; };
  TBandBuilder band = b.TitleBand(10).Font(Arial(10, fsBold));
  const TAgencyHeader header = AddAgencyHeader(band, settings);
  header.Title->Name = QStringLiteral("pplblTitle");

  double y = header.BottomMm + 1;
  band.Label(QStringLiteral("Total Inmates Booked:")).AutoSize(false).At(40, y, 45, 4.5);
  band.Label(QString::number(inputs.Rows.RecordCount())).AutoSize(false).At(86, y, 30, 4.5);
  y += 5;
  const auto total = [&](const char* caption, double x, const char* name) {
    band.Label(QString::fromLatin1(caption)).AutoSize(false).At(x, y, 30, 4.5);
    return band.Label(QStringLiteral("0"))
        .AutoSize(false)
        .At(x + 30, y, 20, 4.5)
        .Name(QString::fromLatin1(name))
        .Get();
  };
  TTitleTotals totals;
  totals.pplblTitleMale = total("Total Males:", 40, "pplblTitleMale");
  totals.pplblTitleFemale = total("Total Females:", 92, "pplblTitleFemale");
  totals.pplblTitleUnknown = total("Total Unknown:", 144, "pplblTitleUnknown");
  band.Height(y + 6);
  return totals;
}

void BuildInmateCountGrid(TLayoutBuilder& b, TReportPipeline* rows, TReportGroup* date,
                          const TInmateTallies& t, const TTitleTotals& title) {
  const auto captions = AddGridRow(b.ColumnHeader(kGridRowMm), Arial(8, fsBold));
  const char* texts[] = {"Booking Date", "# Booked", "M", "F", "U"};
  for (size_t i = 0; i < captions.size(); ++i) captions[i]->Caption = QString::fromLatin1(texts[i]);

  TGroupBuilder dateGroup(date, rows);
  const auto line = AddGridRow(dateGroup.Footer(kGridRowMm), Arial(8));
  line[0]->OnGetText = [rows](QString& text) {
    text = FormatDateTime(QStringLiteral("mm/dd/yyyy"),
                          rows->GetFieldValue(QStringLiteral("BOOKDATE")).toDateTime());
  };
  ShowValue(line[1], t.FDateCount);
  ShowValue(line[2], t.ppvarMaleCount);
  ShowValue(line[3], t.ppvarFemaleCount);
  ShowValue(line[4], t.ppvarUnknownCount);

  TBandBuilder columnFooter = b.ColumnFooter(kGridRowMm);
  const auto totals = AddGridRow(columnFooter, Arial(8, fsBold));
  totals[0]->Caption = QStringLiteral("Total:");
  ShowValue(totals[1], t.FRunCount);
  ShowValue(totals[2], t.ppVarMaleCountTOtal);
  ShowValue(totals[3], t.ppVarFemaleCountTotal);
  ShowValue(totals[4], t.ppvarUnknownCountTotal);
  // The title band prints before any row is counted, so it shows what the
  // column footer last wrote: in the printing pass, the first pass's totals.
  columnFooter.BeforePrint([t, title] {
    title.pplblTitleMale->Caption = ValueText(t.ppVarMaleCountTOtal);
    title.pplblTitleFemale->Caption = ValueText(t.ppVarFemaleCountTotal);
    title.pplblTitleUnknown->Caption = ValueText(t.ppvarUnknownCountTotal);
  });
}

}  // namespace

void BuildHeadCount(TReport& report, const THeadCountInputs& inputs) {
  const TEntryInputs& entry = inputs.Entry;
  report.Name = QStringLiteral("rptHeadCount");
  TLayoutBuilder b(report);
  b.Letter().Portrait().Margins(6.35).TwoPass().Pipeline(entry.Pipeline).Title(entry.Title);
  BuildHeadCountTitle(b, entry);
  const THeadCounters counters = BuildHeadCountDetail(b, entry.Pipeline, inputs.Locations);
  BuildHeadCountGroups(b, entry.Pipeline, counters);
  BuildHeadCountPageFooter(b, entry.UserName, counters.varHDTotalInmates);
}

void BuildInmateCount(TReport& report, const TEntryInputs& inputs) {
  report.Name = QStringLiteral("rptInmateCount");
  TReportPipeline* rows = inputs.Pipeline;
  TLayoutBuilder b(report);
  b.Letter().Portrait().Margins(6.35).TwoPass().Pipeline(rows).Title(inputs.Title);
  TGroupBuilder date = b.Group(QStringLiteral("BOOKDATE"));
  date.KeepTogether();
  const TInmateTallies tallies = BuildInmateTallies(report, rows, date.Group());
  const TTitleTotals title = BuildInmateCountTitle(b, inputs);
  BuildInmateCountGrid(b, rows, date.Group(), tallies, title);
  TBandBuilder footer = b.PageFooter(8);
  AddStandardPageFooter(footer, inputs.UserName);
}

void BuildInmateCountAsOf(TReport& report, const TEntryInputs& inputs) {
  report.Name = QStringLiteral("rptInmateCountAsofDate");
  TReportPipeline* rows = inputs.Pipeline;
  const QString caption =
      InmateCountsTexts::AsOfCountTitle(inputs.Title, inputs.Selection.Date, inputs.Selection.Time);
  TLayoutBuilder b(report);
  b.Letter().Portrait().Margins(6.35).TwoPass().Pipeline(rows).Title(caption);
  const double width = b.PrintableWidthMm();

  TAgencyHeaderSettings settings = inputs.Agency.HeaderSettings(caption, rows);
  settings.TitlePoints = 13;
  TBandBuilder title = b.TitleBand(10).Font(Arial(10, fsBold));
  const TAgencyHeader header = AddAgencyHeader(title, settings);
  header.Title->Name = QStringLiteral("pplblAsofCount");
  const double y = header.BottomMm + 1;
  title.Label(QStringLiteral("Total:")).AutoSize(false).At(0, y, 15, 4.5);
  title.Label(QString::number(inputs.Rows.RecordCount())).AutoSize(false).At(15, y, 30, 4.5);
  title.Height(y + 6);

  TBandBuilder columns = b.ColumnHeader(5);
  AddColumnCaptions(columns, 0.5,
                    {{QStringLiteral("Name"), 0, 70},
                     {QStringLiteral("Booking #"), 72, 35},
                     {QStringLiteral("MNI No"), 109, 35}},
                    Arial(7, fsUnderline));

  TGroupBuilder sex = b.Group(QStringLiteral("SEX"));
  sex.KeepTogether();
  TBandBuilder sexHeader = sex.Header(5).Font(Arial(7, fsBold | fsUnderline));
  sexHeader.Label(QStringLiteral("Gender")).AutoSize(false).At(0, 0.8, 14, 3.5);
  sexHeader.DBText(QStringLiteral("SEX"))
      .AutoSize(false)
      .At(14, 0.8, 10, 3.5)
      .OnGetText([](QString& text) {
        if (text.trimmed().isEmpty()) text = QStringLiteral("U");
      });
  TBandBuilder sexFooter = sex.Footer(5.5).Font(Arial(7, fsBold));
  sexFooter.Label(QStringLiteral("Total Gender Count:")).AutoSize(false).At(0, 0.8, 30, 3.5);
  TReportVariable* count =
      sexFooter.Count(QStringLiteral("varGenderCount")).AutoSize(false).At(30, 0.8, 20, 3.5);
  count->ResetType = TVariableReset::Group;
  count->ResetGroup = sex.Group();

  TBandBuilder detail = b.Detail(4.2).Font(Arial(7));
  detail.Label(QString()).AutoSize(false).At(0, 0.3, 70, 3.4).OnGetText([rows](QString& text) {
    text = ReportRowTexts::InmateName(*rows);
  });
  detail.DBText(QStringLiteral("BOOKNO")).AutoSize(false).At(72, 0.3, 35, 3.4);
  detail.DBText(QStringLiteral("ECSOID")).AutoSize(false).At(109, 0.3, 35, 3.4);
  detail.Rule(3.9, TLineStyle::Dotted, 0.5, 0, width);

  TBandBuilder page = b.PageFooter(8);
  AddStandardPageFooter(page, inputs.UserName);
}
