#include "reports/sitefiles/SiteReportRun.h"

#include "core/UserPrompts.h"
#include "data/KsDataSet.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPipeline.h"
#include "reports/framework/run/DataSetSource.h"
#include "reports/framework/run/ReportRun.h"
#include "reports/sitefiles/SiteReportError.h"
#include "reports/sitefiles/SiteReportLayout.h"
#include "reports/sitefiles/SiteReportReader.h"
#include "reports/sitefiles/SiteReportStatement.h"
#include "session/RunContext.h"
#include "session/dmJailAdminReports.h"

#include <QFileInfo>

namespace SiteReportRun {

TSiteReportFile LoadAndCheck(const QString& fileName) {
  TSiteReportFile file = SiteReportReader::Load(fileName);
  SiteReportStatement::Check(file);
  return file;
}

QString NoDataMessage(const TSiteReportFile& file) {
  return file.Title + QStringLiteral(": there are no records to print.");
}

int Run(const TRunContext& context, const TSiteReportFile& file,
        const QMap<QString, QString>& values) {
  SiteReportStatement::Check(file);
  const TStatement statement = SiteReportStatement::Build(file, values);
  TRunQuery rows(context.Session->qryGeneric);
  rows.Set(statement);
  try {
    rows.Open();
  } catch (const Exception& e) {
    // The database's or the T-SQL layer's refusal, with the place in the file.
    throw ESiteReportError(
        SiteReportMessage(file.FileName, file.SqlLine, QStringLiteral("statement"),
                          QStringLiteral("the statement failed: ") + e.Message()));
  }
  // Every field the layout reads must come back, or the page would print
  // blanks where the site expects values.
  QStringList returned;
  for (int i = 0; i < rows->FieldCount(); ++i) returned << rows->Fields()[i].FieldName();
  for (const TSiteFieldUse& use : SiteReportFieldUses(file))
    if (!rows->FindField(use.Field))
      throw ESiteReportError(SiteReportMessage(file.FileName, use.Line, use.Element,
                                               QStringLiteral("unknown field \"") + use.Field +
                                                   QStringLiteral("\" (the statement returns ") +
                                                   returned.join(QStringLiteral(", ")) +
                                                   QLatin1Char(')')));

  TSiteLayoutInputs inputs;
  inputs.UserName = context.UserName;
  inputs.Agency = context.Agency;
  for (const TSiteParameter& parameter : file.Parameters)
    inputs.Values.insert(parameter.Name, statement.Param(parameter.Name));
  // Heading values of parameters the statement does not bind.
  for (const TSiteParameter& parameter : file.Parameters) {
    if (inputs.Values.value(parameter.Name).isValid()) continue;
    QString text = parameter.Default.value_or(QString());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
      if (it.key().compare(parameter.Name, Qt::CaseInsensitive) == 0) text = it.value();
    QVariant value;
    if (SiteReportStatement::ParseValue(parameter.Type, text, value))
      inputs.Values.insert(parameter.Name, value);
  }

  int printed = 0;
  PrintWhenRows(
      *rows,
      [&] {
        WriteReportLog(context, TReportLogRow{QString(), QStringLiteral("Site report ") +
                                                             file.Title + QStringLiteral(" (") +
                                                             QFileInfo(file.FileName).fileName() +
                                                             QLatin1Char(')')});
      },
      [&] {
        TDataSetSource source(*rows);
        TReportPipeline pipeline(QStringLiteral("ppSiteReport"), &source);
        inputs.Rows = &pipeline;
        TReport report{QFileInfo(file.FileName).completeBaseName()};
        BuildSiteReportLayout(report, file, inputs);
        PrintReport(context, report);
        printed = rows->RecordCount();
      },
      NoDataMessage(file));
  return printed;
}

}  // namespace SiteReportRun
