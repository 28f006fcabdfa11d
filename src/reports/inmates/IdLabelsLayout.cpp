#include "reports/inmates/IdLabelsLayout.h"

#include "reports/engine/LayoutBuilder.h"
#include "reports/engine/TextMeasurer.h"
#include "reports/framework/run/ReportRowTexts.h"

void BuildIdLabels(TReport& layout, TReportPipeline* rows, const TWristBand& wristBand) {
  TLayoutBuilder b(layout);
  b.Letter().Portrait().Margins(6.35).TwoPass().Pipeline(rows);
  b.Columns(KLabelWidthMm, {4.826, 74.676, 144.526});
  TBandBuilder detail = b.Detail(KLabelHeightMm).Font(Arial(7));
  detail->Stretch = false;

  TReportDBImage* photo = detail.Image(QStringLiteral("INMPICTURE")).At(1, 1.5, 15, 20);
  photo->Stretch = true;
  photo->KeepAspect = true;
  photo->Frame = true;

  const double x = 18;
  const double w = KLabelWidthMm - x - 1.5;
  detail.DBText(QStringLiteral("LNAME"))
      .Font(Arial(8, fsBold))
      .At(x, 1, w, 3.6)
      .OnGetText([rows](QString& text) { text = ReportRowTexts::InmateName(*rows); });

  // The field starts a tenth of the caption's width after the caption.
  const QFont bold = Arial(7, fsBold);
  const double captionMm = TTextMeasurer::Instance().WidthUm(bold, wristBand.Caption) / 1000.0;
  detail.Label(wristBand.Caption).Font(bold).At(x, 4.8, captionMm, 3.2);
  detail.DBText(wristBand.Field).At(x + captionMm * 1.1, 4.8, w - captionMm * 1.1, 3.2);

  detail.Label(QStringLiteral("Booking #:")).Font(bold).At(x, 8.2, 14, 3.2);
  detail.DBText(QStringLiteral("BOOKNO")).At(x + 14, 8.2, w - 14, 3.2);
  detail.DBText(QStringLiteral("BOOKDATE")).Format(QStringLiteral("ddddd")).At(x, 11.6, 18, 3.2);
  detail.DBText(QStringLiteral("BOOKTIME")).Format(QStringLiteral("t")).At(x + 19, 11.6, 16, 3.2);

  TReportBarcode* barcode = detail.Barcode(wristBand.BarcodeField).At(x, 15.2, w, 8.5);
  barcode->ModuleWidthUm = 254;
  barcode->PrintHumanReadable = false;
}
