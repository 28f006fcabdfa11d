/*
 * Defines each chart window's fixed settings as a function-local static TChartForm, built on first
 * use and returned by reference on every call. Pie supplies the shared base: pie kind, value
 * legend, percent marks, and the print-log table and note. Dated and OffenseBars adjust a form
 * they are given, and individual accessors override further fields inside immediately invoked
 * lambdas.
 */
#include "stats/ChartForms.h"

namespace {

// Every accessor starts from this base, so any field it does not override keeps the pie value;
// Gender, the felony and misdemeanor status charts, and Offenses stay plain pies.
TChartForm Pie(const char* formClass, const char* caption, const char* title, const char* table,
               const char* note) {
  TChartForm form;
  form.FormClass = QString::fromLatin1(formClass);
  form.Caption = QString::fromLatin1(caption);
  form.Title = QString::fromLatin1(title);
  form.Kind = TChartKind::ckPie;
  form.Legend = TChartLegend::clValue;
  form.Marks = TChartMarks::cmPercent;
  form.PrintLog = {QString::fromLatin1(table), QString::fromLatin1(note)};
  return form;
}

// Takes the form by value and returns the changed copy, so it can wrap the result of any other
// builder.
TChartForm Dated(TChartForm form) {
  form.Range = TChartRange::crDateTime;
  return form;
}

// The offense bars: a colour per point, the legend through the group names,
// values on the bars.
TChartForm OffenseBars(const char* formClass, const char* caption, const char* title,
                       const char* note) {
  // Starts from a pie that logs to the charge table; FeloniesReleased and MisdemeanorsReleased
  // later replace that table.
  TChartForm form = Pie(formClass, caption, title, "JBCHARGE", note);
  form.Kind = TChartKind::ckBars;
  form.Legend = TChartLegend::clOffenseNames;
  form.Marks = TChartMarks::cmValue;
  return form;
}

}  // namespace

namespace ChartForms {

const TChartForm& Age() {
  // A lambda is used wherever fields go beyond what the helpers set. C++ initialises the static
  // once, on first call, even with concurrent callers.
  static const TChartForm form = [] {
    TChartForm f = Pie("TfrmTChartAgeBAR", "Age Demographics", "Age Demographics", "JAILBOOK",
                       "RaziVorova, Demographics, Age");
    // Bars with a percent legend and no marks on the bars.
    f.Kind = TChartKind::ckBars;
    f.Legend = TChartLegend::clPercent;
    f.Marks = TChartMarks::cmNone;
    return f;
  }();
  return form;
}

const TChartForm& Race() {
  static const TChartForm form = [] {
    TChartForm f = Pie("TfrmTChartRace", "Race Demographics", "Race Demographics", "JAILBOOK",
                       "RaziVorova, Demographics, Race");
    // Race is a pie that also moves its labels.
    f.MovesLabels = true;
    return f;
  }();
  return form;
}

const TChartForm& Gender() {
  static const TChartForm form =
      Pie("TfrmTChartGender", "Gender Demographics", "Gender Demographics", "JAILBOOK",
          "RaziVorova, Demographics, Gender");
  return form;
}

const TChartForm& FeloniesByDate() {
  // Dated adds the date-time range; everything else stays at the pie defaults.
  static const TChartForm form = Dated(Pie("TfrmTChartFELONYACTIVE", "Active Felonies By Date",
                                           "Active Felonies by Status with Specified Date/Time",
                                           "JBCASE", "RaziVorova, Felonies, Active, Specify Date"));
  return form;
}

const TChartForm& FeloniesPretrial() {
  static const TChartForm form =
      Pie("TfrmTChartFelonyPretrial", "PreTrial Felonies", "Active Pretrial Felonies by Status",
          "JBCASE", "RaziVorova, Felonies, Active, Pretrial, Group By Status");
  return form;
}

const TChartForm& FeloniesAll() {
  static const TChartForm form =
      Pie("TfrmTChartFELONYNODATE", "All Active Felonies", "Active Felonies by Status", "JBCASE",
          "RaziVorova, Felonies, Active, All, Group By Status");
  return form;
}

const TChartForm& MisdemeanorsByDate() {
  static const TChartForm form =
      Dated(Pie("TfrmTChartMISDACTIVE", "Active Misdemeanors By Date",
                "Active Misdemeanors by Status with Specified Date/Time", "JBCASE",
                "RaziVorova, Misdemeaners, Active, Specify Date"));
  return form;
}

const TChartForm& MisdemeanorsPretrial() {
  static const TChartForm form = Pie("TfrmTChartMISDPretrial", "Pretrial Misdemeanors",
                                     "Active Pretrial Misdemeanors by Status", "JBCASE",
                                     "RaziVorova, Misdemeaners, Active, Pretrial, Group By Status");
  return form;
}

const TChartForm& MisdemeanorsAll() {
  static const TChartForm form =
      Pie("TFRMTChartMISDNODATE", "All Active Misdemeanors", "Active Misdemeanors by Status",
          "JBCASE", "RaziVorova, Misdemeaners, Active, All, Group By Status");
  return form;
}

const TChartForm& CustodyStatus() {
  static const TChartForm form = [] {
    TChartForm f = Dated(Pie("TfrmTChartCustodyStatus", "Custody Status",
                             "Custody Status by Specified Date/Time", "JAILBOOK",
                             "RaziVorova, Misc. Charts, Custody Status"));
    // Bars with the legend hidden and percent marks kept from the pie base.
    f.Kind = TChartKind::ckBars;
    f.Legend = TChartLegend::clHidden;
    return f;
  }();
  return form;
}

const TChartForm& Offenses() {
  // The title is empty, so the form supplies no heading text of its own.
  static const TChartForm form =
      Pie("TfrmTChartOffense", "Offenses", "", "JBCHARGE", "RaziVorova, Misc. Charts, Offenses");
  return form;
}

const TChartForm& FelonyOffenses() {
  static const TChartForm form =
      OffenseBars("TfrmTChartFelonyOffense", "Felony Offenses", "Active Felonies by Offense",
                  "RaziVorova, Felonies, Active, All, Group By Offense");
  return form;
}

const TChartForm& MisdemeanorOffenses() {
  static const TChartForm form =
      OffenseBars("TfrmTChartMisdOffense", "Misdemeanor Offenses", "Active Misdemeanor by Offense",
                  "RaziVorova, Misdemeaners, Active, All, Group By Offense");
  return form;
}

const TChartForm& FeloniesReleased() {
  static const TChartForm form = [] {
    TChartForm f = Dated(OffenseBars("TfrmTChartFELONYREL", "Felony Releases By Date",
                                     "Inactive Felonies by Offense with Specified Date",
                                     "RaziVorova, Felonies, InActive, Specify Date"));
    // OffenseBars fixed the charge table, but these release charts log against the case table
    // instead.
    f.PrintLog.Table = QStringLiteral("JBCASE");
    return f;
  }();
  return form;
}

const TChartForm& MisdemeanorsReleased() {
  static const TChartForm form = [] {
    TChartForm f = Dated(OffenseBars("TfrmTChartMISDREL", "Misdemeanor Releases By Date",
                                     "Inactive Misdemeanors by Offense with Specified Date/Time",
                                     "RaziVorova, Misdemeaners, InActive, Specify Date"));
    f.PrintLog.Table = QStringLiteral("JBCASE");
    return f;
  }();
  return form;
}

const TChartForm& Releases() {
  static const TChartForm form = [] {
    TChartForm f = Pie("TfrmTChartRelease", "Release Status", "Release Status by Specified Date",
                       "JBHISTO", "RaziVorova, Misc. Charts, Releases");
    // Grouped bars showing values, with a date-only range set directly rather than through Dated,
    // which would give date-time.
    f.Kind = TChartKind::ckGroupBars;
    f.Legend = TChartLegend::clLabel;
    f.Marks = TChartMarks::cmValue;
    f.Range = TChartRange::crDate;
    return f;
  }();
  return form;
}

const TChartForm& Sentenced() {
  static const TChartForm form = [] {
    TChartForm f = Dated(Pie("TfrmTCharSENTENCED", "Sentenced Status",
                             "Sentenced Status by Specified Date/Time", "JBCASE",
                             "RaziVorova, Misc. Charts, Sentenced"));
    // Uses the same grouped-bar settings as Releases, but with the date-time range from Dated.
    f.Kind = TChartKind::ckGroupBars;
    f.Legend = TChartLegend::clLabel;
    f.Marks = TChartMarks::cmValue;
    return f;
  }();
  return form;
}

const TChartForm& AverageStay() {
  static const TChartForm form = [] {
    TChartForm f =
        Pie("TfrmTChartAveLengthStay", "Average Length of Stay", "Average Length of Stay By Year",
            "JAILBOOK", "RaziVorova, Misc, Average Length of Stay");
    // Bars with a label legend and no marks; this is the only form that sets axis titles.
    f.Kind = TChartKind::ckBars;
    f.Legend = TChartLegend::clLabel;
    f.Marks = TChartMarks::cmNone;
    f.BottomAxisTitle = QStringLiteral("Years (First year does not reflect a full year)");
    f.LeftAxisTitle = QStringLiteral("Average Length of Days");
    return f;
  }();
  return form;
}

}  // namespace ChartForms
