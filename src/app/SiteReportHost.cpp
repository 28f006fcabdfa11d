#include "app/SiteReportHost.h"

#include "core/UserPrompts.h"
#include "reports/engine/PrinterDevice.h"
#include "reports/engine/ReportDocument.h"
#include "reports/framework/run/ReportOutput.h"
#include "reports/sitefiles/SiteReportHostLink.h"
#include "reports/sitefiles/SiteReportRun.h"
#include "session/RunContext.h"

#include <QCoreApplication>
#include <QMap>
#include <QVariant>

namespace {

std::function<const TRunContext*()>& HostContext() {
  static std::function<const TRunContext*()> context;
  return context;
}

// With the printer choice on, the report goes to the printer the user picks
// instead of the preview.
class TSelectPrinterOutput : public IReportOutput {
 public:
  void Deliver(const TReportDocument& document) override {
    TPrinterDevice printer;
    if (printer.ShowPrintDialog(document, nullptr)) printer.Print(document);
  }
};

}  // namespace

extern "C" int ThSiteReportHostShow(const char* AReportFile, int ACount, const char* const* ANames,
                                    const char* const* AValues, int AFlags) {
  const TRunContext* context = HostContext() ? HostContext()() : nullptr;
  if (!context || !AReportFile) return 0;
  // Nothing may unwind into the library.
  try {
    QMap<QString, QString> values;
    for (int i = 0; i < ACount; ++i)
      values.insert(QString::fromUtf8(ANames[i]), QString::fromUtf8(AValues[i]));
    const TSiteReportFile report = SiteReportRun::LoadAndCheck(QString::fromUtf8(AReportFile));
    TRunContext run = *context;
    TSelectPrinterOutput printer;
    if (AFlags & thSelectPrinter) run.Output = &printer;
    const int rows = SiteReportRun::Run(run, report, values);
    if ((AFlags & thShowSummary) && rows > 0)
      context->Prompts->ShowInformation(report.Title + QStringLiteral(": ") +
                                        QString::number(rows) +
                                        QStringLiteral(" records printed."));
    return 1;
  } catch (const std::exception& e) {
    (context->Prompts ? *context->Prompts : UserPrompts()).ShowWarning(ExceptionMessage(e));
    return 0;
  } catch (...) {
    return 0;
  }
}

void InstallSiteReportHost(std::function<const TRunContext*()> AContext) {
  HostContext() = std::move(AContext);
  if (QCoreApplication::instance())
    QCoreApplication::instance()->setProperty(
        TH_SITE_REPORT_HOST_PROPERTY,
        QVariant::fromValue(reinterpret_cast<quintptr>(&ThSiteReportHostShow)));
}

void RemoveSiteReportHost() {
  HostContext() = nullptr;
  if (QCoreApplication::instance())
    QCoreApplication::instance()->setProperty(TH_SITE_REPORT_HOST_PROPERTY, QVariant());
}
