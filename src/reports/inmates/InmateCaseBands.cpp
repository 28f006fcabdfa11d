#include "reports/inmates/InmateCaseBands.h"

#include "core/RegionalFormats.h"
#include "data/KsDataSet.h"

namespace InmateCaseBands {

bool TCaseRow::Flag(const char* field) const {
  return VariantToBool(Rows->GetFieldValue(QString::fromLatin1(field)));
}

QString TCaseRow::Text(const char* field) const {
  return Rows->GetFieldAsString(QString::fromLatin1(field));
}

double TCaseRow::Amount(const char* field) const {
  return Rows->GetFieldValue(QString::fromLatin1(field)).toDouble();
}

RostersByNameTexts::TCaseBond TCaseRow::Bond() const {
  return {Flag("BondLeo"), Text("BondLeoAuth"), Amount("BondLeoAmount"),
          Flag("BondJud"), Text("BonJudName"),  Amount("BondJudgeAmount")};
}

void ShowAllBut(TReportBand* band, bool visible, const TReportComponent* except) {
  for (const auto& component : band->Components())
    if (component.get() != except) component->Visible = visible;
}

TReportLabel* CoverSealedCase(TBandBuilder& band, const TCaseRow& row, double xMm, double heightMm,
                              const QFont& font) {
  TReport* report = band.Band()->Report();
  const double width = (report ? report->PrintableWidthUm() / 1000.0 : 203.2) - xMm;
  TReportLabel* sealed = band.Label(QStringLiteral("Sealed Case"))
                             .Font(font)
                             .Opaque()
                             .AutoSize(false)
                             .At(xMm, 0, width, heightMm)
                             .Name(QStringLiteral("lblSealedCase"));
  TReportBand* target = band.Band();
  band.BeforePrint([row, target, sealed] {
    const bool hasCase = row.HasCase();
    const bool hidden = hasCase && row.HidesCase();
    ShowAllBut(target, hasCase && !hidden, sealed);
    sealed->Visible = hidden;
  });
  return sealed;
}

TItem<TReportVariable> ChargeBondTotal(TBandBuilder& band, const QString& name, TReportGroup* group,
                                       const TCaseRow& row) {
  TItem<TReportVariable> sum = band.Variable(name);
  TReportVariable* variable = sum;
  variable->InitialValue = 0.0;
  variable->ResetType = TVariableReset::Group;
  variable->ResetGroup = group;
  variable->OnCalc = [row](QVariant& value) {
    if (!row.HidesCase()) value = value.toDouble() + row.Amount("BondChargeAmount");
  };
  variable->OnGetText = [variable](QString& text) {
    text = FormatCurrency(variable->Value().toDouble(), 2);
  };
  return sum;
}

}  // namespace InmateCaseBands
