// The external report library of the suite, built by this project: the
// procedures the report runner looks up, with the suite's 8-bit (ANSI)
// texts. It runs report files through the program that loaded it (see
// SiteReportHostLink.h), so reports print with the program's own engine,
// connection, preview and redaction.
#include "reports/sitefiles/AnsiText.h"
#include "reports/sitefiles/SiteReportHostLink.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QVariant>
#include <QXmlStreamReader>

#include <cstring>
#include <vector>

#define TH_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using TCallback = void (*)(void* AData, int AEvent);
// The event a callback gets once the report has been shown.
constexpr int kEventClosed = 1;

bool gShowSummary = true;
bool gSelectPrinter = true;

TThSiteReportHostEntry HostEntry() {
  if (!QCoreApplication::instance()) return nullptr;
  const QVariant address = QCoreApplication::instance()->property(TH_SITE_REPORT_HOST_PROPERTY);
  return reinterpret_cast<TThSiteReportHostEntry>(address.value<quintptr>());
}

// "name=value" lines ending in CR LF (a bare LF is taken too); blank lines
// are skipped, and the first "=" separates name and value.
struct TParameters {
  std::vector<QByteArray> Names;
  std::vector<QByteArray> Values;
};

TParameters ParseParameters(const char* AParameters) {
  TParameters result;
  const QString text = AnsiText::Decode(AParameters);
  for (QString line : text.split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (line.trimmed().isEmpty()) continue;
    const qsizetype at = line.indexOf(QLatin1Char('='));
    result.Names.push_back((at < 0 ? line : line.left(at)).trimmed().toUtf8());
    result.Values.push_back(at < 0 ? QByteArray() : line.mid(at + 1).toUtf8());
  }
  return result;
}

int Show(TCallback ACallback, void* AData, const char* AReportName, const char* AParameters,
         int AFlags) {
  const TThSiteReportHostEntry host = HostEntry();
  if (!host || !AReportName) return 0;
  const TParameters parameters = ParseParameters(AParameters);
  std::vector<const char*> names;
  std::vector<const char*> values;
  for (size_t i = 0; i < parameters.Names.size(); ++i) {
    names.push_back(parameters.Names[i].constData());
    values.push_back(parameters.Values[i].constData());
  }
  const QByteArray file = AnsiText::Decode(AReportName).toUtf8();
  const int result = host(file.constData(), int(names.size()), names.data(), values.data(), AFlags);
  if (ACallback) ACallback(AData, kEventClosed);
  return result;
}

int Flags() {
  return (gShowSummary ? thShowSummary : 0) | (gSelectPrinter ? thSelectPrinter : 0);
}

}  // namespace

TH_EXPORT int PassParametersAndShow(void*, TCallback ACallback, void* AData,
                                    const char* AReportName, const char* AParameters) {
  return Show(ACallback, AData, AReportName, AParameters, Flags());
}

TH_EXPORT int PassParametersAndPrint(void*, TCallback ACallback, void* AData,
                                     const char* AReportName, const char* AParameters) {
  return Show(ACallback, AData, AReportName, AParameters, Flags() | thSelectPrinter);
}

// Reports print through the program's output; the preview saves files.
TH_EXPORT int PassParametersAndExport(void*, TCallback ACallback, void* AData,
                                      const char* AReportName, const char* AParameters) {
  return Show(ACallback, AData, AReportName, AParameters, Flags());
}

// Without parameter text each parameter takes its default.
TH_EXPORT int GetParametersAndShow(void*, TCallback ACallback, void* AData,
                                   const char* AReportName) {
  return Show(ACallback, AData, AReportName, "", Flags());
}

TH_EXPORT int ShowReport(void*, TCallback ACallback, void* AData, const char* AReportName) {
  return Show(ACallback, AData, AReportName, "", Flags());
}

TH_EXPORT void SetShowSummary(int AValue) {
  gShowSummary = AValue != 0;
}

TH_EXPORT void SetSelectPrinter(int AValue) {
  gSelectPrinter = AValue != 0;
}

// The report file's title into ABuffer (8-bit, cut to ASize - 1); 0 when
// the file has none.
TH_EXPORT int GetReportDescription(const char* AReportName, char* ABuffer, int ASize) {
  if (!ABuffer || ASize <= 0) return 0;
  ABuffer[0] = 0;
  QFile file(AnsiText::Decode(AReportName));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  QXmlStreamReader xml(&file);
  if (!xml.readNextStartElement() || xml.name() != QLatin1String("report")) return 0;
  const QByteArray title =
      AnsiText::Encode(xml.attributes().value(QLatin1String("title")).toString());
  const int length = std::min(int(title.size()), ASize - 1);
  std::memcpy(ABuffer, title.constData(), size_t(length));
  ABuffer[length] = 0;
  return length > 0 ? 1 : 0;
}

// A report is shown modally and gone when the call returns, and statements
// run on the program's own connection: these have nothing to act on.
TH_EXPORT int DeleteReport(void*) {
  return 1;
}
TH_EXPORT int EditParameters(void*) {
  return 0;
}
TH_EXPORT int SetSubRptParams(void*, const char*, const char*) {
  return 0;
}
TH_EXPORT int CancelReport(void*) {
  return 1;
}
TH_EXPORT int CancelViewer(void*) {
  return 1;
}
TH_EXPORT int ResizeViewer(void*, int, int) {
  return 1;
}
TH_EXPORT int RegisterReportCallback(TCallback, void*) {
  return 1;
}
TH_EXPORT void SetConnectionString(const char*) {}
TH_EXPORT void SetConnectionStringAllowDBOverride(const char*, int) {}
